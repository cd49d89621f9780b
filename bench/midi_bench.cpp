// The receive path's own cost: SysEx reassembly of an object message arriving in the pieces a MIDI
// port delivers (the dispatcher's handling of the complete message included), and the short-message
// path of a controller burst.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "app/Diagnostics.h"
#include "midi/Vyx_MIDI_Declarations_Module.h"
#include "midi/Vyx_MIDI_Module.h"

namespace {

QByteArray objectMessage(int size)
{
    QByteArray m(size, '\x11');
    m.front() = char(0xF0);
    m.back() = char(0xF7);
    return m;
}

void BM_ReassembleSysex(benchmark::State &state)
{
    const QByteArray message = objectMessage(int(state.range(0)));
    const int piece = int(state.range(1));
    QList<QByteArray> pieces;
    for (int i = 0; i < message.size(); i += piece)
        pieces << message.mid(i, piece);
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    for (auto _ : state) {
        for (const QByteArray &p : pieces)
            Vyx_MIDI_Module::SysexFilter(p);
        benchmark::DoNotOptimize(Vyx_MIDI_Module::MINM.size());
    }
    state.SetBytesProcessed(state.iterations() * message.size());
}
BENCHMARK(BM_ReassembleSysex)->Args({2048, 2048})->Args({2048, 256})->Args({8192, 64});

void BM_ControllerBurst(benchmark::State &state)
{
    const QByteArray cc = QByteArray::fromHex("B00C40");
    for (auto _ : state)
        for (int i = 0; i < 128; ++i)
            Vyx_MIDI_Module::SysexFilter(cc);
    state.SetItemsProcessed(state.iterations() * 128);
}
BENCHMARK(BM_ControllerBurst);

}  // namespace

int main(int argc, char **argv)
{
    // Diagnostics lines go to the Qt log; keep the printing out of the numbers.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Diagnostics::clear();
    return 0;
}
