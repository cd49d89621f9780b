// Filling a grid from a full program store (every ID 1-5120 stored) and emptying banks: the work
// behind a browser's name views and its bank menus. Reports the time per fill or per emptying.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include <QCoreApplication>

#include "StoreFill.h"
#include "app/Declaration_Module.h"
#include "controls/GridModel.h"
#include "controls/SortList.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/BankInitialize.h"
#include "objects/CommandModule.h"

namespace {

void fillStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    StoreFill::NamedPrograms(*Declaration_Module::VyxOBJ);
}

void ProgramsByName(benchmark::State &state)
{
    fillStore();
    GridModel grid;
    SortList list;
    for (auto _ : state)
        CommandModule::FillList_Object(138, grid, list, QStringLiteral("Sorted A...Z:"), true);
    state.counters["rows"] = double(grid.Rows);
}
BENCHMARK(ProgramsByName)->Unit(benchmark::kMillisecond);

void ProgramsOfACategory(benchmark::State &state)
{
    fillStore();
    GridModel grid;
    for (auto _ : state)
        CommandModule::FillList_Category(5, grid);
    state.counters["rows"] = double(grid.Rows);
}
BENCHMARK(ProgramsOfACategory)->Unit(benchmark::kMicrosecond);

void EmptyingTheSetupStore(benchmark::State &state)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    for (auto _ : state)
        Menu_Module::InitializeSetupBank();
}
BENCHMARK(EmptyingTheSetupStore)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
