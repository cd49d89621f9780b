// The organ window's full refresh when a program has arrived (its common block, then its organ
// and layer values): every panel and page takes its values and the window is painted once. Goal:
// the window answers one arriving program within one frame, 16 ms.
#include <benchmark/benchmark.h>

#include "BenchGoal.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayerPages.h"

#include "GuiBenchMain.h"
#include "app/Declaration_Module.h"
#include "controls/GuiState.h"
#include "app/Notify.h"
#include "controls/Visual_Par_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "organ/QrnWin.h"
#include "params/ProgramControlTables.h"
#include "program/LayerDomainHandler.h"
#include "program/ProgramCommonHandlers.h"
#include "program/SharedLayout.h"

namespace {

QrnWinWindow &prepare()
{
    static QrnWinWindow *window = nullptr;
    if (window)
        return *window;
    Visual_Par_Module::LoadAllControlSupport();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    New_ProgramModule::Initialize_QMSCOM_vyx();
    New_ProgramModule::Initialize_QMSLAY();
    New_ProgramModule::Initialize_QMSQrn();
    LayerDomainHandler::Install();
    New_ProgramModule::InstallProgramCommonHandlers();
    New_ProgramModule::Initialize_QMSLAY_Qrn();
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
    Declaration_Module::Qrn_MODE[0] = true;
    GuiState::ScreenRes = 1400;
    window = &QrnWin();
    window->show();
    return *window;
}

void BM_OrganWindowFullRefresh(benchmark::State &state)
{
    QrnWinWindow &w = prepare();
    // The first control of the first LFO page: the arriving programs take turns at its lowest value
    // and the one above it, and the page must show the value of the program that arrived.
    QmSVirPRGCont *control = w.LRC_LFO1() && w.LRC_LFO1()->count() ? w.LRC_LFO1()->At(0) : nullptr;
    if (!control || control->Max <= control->Min)
        return state.SkipWithError("the organ window has no LFO page to show a layer value");
    const qint64 values[2] = { control->Min, control->Min + 1 };
    LayerIntClass &layer = Program_Banks_Module::VyxEDIT[0]->LAY_X[0];
    BenchGoal::Rounds rounds;
    int turn = 0, wrong = 0;
    for (auto _ : state) {
        turn ^= 1;
        layer.SetValue(int(control->xIndex), values[turn]);
        rounds.start();
        emit NOTIFY().programCommonChanged(0);
        emit NOTIFY().organVirtualParametersChanged(0);
        benchmark::DoNotOptimize(w.grab());
        rounds.stop();
        wrong += control->mValue != values[turn];
    }
    state.counters["wrong"] = wrong;
    if (wrong)
        return state.SkipWithError("the organ window does not show the layer value that arrived");
    rounds.reportMs(state, 16);
}
BENCHMARK(BM_OrganWindowFullRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
