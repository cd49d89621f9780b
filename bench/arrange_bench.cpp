// A bank of 128 user programs arranged with what they depend on, as the arrangement windows do it
// for eight setups of sixteen zones: every program's insert, aux and layer chains and its layer
// algorithms collected into the arrangement, new IDs given to every object at the empty places of
// a full store, and each program rewritten to name them. Reports the time for the whole bank.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "core/model/ObjProgramTestImages.h"
#include "librarian/DependencyList.h"
#include "librarian/SetupArrangeClass.h"
#include "model/VyxClass.h"

namespace {

constexpr int kFirst = 1025;
constexpr int kPrograms = 128;

// Each program of the bank uses an insert chain of its own, a layer chain and two user algorithms;
// half of the other IDs of each kind are taken, so the search for empty places has to walk.
VyxClass &bankStore()
{
    static VyxClass *store = [] {
        auto *s = new VyxClass;
        for (int i = 0; i < kPrograms; ++i) {
            const int id = kFirst + i;
            ObjProgramClass &p = s->Program(id);
            p.CopyFrom(ObjProgramTestImages::unlinked(2, "Bank " + QByteArray::number(id)));
            p.Change_Insert(3000 + i);
            p.Change_LayAlg(0, 1100 + 2 * i);
            p.Change_LayAlg(1, 1101 + 2 * i);
        }
        for (int id = 2; id < VyxClass::kChainEntries; id += 2)
            s->FXXChain(id).CopyFrom(QByteArray("Chain").leftJustified(20, '\0') + QByteArray(120, '\x05'));
        for (int id = 2; id <= 2560; id += 2)
            s->Alg(id).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x03'));
        for (int id = 2; id < 2048; id += 2)
            if (!s->Program(id).OK())
                s->Program(id).CopyFrom(ObjProgramTestImages::unlinked(1, "Taken"));
        return s;
    }();
    return *store;
}

void ArrangeABankOf128ProgramsWithDependencies(benchmark::State &state)
{
    VyxClass &store = bankStore();
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int setup = 0; setup < kPrograms / SetupArrangeClass::kSlots; ++setup) {
            DependencyList list;
            SetupArrangeClass arrangement;
            arrangement.DepList = &list;
            arrangement.Reset();
            for (int zone = 0; zone < SetupArrangeClass::kSlots; ++zone)
                arrangement.Ad__Zone(store, zone, kFirst + setup * SetupArrangeClass::kSlots + zone);
            arrangement.EditSelectAll(true);
            arrangement.AssignUnused(store, SetupArrangeClass::kProg);
            arrangement.AssignUnused(store, SetupArrangeClass::kIns);
            arrangement.AssignUnused(store, SetupArrangeClass::kLrAlg);
            for (int zone = 0; zone < SetupArrangeClass::kSlots; ++zone)
                benchmark::DoNotOptimize(
                    arrangement.ApplyNewDest(zone, [](const SetupArrangeClass::Entry &) { return true; }));
            rows += list.count();
        }
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(ArrangeABankOf128ProgramsWithDependencies)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
