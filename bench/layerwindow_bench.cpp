// Opening the layer window on a received layer, up to its first paint, against the 16 ms of one
// frame: as the first window of a fresh editor process (the pictures and texts every later window
// shares are made then), five processes in all, and again and again in one process after that. Each round closes the window again, untimed.
// VYX_LAYER_WINDOW_PICTURE=file.png saves what the first paint showed (and file.png.again.png
// what a later one showed), to compare two builds.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <cstdlib>
#include <memory>
#include <random>

#include "BenchGoal.h"
#include "FreshOpen.h"
#include "LayerInTheEditBuffer.h"
#include "TestHome.h"
#include "app/App.h"
#include "app/Declaration_Module.h"
#include "controls/GuiState.h"
#include "mainwindow/HMAIN.h"
#include "midi/VirtualMidiBackend.h"
#include "model/LayerIntClass.h"
#include "model/Program_Banks_Module.h"
#include "program/LAYR.h"
#include "program/LayerDefinitions.h"
#include "program/LayerDomain.h"

namespace {

// Sees the window's first paint: a paint of the window or of anything in it. The layer window's
// contents cover it whole (they scroll), so it is never sent a paint of its own; its contents'
// paints are its first paint.
class FirstPaint : public QObject
{
public:
    bool painted = false;
    const QWidget *window = nullptr;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget *>(object)->window() == window)
            painted = true;
        return false;
    }
};

// The editor opened as at start-up with its main window shown, channel 1's edit buffer holding a layer with every parameter
// at a value of its range, as a layer reply leaves it, and a wide screen.
void prepare()
{
    static std::unique_ptr<App> app;
    if (app)
        return;
    VirtualMidiBackend::install();
    app = std::make_unique<App>();
    app->Open_Editor();
    // The layer window opens from a running editor: its main window is up and has painted.
    HMAINWindow &main = HMAIN();
    main.showMe();
    main.grab();
    QApplication::processEvents();
    GuiState::ScreenRes = 1400;
    layerInTheEditBuffer();
}

// Opens the window as the editor's command does and runs the loop until it has painted once;
// false when it has not painted within ten seconds.
bool openToFirstPaint()
{
    LAYRWindow &w = LAYR();
    w.NoDump = true;  // no instrument: the window shows what the edit buffer holds
    FirstPaint spy;
    spy.window = &w;
    qApp->installEventFilter(&spy);
    QElapsedTimer clock;
    clock.start();
    w.show();
    w.raise();
    w.activateWindow();
    while (!spy.painted && clock.elapsed() < 10000)
        QApplication::processEvents();
    qApp->removeEventFilter(&spy);
    return spy.painted;
}

void closeLayerWindow()
{
    QPointer<LAYRWindow> w = LAYROpen();
    if (!w)
        return;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// What the first paint put on the screen, saved where VYX_LAYER_WINDOW_PICTURE names: a change
// meant to make the window faster is checked against the picture of the build before it.
void savePicture(const QString &path)
{
    LAYRWindow *w = LAYROpen();
    if (path.isEmpty() || !w)
        return;
    QApplication::primaryScreen()->grabWindow(w->winId()).toImage().save(path);
}

// The first window of a run, in a run of its own each round: this program started again with
// --first-open (a fresh process and home folder), which opens the window once and prints the time
// to its first paint. The median of five is set against the frame.
constexpr double kFrameMs = 16;
constexpr int kFreshRuns = 5;
const char *const kFirstOpenFlag = "--first-open";
QString self;

int firstOpenInThisProcess()
{
    prepare();
    QElapsedTimer clock;
    BenchGoal::Rounds cpu(BenchGoal::Rounds::ProcessCpu);
    cpu.start();
    clock.start();
    if (!openToFirstPaint())
        std::_Exit(1);  // no time printed: the bench reports the window did not paint
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    cpu.stop();
    FreshOpen::Print(ms, cpu.medianMs());
    savePicture(qEnvironmentVariable("VYX_LAYER_WINDOW_PICTURE"));
    std::_Exit(0);  // the shut-down is not what is measured
}

void BM_OpenLayerWindowFirstTime(benchmark::State &state)
{
    BenchGoal::Rounds rounds;
    BenchGoal::Rounds cpu;  // the CPU time of the same span, beside the wall time the goal is set on
    for (auto _ : state)
        for (int i = 0; i < kFreshRuns; ++i) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(self, { QLatin1String(kFirstOpenFlag) });
            const QByteArray out = child.waitForFinished(60000) ? child.readAllStandardOutput() : QByteArray();
            if (!FreshOpen::Take(out, rounds, cpu))
                return state.SkipWithError("the window did not open and paint in a fresh editor");
        }
    rounds.reportMs(state, kFrameMs);
    FreshOpen::ReportCpu(state, cpu);
}
BENCHMARK(BM_OpenLayerWindowFirstTime)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenLayerWindow(benchmark::State &state)
{
    prepare();
    BenchGoal::Rounds rounds;
    bool shown = true;
    for (auto _ : state) {
        rounds.start();
        const bool painted = openToFirstPaint();
        rounds.stop();
        state.PauseTiming();
        shown = shown && painted && LAYROpen() && LAYROpen()->isVisible();
        closeLayerWindow();
        state.ResumeTiming();
    }
    if (!shown)
        return state.SkipWithError("the layer window was not shown and painted");
    rounds.reportMs(state, kFrameMs);
    const QString path = qEnvironmentVariable("VYX_LAYER_WINDOW_PICTURE");
    if (!path.isEmpty()) {
        openToFirstPaint();
        savePicture(path + QStringLiteral(".again.png"));
        closeLayerWindow();
    }
}
BENCHMARK(BM_OpenLayerWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    TestHome home;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == kFirstOpenFlag) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QApplication app(argc, argv);
            StartUP_Module::InstallCoreHandlers();
            OpenViews::install(&WindowOpenViews::instance());
            return firstOpenInThisProcess();
        }
    self = QString::fromLocal8Bit(argv[0]);
    return RunGuiBenchmarks(argc, argv);
}
