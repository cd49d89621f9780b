// The destination picker against the 16 ms of one frame: every opening lists the 7000 FX chain
// IDs of a full chain store with the store's names and marks the arrangement's chains.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include "BenchGoal.h"
#include "app/Declaration_Module.h"
#include "librarian/ObjSelectWindow.h"
#include "librarian/SetupArrangeClass.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr double kFrameMs = 16;

QByteArray chainName(int id) { return "Chain " + QByteArray::number((id * 7919) % 7001); }

void BM_PickerFillsSevenThousandChains(benchmark::State &state)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    for (int id = 1; id <= Loader_declar::OBJrange_Fxc; ++id)
        Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(id).CopyFrom(
            chainName(id).leftJustified(20, '\0') + QByteArray(120, '\x01'));
    SetupArrangeClass arrangement;
    arrangement.IDP_Ins[0] = 300;
    arrangement.nIDP_Aux1[0] = 5;
    arrangement.IDP_Aux1[0] = 301;
    ObjSelectDialog dialog;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        dialog.Prepare(arrangement, SetupArrangeClass::kIns, 300, QStringLiteral("Big"));
        rounds.stop();
    }
    ObjSelectModel &model = *dialog.Model();
    state.counters["rows"] = double(model.rowCount());
    if (model.rowCount() != Loader_declar::OBJrange_Fxc
        || !model.objectText(299).contains(QString::fromLatin1(chainName(300))))
        return state.SkipWithError("the picker does not list every chain with its name");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_PickerFillsSevenThousandChains)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
