// A chain of sixteen boxes arrives while the "Effect Chain" window is open: its base goes into the
// chain edit buffer, the window lays out all sixteen racks (each shows its preset and asks the
// instrument for its box) and the next frame paints the five shown. Goal: within one frame (16 ms),
// as the window answers one arriving chain.
#include "GuiBenchMain.h"

#include "BenchGoal.h"

#include "ChainArrivals.h"
#include "app/Declaration_Module.h"
#include "controls/Visual_Par_Module.h"
#include "fx/FXRackCon.h"
#include "fx/FXWin.h"
#include "midi/VirtualMidiBackend.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr int kContext = 34;  // the program's insert chain
constexpr int kBoxes = 16;

// The base of a full chain with free modulation slots; box b has preset first + b.
QByteArray chainText(int first)
{
    QByteArray block(240, '\0');
    for (int s = 0; s < 15; ++s) {
        block[50 + 10 * s] = char(0xFF);
        block[51 + 10 * s] = char(0xFF);
    }
    block[201] = char(kBoxes);
    for (int b = 0; b < kBoxes; ++b) {
        block[202 + 2 * b] = char((first + b) >> 8);
        block[203 + 2 * b] = char((first + b) & 0xFF);
    }
    return QByteArray(20, 'C') + MIDI_codec_Module::Data_Pack(block);
}

// The box requests reach an instrument that does not answer: the base alone is measured.
VirtualMidiPeer &prepare()
{
    static VirtualMidiPeer *instrument = nullptr;
    if (!instrument) {
        Visual_Par_Module::LoadAllControlSupport();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        instrument = &VirtualMidiBackend::installWithInstrument();
    }
    return *instrument;
}

void BM_LayOutSixteenRacks(benchmark::State &state)
{
    VirtualMidiPeer &instrument = prepare();
    FXChainClass &chain = *Declaration_Module::VyxChain[kContext];
    FXWinWindow &window = FXWin();
    window.show();
    QCoreApplication::processEvents();
    instrument.clearReceived();
    const QByteArray texts[2] = { chainText(100), chainText(200) };
    BenchGoal::Rounds rounds;
    const int wrong = ChainArrivals(state, chain, kContext, texts, window, rounds, [&](int turn) {
        QCoreApplication::processEvents();
        const bool shown = window.FXRack[kBoxes - 1]->FXPresetNo == (turn ? 200 : 100) + kBoxes - 1;
        return instrument.takeReceived().size() == kBoxes && shown;
    });
    window.close();
    delete &window;
    if (wrong)
        return state.SkipWithError("the racks did not lay out the chain that arrived");
    rounds.reportMs(state, 16);
}

BENCHMARK(BM_LayOutSixteenRacks)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
