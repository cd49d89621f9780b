// The search box of the bank browsers and the spoken list mode, filled "By Program Number" from a
// full store: 2560 programs, each looked up once and added as one row, the box hidden while it
// fills and shown once. It should be ready within a frame (16 ms) of the choice that asks for it.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "StoreStandIn.h"

#include "BenchGoal.h"
#include "StoreFill.h"
#include "app/Declaration_Module.h"
#include "mainwindow/VIMSearchCombo.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

void BM_SearchComboFillsWith2560Programs(benchmark::State &state)
{
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    StoreFill::NamedPrograms(store);
    VIMSearchCombo combo;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        combo.PREPARESEARCH(-1, QStringLiteral("By Program Number"));
        rounds.stop();
    }
    state.counters["rows"] = combo.count();
    if (combo.count() != 2560)
        return state.SkipWithError("the box did not list 2560 programs");
    rounds.reportMs(state, 16);
}
BENCHMARK(BM_SearchComboFillsWith2560Programs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
