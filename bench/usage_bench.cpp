// Where a program, an algorithm or an FX chain is used, asked of a full store (every ID of every
// kind stored): the first look-up scans every program or setup image, later ones read the kept
// table. Goal: a look-up asked before a write answers within one frame (16 ms), as it stands
// between the user's write and the window that shows it.
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

#include "CoreBenchMain.h"

#include <QCoreApplication>

#include "StoreFill.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "app/Declaration_Module.h"
#include "librarian/Property_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// Every ID of every kind stored; every eighth program from 1 uses the FX chain of its own ID as
// its insert, and every eighth setup from 1 plays the program of its own ID, so the look-ups of
// those IDs have a use to find.
void fullStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    StoreFill::Fill(store);
    for (int id = 1; id <= 2000; id += 8) {
        ObjProgramClass &p = store.Program(id);
        p.CopyFrom(ObjProgramTestImages::unlinked(1, "Uses " + QByteArray::number(id)));
        p.Change_Insert(id);
    }
    for (int id = 1; id <= 1000; id += 8) {
        ObjSetupTestImages::Zone zone;
        zone.program = id;
        store.Setup(id).CopyFrom(ObjSetupTestImages::setup({ ObjSetupTestImages::zone(zone) }));
    }
}

// Look-ups of the kept table are checked, outside their timing, against a fresh scan of the store
// for the same ID, and a planted use must be found.
template <typename Find> void lookUp(benchmark::State &state, bool &valid, Find find, bool scan)
{
    fullStore();
    QStringList rows;
    find(1, rows);
    qint64 id = 1, found = 0;
    int wrong = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        if (scan)
            valid = false;
        rows.clear();
        const qint64 asked = ++id % 2000 + 1;
        rounds.start();
        find(asked, rows);
        benchmark::DoNotOptimize(rows);
        rounds.stop();
        found += rows.size();
        if (!scan && asked % 64 == 0) {
            state.PauseTiming();
            QStringList scanned;
            valid = false;
            find(asked, scanned);
            wrong += scanned != rows;
            state.ResumeTiming();
        }
    }
    state.counters["uses_found"] = double(found);
    if (wrong)
        return state.SkipWithError("the kept table answers other than a scan of the store");
    // ID 9 has its one use planted: the look-up finds it, from the kept table and from a scan.
    QStringList kept, scanned;
    find(9, kept);
    valid = false;
    find(9, scanned);
    if (kept.size() != 1 || scanned != kept)
        return state.SkipWithError("the look-up does not find the use planted in the store");
    rounds.reportMs(state, 16);
}

void FirstScanOfEveryProgramForAChain(benchmark::State &state)
{
    lookUp(
        state, Property_Module::ResetFXChainInPrograms,
        [](qint64 id, QStringList &rows) { Property_Module::FindFXChainInPrograms(id, rows); }, true);
}
BENCHMARK(FirstScanOfEveryProgramForAChain)->Unit(benchmark::kMillisecond);

void FirstScanOfEverySetupForAProgram(benchmark::State &state)
{
    lookUp(
        state, Property_Module::ResetProgamInSetups,
        [](qint64 id, QStringList &rows) { Property_Module::FindProgamInSetups(id, rows); }, true);
}
BENCHMARK(FirstScanOfEverySetupForAProgram)->Unit(benchmark::kMillisecond);

void CachedLookUpOfAChain(benchmark::State &state)
{
    lookUp(
        state, Property_Module::ResetFXChainInPrograms,
        [](qint64 id, QStringList &rows) { Property_Module::FindFXChainInPrograms(id, rows); }, false);
}
BENCHMARK(CachedLookUpOfAChain)->Unit(benchmark::kMillisecond);

void CachedLookUpOfAProgram(benchmark::State &state)
{
    lookUp(
        state, Property_Module::ResetProgamInSetups,
        [](qint64 id, QStringList &rows) { Property_Module::FindProgamInSetups(id, rows); }, false);
}
BENCHMARK(CachedLookUpOfAProgram)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
