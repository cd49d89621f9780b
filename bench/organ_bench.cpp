// The organ window's full refresh when a program has arrived (its common block, then its organ
// and layer values): every panel and page takes its values and the window is painted once,
// against the 16 ms of one frame.
#include <benchmark/benchmark.h>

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
    for (auto _ : state) {
        emit NOTIFY().programCommonChanged(0);
        emit NOTIFY().organVirtualParametersChanged(0);
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(BM_OrganWindowFullRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
