// Where a program, an algorithm or an FX chain is used, asked of a full store (every ID of every
// kind stored): the first look-up scans every program or setup image, later ones read the kept
// table. A look-up asked before a write must answer within a frame.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include <QCoreApplication>

#include "StoreFill.h"
#include "app/Declaration_Module.h"
#include "librarian/Property_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

void fullStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    StoreFill::Fill(*Declaration_Module::VyxOBJ);
}

template <typename Find> void lookUp(benchmark::State &state, bool &valid, Find find, bool scan)
{
    fullStore();
    QStringList rows;
    find(1, rows);
    qint64 id = 1;
    for (auto _ : state) {
        if (scan)
            valid = false;
        rows.clear();
        find(++id % 2000 + 1, rows);
        benchmark::DoNotOptimize(rows);
    }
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
