// The first open of a window after start-up, up to its first paint, against the 16 ms of one frame:
// the layer editor, the layer mixer, the whole-instrument data window (over an empty and a full
// data folder) and the channel mixer over a full data folder. Only the first open of a process
// makes the pictures, fonts and paint engines every later window shares, so each round is a fresh
// process of this program (started with --first-open=NAME) with a fresh home folder: the editor
// started as a user starts it, its main window shown and painted, then the window opened and the
// time to its first paint printed. The median of the rounds is set against the goal; the range is
// reported beside it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>

#include "BenchGoal.h"
#include "FreshOpen.h"
#include "LayerInTheEditBuffer.h"
#include "StoreFill.h"
#include "TestHome.h"
#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/WindowOpenViews.h"
#include "files/Vyx_File_Module.h"
#include "files/Vyx_Loader.h"
#include "mainwindow/HMAIN.h"
#include "midi/VirtualMidiBackend.h"
#include "mixer/MixerWindow.h"
#include "model/LayerIntClass.h"
#include "model/Program_Banks_Module.h"
#include "program/LAYR.h"
#include "program/LayMix.h"
#include "program/LayerDefinitions.h"
#include "program/LayerDomain.h"
#include "shell/StartUP_Module.h"

namespace {

constexpr double kGoalMs = 16;
constexpr int kRounds = 5;
const char *const kFlag = "--first-open=";

// Sees a window's first paint: a paint of the window or of anything in it. A window its
// contents cover whole (a scrolled window) is never sent a paint of its own; its contents'
// paints are its first paint, all made in the one pass that puts the window on the screen.
class FirstPaint : public QObject
{
public:
    bool painted = false;
    QWidget *window = nullptr;  // null until the window exists: any window but the main one
    const QWidget *main = nullptr;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        const QWidget *in = static_cast<QWidget *>(object)->window();
        if (window ? in == window : in != main)
            painted = true;
        return false;
    }
};

struct Window
{
    const char *name;
    bool fullFolder;  // the data folder holds every ID of every kind
    std::function<QWidget *()> open;  // opens it as the editor's command does
};

const Window kWindows[] = {
    { "layer-editor", false,
        [] {
            layerInTheEditBuffer();
            LAYRWindow &w = LAYR();
            w.NoDump = true;  // no instrument: the window shows what the edit buffer holds
            w.show();
            w.raise();
            w.activateWindow();
            return static_cast<QWidget *>(&w);
        } },
    { "layer-mixer", false,
        [] {
            layerInTheEditBuffer();
            LayMix().ShowMe(1);
            return static_cast<QWidget *>(&LayMix());
        } },
    { "data-window", false,
        [] {
            Vyx_LoaderWin &w = Vyx_Loader();
            w.show();
            return static_cast<QWidget *>(&w);
        } },
    { "data-window-full-folder", true,
        [] {
            Vyx_LoaderWin &w = Vyx_Loader();
            w.show();
            return static_cast<QWidget *>(&w);
        } },
    { "mixer-full-folder", true,
        [] {
            MixerP_showMe();
            return static_cast<QWidget *>(&MixerP());
        } },
};

// The child: starts the editor, opens the window and prints the milliseconds to its first paint
// ("-1" when it never painted).
int firstOpen(int argc, char **argv, const QString &name)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome home;
    QApplication app(argc, argv);
    StartUP_Module::InstallCoreHandlers();
    OpenViews::install(&WindowOpenViews::instance());
    const Window *window = nullptr;
    for (const Window &w : kWindows)
        if (name == QLatin1String(w.name))
            window = &w;
    if (!window)
        return 2;
    VirtualMidiBackend::install();
    if (window->fullFolder)
        StoreFill::WriteDataFolder();
    auto editor = std::make_unique<App>();
    editor->Open_Editor();
    Vyx_File_Module::PreLoad_Vyx();
    HMAINWindow &main = HMAIN();
    main.showMe();
    main.grab();
    QApplication::processEvents();

    FirstPaint spy;
    spy.main = &main;
    app.installEventFilter(&spy);  // the window and its contents do not exist before it opens
    QElapsedTimer clock;
    BenchGoal::Rounds cpu(BenchGoal::Rounds::ProcessCpu);
    cpu.start();
    clock.start();
    QWidget *w = window->open();
    spy.window = w;
    // The pass that paints holds every paint of the window: the time runs to its end.
    while (!spy.painted && clock.elapsed() < 10000)
        QApplication::processEvents();
    const double ms = spy.painted ? double(clock.nsecsElapsed()) / 1e6 : -1;
    cpu.stop();
    FreshOpen::Print(ms, cpu.medianMs());
    std::_Exit(0);  // the time is out; the editor's shut-down is not what is measured
}

QString self;

void BM_FirstOpen(benchmark::State &state, const char *name)
{
    BenchGoal::Rounds rounds;
    BenchGoal::Rounds cpu;  // the CPU time of the same span, beside the wall time the goal is set on
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(self, { QLatin1String(kFlag) + QLatin1String(name) });
            if (!child.waitForFinished(60000) || child.exitCode() != 0)
                return state.SkipWithError("the editor did not start and open the window");
            if (!FreshOpen::Take(child.readAllStandardOutput(), rounds, cpu))
                return state.SkipWithError("the window did not paint");
        }
    }
    rounds.reportMs(state, kGoalMs);
    FreshOpen::ReportCpu(state, cpu);
}

}  // namespace

BENCHMARK_CAPTURE(BM_FirstOpen, LayerEditor, "layer-editor")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstOpen, LayerMixer, "layer-mixer")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstOpen, DataWindow, "data-window")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstOpen, DataWindowWithAFullDataFolder, "data-window-full-folder")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstOpen, MixerWithAFullDataFolder, "mixer-full-folder")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith(kFlag))
            return firstOpen(argc, argv, QString::fromLatin1(argv[i] + qstrlen(kFlag)));
    self = QString::fromLocal8Bit(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
