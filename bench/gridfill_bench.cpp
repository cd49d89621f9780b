// Filling a grid from a full program store (every ID 1-5120 stored) and emptying banks: the work
// behind a browser's name views and its bank menus. Reports the time per fill or per emptying.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "BenchGoal.h"

#include <QCoreApplication>

#include "StoreFill.h"
#include "app/Declaration_Module.h"
#include "controls/GridModel.h"
#include "controls/SortList.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/BankInitialize.h"
#include "objects/CommandModule.h"

namespace {

constexpr double kFrameMs = 16;

void fillStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    StoreFill::NamedPrograms(*Vyx_Program_Setup_Module::VyxOBJ());
}

void ProgramsByName(benchmark::State &state)
{
    fillStore();
    GridModel grid;
    SortList list;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        CommandModule::FillList_Object(138, grid, list, QStringLiteral("Sorted A...Z:"), true);
        rounds.stop();
    }
    state.counters["rows"] = double(grid.Rows);
    if (grid.Rows < 5120)
        return state.SkipWithError("the grid does not list the 5120 stored programs");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(ProgramsByName)->Unit(benchmark::kMillisecond);

void ProgramsOfACategory(benchmark::State &state)
{
    fillStore();
    GridModel grid;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        CommandModule::FillList_Category(5, grid);
        rounds.stop();
    }
    state.counters["rows"] = double(grid.Rows);
    // Programs are given main categories by ID modulo 21: category 5 holds about one in 21.
    if (grid.Rows < 5120 / 21 / 2)
        return state.SkipWithError("the grid does not list the category's programs");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(ProgramsOfACategory)->Unit(benchmark::kMicrosecond);

// Every round empties a full setup store: it is filled again, untimed, before each.
void EmptyingTheSetupStore(benchmark::State &state)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    const auto fill = [&] {
        for (int id = 1; id <= Loader_declar::FILErange_Stp; ++id)
            store.Setup(id).CopyFrom(StoreFill::Image(300, id));
    };
    const auto stored = [&] {
        int n = 0;
        for (int id = 1; id <= Loader_declar::FILErange_Stp; ++id)
            n += !store.Setup(id).DATA.isEmpty();
        return n;
    };
    BenchGoal::Rounds rounds;
    bool emptied = true;
    for (auto _ : state) {
        state.PauseTiming();
        fill();
        state.ResumeTiming();
        rounds.start();
        Menu_Module::InitializeSetupBank();
        rounds.stop();
        state.PauseTiming();
        emptied = emptied && stored() == 0;
        state.ResumeTiming();
    }
    if (!emptied)
        return state.SkipWithError("the setup store was not emptied");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(EmptyingTheSetupStore)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
