// The scans behind the bulk sends and the dependency listings: a whole-store send that finds
// nothing changed (every ID of every kind visited, one event-loop turn each), and the program
// listing of a store whose 2048 programs each use FX chains and an algorithm. Reports the time
// per scan.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "BenchGoal.h"

#include <QCoreApplication>

#include "app/Declaration_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"

namespace {

constexpr double kFrameMs = 16;

// Programs 1-2048 of both stores, equal, each naming chain 12 and algorithm 1025 on its layer.
void fillStores(VyxClass &loaded)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    for (int id = 1; id <= 2048; ++id) {
        QByteArray image(ObjProgramClass::kLayerBase + ObjProgramClass::kLayerLength + 1, '\0');
        const QByteArray name = "Program " + QByteArray::number(id);
        image.replace(0, name.size(), name);
        image[ObjProgramClass::kLayerCountByte] = 1;
        ObjProgramClass &p = loaded.Program(id);
        p.CopyFrom(image);
        p.Change_Insert(12);
        p.Change_LayAlg(0, 1025);
        Vyx_Program_Setup_Module::VyxOBJ()->Program(id).CopyFrom(p.DATA);
    }
    loaded.FXXChain(12).CopyFrom(QByteArray("Chain").leftJustified(20, '\0') + QByteArray(100, '\x01'));
    loaded.Alg(1025).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));
}

void WholeStoreSendFindingNothingChanged(benchmark::State &state)
{
    VyxClass loaded;
    fillStores(loaded);
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        Write_Module::Spool_ALL(*Vyx_Program_Setup_Module::VyxOBJ(), true);
        rounds.stop();
    }
    // Nothing changed: nothing may have been queued for the instrument.
    if (Write_Module::SendSpoolON)
        return state.SkipWithError("a send queue runs though nothing changed");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(WholeStoreSendFindingNothingChanged)->Unit(benchmark::kMillisecond);

void ProgramDependencyListing(benchmark::State &state)
{
    VyxClass loaded;
    fillStores(loaded);
    qsizetype lines = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        lines = Write_Module::DisplayProgram_ALL_obj(loaded, nullptr).size();
        rounds.stop();
    }
    state.counters["lines"] = double(lines);
    if (lines < 2048)
        return state.SkipWithError("the listing does not name every program");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(ProgramDependencyListing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
