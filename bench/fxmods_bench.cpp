// Building the "FX Mods" window and redrawing its fifteen slots after a chain arrived. Goal for
// each: within one frame (16 ms), as both answer one user action (opening the window) or one
// arriving chain.
#include "GuiBenchMain.h"

#include "BenchGoal.h"

#include "ChainArrivals.h"
#include "app/Declaration_Module.h"
#include "controls/SingleWindows.h"
#include "controls/Visual_Par_Module.h"
#include "fx/FXMODWin.h"
#include "fx/New_FXModuleSlots.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/New_FXModule.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/ObjectModule.h"

namespace {

constexpr int kContext = 7;
constexpr double kFrameMs = 16;

void prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Visual_Par_Module::LoadAllControlSupport();
    Vyx_Program_Setup_Module::InitializeVyxClass();
}

// A base of two boxes whose slots alternate between box 1, box 2 and none, with source s.
QByteArray chainText(int source)
{
    QByteArray block(240, '\0');
    for (int n = 0; n < New_FXModule::kModSlotCount; ++n) {
        const int box = (n + source) % 3 - 1;
        block[50 + 10 * n] = char(box < 0 ? 0xFF : 0);
        block[51 + 10 * n] = char(box < 0 ? 0xFF : box);
        block[57 + 10 * n] = char(source);
    }
    block[201] = 2;
    return QByteArray(20, 'C') + MIDI_codec_Module::Data_Pack(block);
}

void BM_BuildModsWindow(benchmark::State &state)
{
    prepare();
    BenchGoal::Rounds rounds;
    int controls = 0;
    for (auto _ : state) {
        rounds.start();
        FXMODWinWindow window;
        window.UpdateMeFM();
        controls = window.FXMOD()->count();
        rounds.stop();
        if (controls == 0 || !window.FXMOD()->Control(60))
            return state.SkipWithError("the window was built without its slot controls");
    }
    state.counters["controls"] = controls;
    rounds.reportMs(state, kFrameMs);
}

// A chain arrives while the window is open: every row is redrawn, and the next frame paints it.
void BM_RedrawAfterChain(benchmark::State &state)
{
    prepare();
    FXChainClass chain;
    Declaration_Module::VyxChain[kContext] = &chain;
    ObjectModule::Cur_Chain = kContext;
    FXMODWinWindow window;
    SingleWindows::MarkOpen(&window);
    const QByteArray texts[2] = { chainText(1), chainText(2) };
    BenchGoal::Rounds rounds;
    const int wrong = ChainArrivals(state, chain, kContext, texts, window, rounds,
        [&](int turn) { return window.FXMOD()->Control(60)->mValue == turn + 1; });
    SingleWindows::MarkClosed(&window);
    Declaration_Module::VyxChain[kContext] = nullptr;
    if (wrong)
        return state.SkipWithError("the page did not show the chain that arrived");
    rounds.reportMs(state, kFrameMs);
}

BENCHMARK(BM_BuildModsWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAfterChain)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
