// The editor as a musician runs it, on real JACK MIDI ports of a JACK server of the benchmark's
// own (dummy driver, periods of 256 frames): the main window open, the simulated instrument a
// program of its own on a JACK client of its own, and a bank of programs received through the
// receive dialog, then sent back through the transmit dialog, as the user starts them. Reports
// the CPU time of the editor's whole process (every thread: the GUI thread, its JACK client's
// process thread, Qt's own) per byte on the wire, against the goal of 32 ns a byte (0.01 % of the
// 320 us a byte takes on DIN MIDI). Beside it, each labelled: what the same wall time costs the
// editor on line with nothing moving (its JACK period, its idle timers), the marginal cost (the
// figure less that idle cost, per byte), where the CPU time went by thread, and the instrument
// process's own CPU time, which the figure does not count. VYX_BENCH_THREADS=1 also prints each
// round's parts and the dialog's paint events.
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
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <memory>
#include <utility>

#include "BenchGoal.h"
#include "InstrumentProcess.h"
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
#include "protocol/Sent_Module.h"
#include "shell/StartUP_Module.h"

namespace {

using InstrumentProcess::programBody;
using InstrumentProcess::programName;

constexpr double kGoalNsPerByte = 32;
constexpr int kFirstId = 1024;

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

// Where the editor's CPU time of a stretch went: its GUI thread, its JACK client's process
// thread, and any other thread (Qt's own).
struct CpuSplit
{
    double gui = 0, jack = 0, other = 0;

    CpuSplit &operator+=(const CpuSplit &o)
    {
        gui += o.gui;
        jack += o.jack;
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

QString portOf(const QStringList &ports, const QString &client, const char *part)
{
    for (const QString &p : ports)
        if (p.startsWith(client + QLatin1Char(':')) && p.endsWith(QLatin1String(part)))
            return p;
    return {};
}

// The editor started on the JACK ports of the simulated instrument, as EditorSession starts it on
// virtual ports: the ports chosen last time in the MIDI settings file, the main window shown.
struct RealPathEditor
{
    InstrumentProcess::Instrument instrument;
    std::unique_ptr<App> app;
    bool online = false;
    QSet<int> jackThreads;

    // The CPU time of each part between two readings of the threads.
    CpuSplit split(const QMap<int, qint64> &before, const QMap<int, qint64> &after) const
    {
        CpuSplit parts;
        for (auto t = after.cbegin(); t != after.cend(); ++t) {
            const double used = double(*t - before.value(t.key())) / 1e9;
            if (t.key() == int(getpid()))
                parts.gui += used;
            else if (jackThreads.contains(t.key()))
                parts.jack += used;
            else
                parts.other += used;
        }
        return parts;
    }

    // What the editor costs on line with nothing moving, for `seconds` of wall time: its JACK
    // period and its idle timers, with the main window shown and the ports open.
    struct Idle
    {
        double cpu = 0, wall = 0;
        CpuSplit parts;
    };
    Idle measureIdle(double seconds)
    {
        const auto threadsBefore = threadCpuNs();
        const double before = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop idle;
        QTimer::singleShot(int(seconds * 1000), &idle, &QEventLoop::quit);
        idle.exec();
        Idle i;
        i.cpu = processCpuSeconds() - before;
        i.wall = double(wall.nsecsElapsed()) / 1e9;
        i.parts = split(threadsBefore, threadCpuNs());
        return i;
    }

    RealPathEditor()
    {
        Diagnostics::clear();
        Global_Module::offline = false;
        if (instrument.client().isEmpty())
            return;
        const QSet<int> before = threadIds();
        MidiBackend::install(std::make_unique<RtMidiBackend>());
        jackThreads = threadIds() - before;
        QString input, output;
        if (!PumpEvents::until(
                [&] {
                    output = portOf(MidiBackend::current()->destinations(), instrument.client(), ":in");
                    input = portOf(MidiBackend::current()->sources(), instrument.client(), ":out");
                    return !input.isEmpty() && !output.isEmpty();
                },
                10000))
            return;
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
        delete &HMAIN();
        delete MIDI_IO();
        MIDI_Timers::SearchForIF().setMode(MidiTimer::Off);
    }

    // Programs first..first+count-1 in the instrument, each with bytes of its own.
    void holdPrograms(int count)
    {
        instrument.ask("hold " + QByteArray::number(kFirstId) + ' ' + QByteArray::number(count));
    }
    qint64 wireBytes() { return instrument.ask("bytes").toLongLong(); }
    void clearWire() { instrument.ask("clear"); }
    bool instrumentSavedWhole(int count)
    {
        return instrument.ask("whole " + QByteArray::number(kFirstId) + ' ' + QByteArray::number(count)) == "1";
    }
    double instrumentCpuSeconds() { return double(instrument.ask("cpu").toLongLong()) / 1e9; }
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

// What the rounds of a benchmark took: the editor process's CPU time, wall time, context
// switches, where the CPU time went, and the instrument process's CPU time beside it.
struct Rounds
{
    double cpu = 0, wall = 0, instrumentCpu = 0;
    qint64 switches = 0;
    CpuSplit parts;
};

// Shows a dialog through `show` (it returns once the dialog has done its work), adding what it
// took to the rounds' counts and printing, when asked for, each part's share and the paint events
// the dialog drew.
template <typename Show> void measureDialog(Show show, Rounds &rounds)
{
    const double instrumentBefore = editor->instrumentCpuSeconds();
    const auto threadsBefore = threadCpuNs();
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
    const CpuSplit parts = editor->split(threadsBefore, threadCpuNs());
    rounds.parts += parts;
    rounds.instrumentCpu += editor->instrumentCpuSeconds() - instrumentBefore;
    if (paintCount) {
        fprintf(stderr, "editor: GUI thread %.1f ms, JACK thread %.1f ms, other %.1f ms\n", parts.gui * 1e3,
            parts.jack * 1e3, parts.other * 1e3);
        fprintf(stderr, "the GUI thread waited %lld times\n", static_cast<long long>(waits));
        fprintf(stderr, "paint events in the dialog: %d\n", std::exchange(paintCount->paints, 0));
        for (auto c = paintCount->byClass.cbegin(); c != paintCount->byClass.cend(); ++c)
            fprintf(stderr, "paints %-40s %d\n", qPrintable(c.key()), *c);
        paintCount->byClass.clear();
    }
}

// The figure against its goal: the CPU time of the editor's whole process per wire byte. Beside
// it, each per wire byte: the editor's idle cost over the same wall time (on line, ports open,
// nothing sent), the marginal cost (the figure less that idle cost), the parts by thread, and the
// instrument process's cost, which the figure does not count.
void report(benchmark::State &state, qint64 wireBytes, const Rounds &total, const char *perRound)
{
    const double n = double(state.iterations());
    if (wireBytes <= 0)
        return state.SkipWithError("nothing went over the wire");
    // The idle cost is read now, over the same wall time as the rounds and with the machine as
    // loaded as it was for them, once what the dialog left to do after closing has run.
    PumpEvents::settle();
    const RealPathEditor::Idle idle = editor->measureIdle(total.wall);
    const double idleScale = total.wall / idle.wall;
    const auto perByte = [&](double seconds) { return seconds / n * 1e9 / double(wireBytes); };
    const double nsPerByte = perByte(total.cpu);
    state.counters[perRound] = double(wireBytes);
    state.counters["context_switches_per_kB"] = double(total.switches) / n * 1000 / double(wireBytes);
    state.counters["editor_gui_ns_per_byte"] = perByte(total.parts.gui);
    state.counters["editor_jack_ns_per_byte"] = perByte(total.parts.jack);
    state.counters["editor_other_ns_per_byte"] = perByte(total.parts.other);
    state.counters["idle_ns_per_byte"] = perByte(idle.cpu * idleScale);
    state.counters["idle_jack_ns_per_byte"] = perByte(idle.parts.jack * idleScale);
    state.counters["marginal_ns_per_byte"] = nsPerByte - perByte(idle.cpu * idleScale);
    state.counters["instrument_process_ns_per_byte"] = perByte(total.instrumentCpu);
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

// A bank of 128 and one of 1,024 programs, each moved once, timed by the CPU of the editor's
// whole process.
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
        for (int id = kFirstId; id <= last && whole; ++id)
            whole = Vyx_Program_Setup_Module::VyxOBJ()->Program(id).DATA.mid(20) == programBody(id);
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
    for (int id = kFirstId; id <= last; ++id)
        Vyx_Program_Setup_Module::VyxOBJ()->Program(id).CopyFrom(programName(id).leftJustified(20, ' ') + programBody(id));
    qint64 wire = 0;
    Rounds rounds;
    bool whole = true;
    for (auto _ : state) {
        editor->clearWire();
        startWhenShown<M_TRNDialog>(&M_TRN, kFirstId, last);
        measureDialog([] { M_TRN().ShowMe(RangeDialog::kPrograms, 0); }, rounds);
        wire += editor->wireBytes();
        whole = whole && editor->instrumentSavedWhole(count);
    }
    if (!whole)
        return state.SkipWithError("the bank did not reach the instrument whole");
    report(state, wire / qint64(state.iterations()), rounds, "wire_bytes_per_bank");
}
BENCHMARK(BM_TransmitThroughTheDialog)->Apply(bankSizes);

}  // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], InstrumentProcess::kInstrumentArgument) == 0)
        return InstrumentProcess::runInstrument(argc, argv);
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
