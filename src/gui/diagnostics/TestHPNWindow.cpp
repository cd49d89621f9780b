#include "TestHPNWindow.h"

#include <QElapsedTimer>
#include <QPushButton>

#include "controls/LabelClass.h"
#include "controls/WidgetPlacement.h"
#include "diagnostics/ParameterComposer.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/ProgramCommonValues.h"

namespace {

// clang-format off
// Where the window puts its widgets: the sent count and its Start button, the time and its Stop button.
struct HpnTestPlaces
{
    WidgetPlace sentCaption, sent, start, timeCaption, time, stop;
};
constexpr HpnTestPlaces kPlaces{
    .sentCaption = {.left = 67, .top = 8, .width = 192, .height = 20},
    .sent =        {.left = 67, .top = 31, .width = 192, .height = 18},
    .start =       {.left = 321, .top = 31, .width = 80, .height = 22},
    .timeCaption = {.left = 67, .top = 53, .width = 192, .height = 20},
    .time =        {.left = 67, .top = 74, .width = 192, .height = 18},
    .stop =        {.left = 321, .top = 74, .width = 80, .height = 22},
};
// clang-format on

LabelClass *strip(QWidget *parent, const WidgetPlace &place)
{
    auto *l = new LabelClass(parent);
    Place(*l, place);
    l->TextColor = Qt::white;
    l->BackColor = Qt::black;
    l->FontSize = 12;
    return l;
}

// A monotonic clock read in sixtieths of a second.
qint64 TickClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed() * 60 / 1000;
}

void put(int parameter, int channel, qint64 value)
{
    if (const auto &control = New_ProgramModule::QMSCOM[size_t(parameter)])
        control->PutValue(channel, 0, value);
}

}  // namespace

TestHPNWindow::TestHPNWindow()
    : DevWindow(QStringLiteral("TestHPN"), QStringLiteral("Test I/O HPN"),
        Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(462, 126);
    KeepLabelsBlack();
    StaticText1 = label(QStringLiteral("Number of hpn messages sent: "), kPlaces.sentCaption);
    NumS = strip(this, kPlaces.sent);
    PushButton1 = button(QStringLiteral("Start"), kPlaces.start);
    StaticText2 = label(QStringLiteral("Time duration: "), kPlaces.timeCaption);
    TimeS = strip(this, kPlaces.time);
    PushButton2 = button(QStringLiteral("Stop"), kPlaces.stop);
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1);
    connect(PushButton1, &QPushButton::clicked, this, &TestHPNWindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &TestHPNWindow::PushButton2_Action);
    connect(&Timer1, &QTimer::timeout, this, &TestHPNWindow::Timer1_Action);
}

TestHPNWindow::~TestHPNWindow()
{
    closing();
}

void TestHPNWindow::PushButton1_Action()
{
    Count = 0;
    Timer1.start();
    TmS = float(TickClock());
}

void TestHPNWindow::PushButton2_Action()
{
    Timer1.stop();
}

void TestHPNWindow::Timer1_Action()
{
    ValueQ = ParameterComposer::NextGain(ValueQ);
    valueP = ParameterComposer::NextPan(valueP);
    for (int ch = 0; ch < 16; ++ch) {
        put(kGain, ch, ValueQ);
        put(kPan, ch, valueP);
    }
    Count += 32;
    NumS->setCaption(QString::number(Count));
    TimeS->setCaption(ParameterComposer::SecondsText(double(TickClock()) - double(TmS)));
}

void TestHPNWindow::closing()
{
    Timer1.stop();
}
