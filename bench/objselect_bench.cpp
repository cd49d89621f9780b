// The destination picker against the 16 ms of one frame: every opening lists the 7000 FX chain
// IDs with the store's names and marks the arrangement's chains.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include "librarian/ObjSelectWindow.h"
#include "librarian/SetupArrangeClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

void BM_PickerFillsSevenThousandChains(benchmark::State &state)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    SetupArrangeClass arrangement;
    arrangement.IDP_Ins[0] = 300;
    arrangement.nIDP_Aux1[0] = 5;
    arrangement.IDP_Aux1[0] = 301;
    ObjSelectDialog dialog;
    for (auto _ : state) {
        dialog.Prepare(arrangement, SetupArrangeClass::kIns, 300, QStringLiteral("Big"));
        benchmark::DoNotOptimize(dialog.Model()->rowCount());
    }
}
BENCHMARK(BM_PickerFillsSevenThousandChains)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
