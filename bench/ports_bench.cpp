// The MIDI port step of the start-up against the computer's real MIDI service (JACK when a JACK
// server runs): making the backend, the virtual source and destination, and the listings, as
// Open_Ports does it; and one listing of both directions, as the port watch does it every second.
// The threads counter is how many threads the port step leaves running in the editor's process
// (each JACK client brings its own); idle CPU of the whole editor is measured by idle_cpu.sh.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiBackend.h"
#include "shell/StartUP_Module.h"

namespace {

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void closeAll()
{
    MIDI_OSX_Module::KillMIDI_OSX();
    MidiBackend::install(nullptr);
}

void BM_OpenPorts(benchmark::State &state)
{
    const int before = threadCount();
    int after = before;
    for (auto _ : state) {
        MIDI_OSX_Module::Open_Ports();
        state.PauseTiming();
        after = threadCount();
        closeAll();
        state.ResumeTiming();
    }
    state.counters["threads"] = after - before;
}
BENCHMARK(BM_OpenPorts)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ListPorts(benchmark::State &state)
{
    MIDI_OSX_Module::Open_Ports();
    MidiBackend *backend = MidiBackend::current();
    for (auto _ : state) {
        benchmark::DoNotOptimize(backend->destinations());
        benchmark::DoNotOptimize(backend->sources());
    }
    closeAll();
}
BENCHMARK(BM_ListPorts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QTemporaryDir home;
    qputenv("VYX_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    StartUP_Module::InstallCoreHandlers();
    benchmark::RunSpecifiedBenchmarks();
    Diagnostics::clear();
    return 0;
}
