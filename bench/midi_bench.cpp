// The receive path's own cost: a layer reply of the edit buffer arriving in the pieces a MIDI port
// delivers, reassembled and handled by the dispatcher as a data reply (the layer unpacked into the
// channel's edit buffer), and the short-message path of a controller burst. Both are per-message
// protocol steps: the goal is the editor's budget of 32 ns of CPU per wire byte (0.01 % of a byte's
// 320 us on DIN MIDI) times the bytes of the messages handled (376 for the layer reply, three for
// each of the 128 controllers of the burst).
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "BenchGoal.h"
#include "WireRate.h"

#include "LayerImage.h"
#include "app/Diagnostics.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/LayerIntClass.h"
#include "model/Program_Banks_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/StartUP_Module.h"

namespace {

// Layer 1 of channel 1 as the instrument sends it: the edit header (type 2, sub-block 1, op 01h
// data), the layer image in 7-bit form and F7, 376 bytes in all.
QByteArray layerReply()
{
    LayerIntClass layer;
    layer.SETLayer(0, sampleLayerImage());
    return QByteArray::fromHex("F0070F0002000000010001") + layer.PackLayer(0);
}

void BM_ReassembleSysex(benchmark::State &state)
{
    const QByteArray message = layerReply();
    if (message.size() != 376) {
        state.SkipWithError("the layer reply is not 376 bytes: the dispatcher would ask again");
        return;
    }
    const int piece = int(state.range(0));
    QList<QByteArray> pieces;
    for (int i = 0; i < message.size(); i += piece)
        pieces << message.mid(i, piece);
    Program_Banks_Module::VyxEDIT[0] = std::make_unique<VyxProgClass>();  // channel 1's edit buffer
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Diagnostics::clear();
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        for (const QByteArray &p : pieces)
            Vyx_MIDI_Module::SysexFilter(p);
        benchmark::DoNotOptimize(Vyx_MIDI_Module::MINM.size());
        rounds.stop();
    }
    // Any diagnostics line means the reply took a path other than the data reply's.
    if (!Diagnostics::lines().isEmpty())
        return state.SkipWithError(qPrintable(Diagnostics::lines().constFirst()));
    else if (Program_Banks_Module::VyxEDIT[0]->LAY_X[0].PackLayer(0) != message.mid(11))
        return state.SkipWithError("the layer did not reach the edit buffer");
    state.SetBytesProcessed(state.iterations() * message.size());
    state.counters["ns_per_message"] = rounds.medianMs() * 1e6;
    BenchGoal::atMost(state, rounds.medianMs() * 1e6, double(message.size()) * WireRate::kGoalNsPerByte,
        "ns per layer reply");
}
// Whole, as JACK and the virtual ports deliver it; in the pieces of a USB MIDI stream.
BENCHMARK(BM_ReassembleSysex)->Arg(376)->Arg(64);

void BM_ControllerBurst(benchmark::State &state)
{
    // Controller 12 of channel 1 sweeping its 128 values, up in one round and down in the next.
    QList<QByteArray> sweep[2];
    for (int v = 0; v < 128; ++v) {
        sweep[0] << QByteArray::fromHex("B00C") + char(v);
        sweep[1] << QByteArray::fromHex("B00C") + char(127 - v);
    }
    BenchGoal::Rounds rounds;
    int turn = 0, wrong = 0;
    for (auto _ : state) {
        turn ^= 1;
        rounds.start();
        for (const QByteArray &cc : sweep[turn])
            Vyx_MIDI_Module::SysexFilter(cc);
        rounds.stop();
        wrong += Vyx_MIDI_Module::CC_DATA[0][12] != (turn ? 0 : 127);
    }
    state.SetItemsProcessed(state.iterations() * 128);
    if (wrong)
        return state.SkipWithError("the controller's value was not taken");
    state.counters["ns_per_burst"] = rounds.medianMs() * 1e6;
    BenchGoal::atMost(state, rounds.medianMs() * 1e6, 128 * 3 * WireRate::kGoalNsPerByte, "ns per 128 controllers");
}
BENCHMARK(BM_ControllerBurst);

}  // namespace

int main(int argc, char **argv)
{
    // Diagnostics lines go to the Qt log; keep the printing out of the numbers.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    StartUP_Module::InstallCoreHandlers();
    benchmark::RunSpecifiedBenchmarks();
    Diagnostics::clear();
    return 0;
}
