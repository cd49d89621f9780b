// The editor as a musician runs it, on real JACK MIDI ports of a JACK server of the benchmark's
// own (dummy driver, periods of 256 frames): the main window open, the simulated instrument as a
// JACK client of its own, and a bank of programs received through the receive dialog, then sent
// back through the transmit dialog, as the user starts them. Reports the CPU time of the whole
// process (every thread: the GUI thread, both JACK clients' process threads, Qt's own) per byte
// on the wire, against the goal of 32 ns a byte (0.01 % of the 320 us a byte takes on DIN MIDI).
// The simulated instrument runs in this process too, so its share is counted: an upper bound for
// the editor. Counters beside the figure say where it went: the editor's share (its GUI-thread
// work, its JACK client's thread), the simulator's, and what the same wall time costs the process
// with nothing moving (both clients' JACK periods), the floor below which the figure cannot go at
// this period. VYX_BENCH_THREADS=1 also prints each round's parts and the dialog's paint events.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <memory>
#include <utility>

#include "BenchGoal.h"
#include "JackInstrument.h"
#include "PrivateJackServer.h"
#include "PumpEvents.h"
#include "RememberedPorts.h"
#include "TestHome.h"
#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Global_Module.h"
#include "app/WindowOpenViews.h"
#include "dialogs/M_REC.h"
#include "dialogs/M_TRN.h"
#include "dialogs/RangeDialog.h"
#include "mainwindow/HMAIN.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/MIDI_Timers.h"
#include "midi/MidiTimer.h"
#include "midi/RtMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/ObjectKinds.h"
#include "protocol/Sent_Module.h"
#include "shell/StartUP_Module.h"
#include "sim/SimCommands.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimParameters.h"
#include "sim/SimProgramStore.h"

namespace {

constexpr double kGoalNsPerByte = 32;
constexpr int kFirstId = 1024;
// A program of four layers, as the instrument stores it: the common part and four layer blocks,
// less the 20 bytes of its name.
constexpr int kProgramBytes = 249 + 4 * 318 - 20;

// The threads of the process by id, and the CPU time each has used so far in nanoseconds, as the
// scheduler counts it.
QSet<int> threadIds()
{
    QSet<int> ids;
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.insert(tid.toInt());
    return ids;
}

QMap<int, qint64> threadCpuNs()
{
    QMap<int, qint64> byThread;
    for (const int tid : threadIds()) {
        QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
        if (stat.open(QIODevice::ReadOnly))
            byThread[tid] = stat.readAll().split(' ').value(0).toLongLong();
    }
    return byThread;
}

// How often the GUI thread has waited for something so far (each wait ends in a wake-up).
qint64 guiThreadWaits()
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(getpid()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return 0;
}

// Where the CPU time of a stretch went: the GUI thread (the editor's work and, measured apart, the
// simulator's answers, which run there too), the JACK process thread of the editor's client and
// that of the simulated instrument's, and any other thread.
struct CpuSplit
{
    double gui = 0, simInGui = 0, editorJack = 0, simJack = 0, other = 0;

    CpuSplit &operator+=(const CpuSplit &o)
    {
        gui += o.gui;
        simInGui += o.simInGui;
        editorJack += o.editorJack;
        simJack += o.simJack;
        other += o.other;
        return *this;
    }
};

// Context switches of the process so far: every wake-up of a thread that waited costs one.
qint64 contextSwitches()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return qint64(u.ru_nvcsw) + qint64(u.ru_nivcsw);
}

double processCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The editor started on the JACK ports of the simulated instrument, as EditorSession starts it on
// virtual ports: the ports chosen last time in the MIDI settings file, the main window shown.
struct RealPathEditor
{
    VirtualMidiBackend bridge;
    VirtualMidiPeer *peer = nullptr;
    std::unique_ptr<JackSessionParts::JackInstrument> instrument;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> parameters;
    std::unique_ptr<SimEditBuffers> editBuffers;
    std::unique_ptr<SimProgramStore> programs;
    std::unique_ptr<SimObjectWrites> writes;
    std::unique_ptr<SimObjectReads> reads;
    std::unique_ptr<App> app;
    bool online = false;
    QSet<int> simThreads, editorJackThreads;
    // CPU time the process uses a second with the editor on line and nothing moving: what the
    // JACK periods (both clients wake every period) and the editor's idle timers cost anyway.
    // Measured after each benchmark's rounds.
    double idleCpuPerSecond = 0;
    CpuSplit idlePerSecond;

    // The CPU time of each part between two readings of the threads.
    CpuSplit split(const QMap<int, qint64> &before, const QMap<int, qint64> &after, qint64 simGuiNs) const
    {
        CpuSplit parts;
        for (auto t = after.cbegin(); t != after.cend(); ++t) {
            const double used = double(*t - before.value(t.key())) / 1e9;
            if (t.key() == int(getpid()))
                parts.gui += used;
            else if (simThreads.contains(t.key()))
                parts.simJack += used;
            else if (editorJackThreads.contains(t.key()))
                parts.editorJack += used;
            else
                parts.other += used;
        }
        parts.simInGui = double(simGuiNs) / 1e9;
        parts.gui -= parts.simInGui;
        return parts;
    }

    void measureIdle(int milliseconds)
    {
        const auto threadsBefore = threadCpuNs();
        const qint64 simBefore = instrument->guiCpuNs;
        const double before = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop idle;
        QTimer::singleShot(milliseconds, &idle, &QEventLoop::quit);
        idle.exec();
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        idleCpuPerSecond = (processCpuSeconds() - before) / seconds;
        const CpuSplit parts = split(threadsBefore, threadCpuNs(), instrument->guiCpuNs - simBefore);
        idlePerSecond = { parts.gui / seconds, parts.simInGui / seconds, parts.editorJack / seconds,
            parts.simJack / seconds, parts.other / seconds };
    }

    RealPathEditor()
    {
        Diagnostics::clear();
        Global_Module::offline = false;
        peer = &bridge.addPeer(QStringLiteral("sim"));
        // Each JACK client brings threads of its own: those that come with the instrument's are
        // its, those that come with the editor's backend are the editor's.
        const QSet<int> before = threadIds();
        instrument = std::make_unique<JackSessionParts::JackInstrument>(bridge, QStringLiteral("sim"));
        simThreads = threadIds() - before;
        MidiBackend::install(std::make_unique<RtMidiBackend>());
        editorJackThreads = threadIds() - before - simThreads;
        QString input, output;
        if (!PumpEvents::until(
                [&] {
                    output = JackSessionParts::portNamed(MidiBackend::current()->destinations(), ":in");
                    input = JackSessionParts::portNamed(MidiBackend::current()->sources(), ":out");
                    return !input.isEmpty() && !output.isEmpty();
                },
                10000))
            return;
        sim = std::make_unique<SimInstrument>(*peer);
        AnswerCommands(*sim);
        parameters = std::make_unique<SimParameters>(*sim);
        editBuffers = std::make_unique<SimEditBuffers>(*sim);
        programs = std::make_unique<SimProgramStore>(*sim, *parameters, editBuffers.get());
        writes = std::make_unique<SimObjectWrites>(*sim);
        reads = std::make_unique<SimObjectReads>(*sim, writes.get());

        RememberPorts(input, output);

        app = std::make_unique<App>();
        app->Open_Editor();
        HMAIN().showMe();
        online = PumpEvents::until([] { return Global_Module::offline; });
        PumpEvents::settle();
    }
    ~RealPathEditor()
    {
        if (app) {
            Sent_Module::Forget_Replies();
            app->Close_Editor();
            app.reset();
        }
        reads.reset();
        writes.reset();
        programs.reset();
        editBuffers.reset();
        parameters.reset();
        sim.reset();
        delete &HMAIN();
        delete MIDI_IO();
        MIDI_Timers::SearchForIF().setMode(MidiTimer::Off);
        instrument.reset();
    }

    // Programs first..first+count-1 in the instrument, each with bytes of its own.
    void holdPrograms(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int id = kFirstId + i;
            QByteArray body(kProgramBytes, '\0');
            for (int b = 0; b < body.size(); ++b)
                body[b] = char((b * 31 + id * 7) & 0x7F);
            reads->objects[{ ObjectKinds::kProgram, id }] = { QByteArray("Real ") + QByteArray::number(id), body };
        }
    }
    qint64 wireBytes() const
    {
        qint64 bytes = sim->bytesSent;
        for (const QByteArray &m : sim->received)
            bytes += m.size();
        return bytes;
    }
    void clearWire()
    {
        sim->received.clear();
        sim->bytesSent = 0;
    }
};

RealPathEditor *editor = nullptr;

// Counts the paints of a dialog's widgets (VYX_BENCH_THREADS=1 prints them after a round).
class PaintCount : public QObject
{
public:
    int paints = 0;
    QMap<QString, int> byClass;

protected:
    bool eventFilter(QObject *o, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            ++byClass[QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName()];
        }
        return false;
    }
};
PaintCount *paintCount = nullptr;

// Types the range into a range dialog once it shows and presses Start, as the user does.
template <typename Dialog> void startWhenShown(Dialog &(*dialog)(), int first, int last)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, dialog, first, last] {
        Dialog &d = dialog();
        if (!d.isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (paintCount) {
            d.installEventFilter(paintCount);
            for (QWidget *w : d.template findChildren<QWidget *>())
                w->installEventFilter(paintCount);
        }
        d.E_From()->setText(QString::number(first));
        d.E_To()->setText(QString::number(last));
        d.StartCom()->click();
    });
    poll->start(1);
}

// What the rounds of a benchmark took: process CPU time, wall time, context switches and where
// the CPU time went.
struct Rounds
{
    double cpu = 0, wall = 0;
    qint64 switches = 0;
    CpuSplit parts;
};

// Shows a dialog through `show` (it returns once the dialog has done its work), adding what it
// took to the rounds' counts and printing, when asked for, each part's share and the paint events
// the dialog drew.
template <typename Show> void measureDialog(Show show, Rounds &rounds)
{
    const auto threadsBefore = threadCpuNs();
    const qint64 simBefore = editor->instrument->guiCpuNs;
    const qint64 switchesBefore = contextSwitches();
    const qint64 waitsBefore = guiThreadWaits();
    const double before = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    show();
    const qint64 waits = guiThreadWaits() - waitsBefore;
    rounds.cpu += processCpuSeconds() - before;
    rounds.wall += double(wall.nsecsElapsed()) / 1e9;
    rounds.switches += contextSwitches() - switchesBefore;
    const CpuSplit parts = editor->split(threadsBefore, threadCpuNs(), editor->instrument->guiCpuNs - simBefore);
    rounds.parts += parts;
    if (paintCount) {
        fprintf(stderr, "GUI thread %.1f ms (simulator %.1f ms), JACK threads: editor %.1f ms, simulator %.1f ms; other %.1f ms\n",
            (parts.gui + parts.simInGui) * 1e3, parts.simInGui * 1e3, parts.editorJack * 1e3, parts.simJack * 1e3,
            parts.other * 1e3);
        fprintf(stderr, "the GUI thread waited %lld times\n", static_cast<long long>(waits));
        fprintf(stderr, "paint events in the dialog: %d\n", std::exchange(paintCount->paints, 0));
        for (auto c = paintCount->byClass.cbegin(); c != paintCount->byClass.cend(); ++c)
            fprintf(stderr, "paints %-40s %d\n", qPrintable(c.key()), *c);
        paintCount->byClass.clear();
    }
}

// The figure against its goal, and beside it where it went, each part per wire byte: the editor's
// own (its GUI-thread work and its JACK client's thread), the simulated instrument's (its work in
// the GUI thread and its JACK client's thread), and what the same wall time costs with nothing
// moving (the JACK periods of both clients and the idle timers), the floor of the figure.
void report(benchmark::State &state, qint64 wireBytes, const Rounds &total, const char *perRound)
{
    const double n = double(state.iterations());
    if (wireBytes <= 0)
        return state.SkipWithError("nothing went over the wire");
    // The idle cost is read now, with the machine as loaded as it was for the rounds, once what
    // the dialog left to do after closing has run.
    PumpEvents::settle();
    editor->measureIdle(2000);
    const auto perByte = [&](double seconds) { return seconds / n * 1e9 / double(wireBytes); };
    state.counters[perRound] = double(wireBytes);
    state.counters["context_switches_per_kB"] = double(total.switches) / n * 1000 / double(wireBytes);
    state.counters["editor_gui_ns_per_byte"] = perByte(total.parts.gui);
    state.counters["editor_jack_ns_per_byte"] = perByte(total.parts.editorJack);
    state.counters["sim_gui_ns_per_byte"] = perByte(total.parts.simInGui);
    state.counters["sim_jack_ns_per_byte"] = perByte(total.parts.simJack);
    state.counters["other_threads_ns_per_byte"] = perByte(total.parts.other);
    state.counters["idle_ns_per_byte"] = perByte(editor->idleCpuPerSecond * total.wall);
    state.counters["idle_jack_ns_per_byte"]
        = perByte((editor->idlePerSecond.editorJack + editor->idlePerSecond.simJack) * total.wall);
    const double nsPerByte = perByte(total.cpu);
    state.counters["cpu_ns_per_wire_byte"] = nsPerByte;
    BenchGoal::atMost(state, nsPerByte, kGoalNsPerByte, "ns/byte");
}

bool ready(benchmark::State &state)
{
    if (!editor || !editor->online) {
        state.SkipWithError("the editor did not go on line with the instrument over JACK");
        return false;
    }
    return true;
}

// A bank of 128 and one of 1,024 programs, each moved once, timed by the CPU of the whole process.
void bankSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(128)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void BM_ReceiveThroughTheDialog(benchmark::State &state)
{
    if (!ready(state))
        return;
    const int count = int(state.range(0));
    const int last = kFirstId + count - 1;
    editor->holdPrograms(count);
    qint64 wire = 0;
    Rounds rounds;
    bool whole = true;
    for (auto _ : state) {
        for (int id = kFirstId; id <= last; ++id)
            Vyx_Program_Setup_Module::VyxOBJ()->Program(id).CopyFrom(QByteArray());
        editor->clearWire();
        startWhenShown<M_RECDialog>(&M_REC, kFirstId, last);
        measureDialog([] { M_REC().ShowMe(RangeDialog::kPrograms, 0, 0); }, rounds);
        wire += editor->wireBytes();
        for (int id = kFirstId; id <= last && whole; ++id) {
            const QByteArray &data = Vyx_Program_Setup_Module::VyxOBJ()->Program(id).DATA;
            whole = data.mid(20) == editor->reads->objects[{ ObjectKinds::kProgram, id }].body;
        }
    }
    if (!whole)
        return state.SkipWithError("the bank did not arrive whole");
    report(state, wire / qint64(state.iterations()), rounds, "wire_bytes_per_bank");
}
BENCHMARK(BM_ReceiveThroughTheDialog)->Apply(bankSizes);

void BM_TransmitThroughTheDialog(benchmark::State &state)
{
    if (!ready(state))
        return;
    const int count = int(state.range(0));
    const int last = kFirstId + count - 1;
    editor->holdPrograms(count);
    for (int id = kFirstId; id <= last; ++id) {
        const auto &o = editor->reads->objects[{ ObjectKinds::kProgram, id }];
        Vyx_Program_Setup_Module::VyxOBJ()->Program(id).CopyFrom(o.name.leftJustified(20, ' ') + o.body);
    }
    qint64 wire = 0;
    Rounds rounds;
    bool whole = true;
    for (auto _ : state) {
        editor->writes->saved.clear();
        editor->clearWire();
        startWhenShown<M_TRNDialog>(&M_TRN, kFirstId, last);
        measureDialog([] { M_TRN().ShowMe(RangeDialog::kPrograms, 0); }, rounds);
        wire += editor->wireBytes();
        for (int id = kFirstId; id <= last && whole; ++id) {
            const auto saved = editor->writes->saved.constFind({ ObjectKinds::kProgram, id });
            whole = saved != editor->writes->saved.cend()
                && saved->body == editor->reads->objects[{ ObjectKinds::kProgram, id }].body;
        }
    }
    if (!whole)
        return state.SkipWithError("the bank did not reach the instrument whole");
    report(state, wire / qint64(state.iterations()), rounds, "wire_bytes_per_bank");
}
BENCHMARK(BM_TransmitThroughTheDialog)->Apply(bankSizes);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    TestHome home;
    PrivateJackServer server;
    StartUP_Module::InstallCoreHandlers();
    OpenViews::install(&WindowOpenViews::instance());
    if (qEnvironmentVariableIsSet("VYX_BENCH_THREADS"))
        paintCount = new PaintCount;
    if (server.running())
        editor = new RealPathEditor;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete editor;
    editor = nullptr;
    ClockWinClass::reset();
    return 0;
}
