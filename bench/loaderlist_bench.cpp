// The whole-instrument data window's listings of a full file: every FX chain ID 1-7000 listed, and
// the dependency listing of every program 1-2048. Each must be there within a frame (16 ms).
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "StoreFill.h"
#include "files/Loader_Functions.h"
#include "model/VyxClass.h"
#include "objects/Write_Module.h"
#include "protocol/ObjectKinds.h"

namespace {

VyxClass &fullSet()
{
    static VyxClass *set = [] {
        auto *s = new VyxClass;
        StoreFill::Fill(*s);
        for (int id = 1; id < VyxClass::kChainEntries; ++id)
            if (!s->FXXChain(id).OK())
                s->FXXChain(id).CopyFrom(
                    QByteArray("Chain").leftJustified(20, '\0') + QByteArray(120, '\x05'));
        return s;
    }();
    return *set;
}

void ListEveryFXChain(benchmark::State &state)
{
    VyxClass &set = fullSet();
    for (auto _ : state) {
        const auto rows = Loader_Functions::UserObjects(set, ObjectKinds::kFXChain);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(ListEveryFXChain)->Unit(benchmark::kMillisecond);

void DependencyListingOfEveryProgram(benchmark::State &state)
{
    VyxClass &set = fullSet();
    for (auto _ : state) {
        const QStringList lines = Write_Module::DisplayProgram_ALL_obj(set, nullptr);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(DependencyListingOfEveryProgram)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
