// The editor as a musician runs it, on real JACK MIDI ports of a JACK server of the benchmark's
// own (dummy driver, periods of 256 frames): the main window open, the simulated instrument as a
// JACK client of its own, and a bank of programs received through the receive dialog, then sent
// back through the transmit dialog, as the user starts them. Reports the CPU time of the whole
// process (every thread: the GUI thread, both JACK clients' process threads, Qt's own) per byte
// on the wire, against the goal of 32 ns a byte (0.01 % of the 320 us a byte takes on DIN MIDI).
// The simulated instrument runs in this process too, so its share is counted: an upper bound for
// the editor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPointer>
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

// CPU seconds of each thread of the process so far, by thread name, for a look at where the time
// goes (VYX_BENCH_THREADS=1 prints each thread's share of a round).
QMap<QString, double> threadCpuSeconds()
{
    QMap<QString, double> byName;
    const long ticks = sysconf(_SC_CLK_TCK);
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 13)
            continue;
        const QString name = QString::fromUtf8(line.mid(open + 1, close - open - 1)) + QLatin1Char(' ') + tid;
        byName[name] += double(fields[11].toLongLong() + fields[12].toLongLong()) / double(ticks);
    }
    return byName;
}

void printThreadShares(const QMap<QString, double> &before, const QMap<QString, double> &after)
{
    if (!qEnvironmentVariableIsSet("VYX_BENCH_THREADS"))
        return;

    for (auto t = after.cbegin(); t != after.cend(); ++t)
        if (const double used = *t - before.value(t.key()); used > 0)
            fprintf(stderr, "thread %-30s %8.1f ms\n", qPrintable(t.key()), used * 1000);
}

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

    RealPathEditor()
    {
        Diagnostics::clear();
        Global_Module::offline = false;
        peer = &bridge.addPeer(QStringLiteral("sim"));
        instrument = std::make_unique<JackSessionParts::JackInstrument>(bridge, QStringLiteral("sim"));
        MidiBackend::install(std::make_unique<RtMidiBackend>());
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

// Shows a dialog through `show` (it returns once the dialog has done its work), adding the
// process CPU time and the context switches it took to the round's counts, printing each thread's
// share and, when counted, the paint events the dialog drew.
template <typename Show> void measureDialog(Show show, double &cpu, qint64 &switches)
{
    const auto threadsBefore = threadCpuSeconds();
    const qint64 switchesBefore = contextSwitches();
    const double before = processCpuSeconds();
    show();
    cpu += processCpuSeconds() - before;
    switches += contextSwitches() - switchesBefore;
    printThreadShares(threadsBefore, threadCpuSeconds());
    if (paintCount) {
        fprintf(stderr, "paint events in the dialog: %d\n", std::exchange(paintCount->paints, 0));
        for (auto c = paintCount->byClass.cbegin(); c != paintCount->byClass.cend(); ++c)
            fprintf(stderr, "paints %-40s %d\n", qPrintable(c.key()), *c);
        paintCount->byClass.clear();
    }
}

void report(benchmark::State &state, qint64 wireBytes, double cpuSeconds, qint64 switches, const char *perRound)
{
    state.counters[perRound] = double(wireBytes);
    state.counters["context_switches_per_kB"] = wireBytes ? double(switches) * 1000 / double(wireBytes) : 0;
    const double nsPerByte = wireBytes ? cpuSeconds * 1e9 / double(wireBytes) : 0;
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
    double cpu = 0;
    qint64 switches = 0;
    bool whole = true;
    for (auto _ : state) {
        for (int id = kFirstId; id <= last; ++id)
            Vyx_Program_Setup_Module::VyxOBJ()->Program(id).CopyFrom(QByteArray());
        editor->clearWire();
        startWhenShown<M_RECDialog>(&M_REC, kFirstId, last);
        measureDialog([] { M_REC().ShowMe(RangeDialog::kPrograms, 0, 0); }, cpu, switches);
        wire += editor->wireBytes();
        for (int id = kFirstId; id <= last && whole; ++id) {
            const QByteArray &data = Vyx_Program_Setup_Module::VyxOBJ()->Program(id).DATA;
            whole = data.mid(20) == editor->reads->objects[{ ObjectKinds::kProgram, id }].body;
        }
    }
    if (!whole)
        return state.SkipWithError("the bank did not arrive whole");
    report(state, wire / qint64(state.iterations()), cpu / double(state.iterations()),
        switches / qint64(state.iterations()), "wire_bytes_per_bank");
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
    double cpu = 0;
    qint64 switches = 0;
    bool whole = true;
    for (auto _ : state) {
        editor->writes->saved.clear();
        editor->clearWire();
        startWhenShown<M_TRNDialog>(&M_TRN, kFirstId, last);
        measureDialog([] { M_TRN().ShowMe(RangeDialog::kPrograms, 0); }, cpu, switches);
        wire += editor->wireBytes();
        for (int id = kFirstId; id <= last && whole; ++id) {
            const auto saved = editor->writes->saved.constFind({ ObjectKinds::kProgram, id });
            whole = saved != editor->writes->saved.cend()
                && saved->body == editor->reads->objects[{ ObjectKinds::kProgram, id }].body;
        }
    }
    if (!whole)
        return state.SkipWithError("the bank did not reach the instrument whole");
    report(state, wire / qint64(state.iterations()), cpu / double(state.iterations()),
        switches / qint64(state.iterations()), "wire_bytes_per_bank");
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
