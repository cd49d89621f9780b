// The MIDI port step of the start-up against the computer's real MIDI service (JACK when a JACK
// server runs): making the backend, the virtual source and destination, and the listings, as
// Open_Ports does it; and one listing of both directions, as the port watch does it every second.
// The threads counter is how many threads the port step leaves running in the editor's process
// (each JACK client brings its own); idle CPU of the whole editor is measured by idle_cpu.sh.
// Goal for each: within one frame (16 ms, wall time), as both run on the window thread: the port
// step as one tick of the splash window at start-up, the listing on every tick of the port watch.
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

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
    int after = before, unopened = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        MIDI_OSX_Module::Open_Ports();
        rounds.stop();
        state.PauseTiming();
        after = threadCount();
        unopened += MidiBackend::current() == nullptr;
        closeAll();
        state.ResumeTiming();
    }
    state.counters["threads"] = after - before;
    if (unopened)
        return state.SkipWithError("the port step left the editor without a MIDI service");
    rounds.reportMs(state, 16);
}
BENCHMARK(BM_OpenPorts)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ListPorts(benchmark::State &state)
{
    MIDI_OSX_Module::Open_Ports();
    MidiBackend *backend = MidiBackend::current();
    if (!backend)
        return state.SkipWithError("the port step left the editor without a MIDI service");
    // Every listing names the same ports while nothing is plugged in or out.
    const QStringList destinations = backend->destinations(), sources = backend->sources();
    BenchGoal::Rounds rounds;
    int changed = 0;
    for (auto _ : state) {
        rounds.start();
        const QStringList d = backend->destinations();
        const QStringList s = backend->sources();
        rounds.stop();
        changed += d != destinations || s != sources;
    }
    state.counters["destinations"] = double(destinations.size());
    state.counters["sources"] = double(sources.size());
    closeAll();
    if (changed)
        return state.SkipWithError("the listings named other ports though none came or went");
    rounds.reportMs(state, 16);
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
