#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "../params/FreshPageModel.h"
#include "ChainClicks.h"
#include "EditorMenuBarCheck.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "Screenshots.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "core/protocol/EditProtocolFixture.h"
#include "fx/FXSelect.h"
#include "master/MasterDomain.h"
#include "master/MasterDomainHandler.h"
#include "master/MasterEQCOMP.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"
#include "master/Master_AFX.h"
#include "master/New_MasterModule.h"
#include "params/MasterControlTables.h"
#include "params/ParControlRow.h"
#include "params/ParamPageCanvas.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/ButtonComClass.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"
#include "sim/SimReceived.h"

using namespace New_MasterModule;

namespace {

constexpr char kAskMidi[] = "F0 07 0F 00 04 00 00 00 00 00 00 F7";
constexpr char kAskFX[] = "F0 07 0F 00 04 00 00 00 01 00 00 F7";
constexpr char kAskChannel[] = "F0 07 0F 00 33 F7";

// The real master controls and handler, and the simulated instrument with its master buffer.
class MasterWindowsTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        New_MasterModule::Reset();
        Initialize_MSTPAR();
        MasterDomainHandler::Install();
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimParameters>(*sim);
    }
    void TearDown() override
    {
        buffers.reset();
        sim.reset();
        ParamDomains::Clear();
        New_MasterModule::Reset();
        EditProtocolFixture::TearDown();
    }

    template <class W> static W &open(W &w)
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    std::string received()
    {
        PumpEvents::settle();
        return TakeReceived(*sim);
    }
    static void shoot(QWidget &w, const char *name)
    {
        QDir().mkpath(ScreenshotDir());
        w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
    }
    static QRgb pixel(QWidget *w, QPoint at) { return w->grab().toImage().pixel(at) & 0xFFFFFF; }
    static bool windowExists(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                return true;
        return false;
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
};

}  // namespace

// The editor's drawn push button in its closing look: Style 5, font size 11, base tint 35, and
// "Close" once it has opened.
static void expectClosingButton(const Button_Class &b)
{
    EXPECT_EQ(b.Style, 5);
    EXPECT_EQ(b.FontSize, 11);
    EXPECT_EQ(b.Caption, QStringLiteral("Close"));
    EXPECT_EQ(QColor(int(b.RC), int(b.GC), int(b.BC)), QColor(35, 35, 35));
    EXPECT_EQ(b.size(), QSize(52, 18));
}

// The form: title, fixed size, the sixteen settings on the page and the "Close" button.
TEST_F(MasterWindowsTest, FormShowsTheSixteenSettings)
{
    MasterMidWindow &w = open(MasterMid());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("MIDI Settings"));
    EXPECT_EQ(w.size(), QSize(638, 259));
    EXPECT_EQ(w.CMN_MSTmidi()->count(), 16);
    for (int n : MasterMidWindow::kDisplayOrder)
        EXPECT_NE(w.CMN_MSTmidi()->Control(n), nullptr) << n;
    expectClosingButton(*w.ExitC());
    EXPECT_EQ(w.ExitC()->geometry(), QRect(540, 221, 52, 18));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(WindowOpen<MasterMidWindow>());
    shoot(w, "MasterMid");
}

// Each activation asks for the master MIDI block; the reply is shown; closing asks for the
// channel once and leaves later blocks to the values alone.
TEST_F(MasterWindowsTest, ActivationAsksForTheBlockAndTheReplyIsShown)
{
    // The instrument holds a channel the editor does not know of yet.
    ASSERT_TRUE(MST_ValueChanged(50, 15));
    ASSERT_TRUE(MST_ValueChanged(62, -2));
    received();
    MST_PAR[50] = 0;
    MST_PAR[62] = 0;

    QSignalSpy blocks(&NOTIFY(), &Notify::masterMidiChanged);
    MasterMidWindow &w = open(MasterMid());
    ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000));
    EXPECT_EQ(received(), kAskMidi);
    EXPECT_EQ(w.CMN_MSTmidi()->Control(50)->mValue, 15);
    EXPECT_EQ(w.CMN_MSTmidi()->Control(50)->ValueLabel, "16");
    EXPECT_EQ(w.CMN_MSTmidi()->Control(62)->mValue, -2);

    // Back to the front after another window: asked again.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    received();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(received(), kAskMidi);

    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(WindowOpen<MasterMidWindow>());
    EXPECT_EQ(received(), kAskChannel);
}

// The transmit destination and the SysEx ID are only stored: no parameter message leaves for
// them, while a neighbouring setting is sent.
TEST_F(MasterWindowsTest, DestinationAndSysexIdAreStoredAndNotSent)
{
    received();
    ASSERT_TRUE(MST_ValueChanged(43, 5));
    ASSERT_TRUE(MST_ValueChanged(58, 3));
    EXPECT_EQ(MST_PAR[43], 5);
    EXPECT_EQ(MST_PAR[58], 3);
    EXPECT_EQ(received(), "");
    ASSERT_TRUE(MST_ValueChanged(50, 15));
    EXPECT_NE(received(), "");
}

// Escape closes the window as the button does: one channel query.
TEST_F(MasterWindowsTest, EscapeClosesWithOneChannelQuery)
{
    MasterMidWindow &w = open(MasterMid());
    const QPointer<MasterMidWindow> was(&w);
    received();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(received(), kAskChannel);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(was.isNull());  // closed, the window is ended: nothing more goes out
    EXPECT_EQ(received(), "");

    // As the user meets it: a setting of the page was clicked, and the window, not the page,
    // keeps the focus; the arrows step the setting the pointer then rests on.
    MasterMidWindow &again = open(MasterMid());
    received();
    ParamPageCanvas *page = again.CMN_MSTmidi();
    const QmSVirPRGCont *transpose = page->Control(62);
    QTest::mouseClick(page, Qt::LeftButton, {},
        QPoint(int(transpose->Left + transpose->width - 10), int(transpose->Top + 10)));
    ASSERT_EQ(QApplication::focusWidget(), &again);
    const QmSVirPRGCont *channel = page->Control(50);
    const qint64 transposed = MST_PAR[62];
    const qint64 before = MST_PAR[50];
    ASSERT_LT(before, 15);
    QTest::mouseMove(page, QPoint(int(channel->Left + channel->width - 10), int(channel->Top + 10)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(MST_PAR[50], before + 1);
    EXPECT_EQ(MST_PAR[62], transposed);
    received();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(received(), kAskChannel);
}

// Only the MIDI and table windows make the next parameter message carry its full address when
// they are activated; the EQ and compressor window and the FX window leave the sender as it is.
TEST_F(MasterWindowsTest, OnlyTheMidiWindowsClearTheAddressAtActivation)
{
    const struct
    {
        QWidget *window;
        bool clears;
    } windows[] = {
        { &MasterMid(), true },
        { &MasterTab(), true },
        { &MasterEQCOMP(), false },
        { &Master_AFX(), false },
    };
    for (const auto &c : windows) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        NRPN_Module::NRPN_1 = 15;
        open(*c.window);
        EXPECT_EQ(NRPN_Module::NRPN_1, c.clears ? 0 : 15);
        c.window->close();
        received();
    }
}

// The pages hit-test strictly inside a control, and the wheel turns the control under the last
// point the pointer moved to.
TEST_F(MasterWindowsTest, StrictHitAndWheelAtTheLastMovePoint)
{
    MasterMidWindow &w = open(MasterMid());
    received();  // the block asked for at activation is in
    const auto preferences = std::exchange(Win_Manage_Module::Pref_Control, {});
    Win_Manage_Module::Pref_Control[0] = 1;  // one step per wheel notch
    ParamPageCanvas *page = w.CMN_MSTmidi();
    const QmSVirPRGCont *transpose = page->Control(62);
    const QPoint inside(int(transpose->Left + transpose->width - 10), int(transpose->Top + 10));
    QTest::mouseMove(page, inside);
    const QPoint elsewhere(5, 5);
    QWheelEvent down(elsewhere, page->mapToGlobal(elsewhere), {}, { 0, -120 }, Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &down);
    EXPECT_GT(MST_PAR[62], 0);
    PumpEvents::settle();
    EXPECT_FALSE(takeParameters().isEmpty());  // the new value went out

    // Over a gap the wheel does nothing and the keys have no target.
    const qint64 before = MST_PAR[62];
    New_ProgramModule::ACT_READY = true;
    QTest::mouseMove(page, elsewhere);
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
    QApplication::sendEvent(page, &down);
    EXPECT_EQ(MST_PAR[62], before);

    // The top row of a control is not part of it: no menu, no focus change.
    const QmSVirPRGCont *channel = page->Control(50);
    const int focus = page->FocusIndex();
    QTest::mouseClick(
        page, Qt::LeftButton, {}, QPoint(int(channel->Left + channel->width - 8), int(channel->Top)));
    EXPECT_EQ(page->FocusIndex(), focus);
    Win_Manage_Module::Pref_Control = preferences;
}

// "Master Settings": the form, the hidden General MIDI switch, the request at activation, the
// reply shown, and a close that sends nothing.
TEST_F(MasterWindowsTest, MasterSettingsShowTheCommonSettings)
{
    ASSERT_TRUE(MST_ValueChanged(21, 140));
    received();
    MST_PAR[21] = 0;

    QSignalSpy blocks(&NOTIFY(), &Notify::masterMidiChanged);
    MasterTabWindow &w = open(MasterTab());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Master Settings"));
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(558, 318));
    EXPECT_EQ(w.CMN_MSTtab()->count(), 22);
    EXPECT_FALSE(w.CMN_MSTtab()->Control(18)->Visible);
    EXPECT_EQ(w.ExitC()->geometry(), QRect(486, 274, 52, 18));
    expectClosingButton(*w.ExitC());
    EXPECT_TRUE(WindowOpen<MasterTabWindow>());
    ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000));
    EXPECT_EQ(received(), kAskMidi);
    EXPECT_EQ(w.CMN_MSTtab()->Control(21)->mValue, 140);
    shoot(w, "MasterTab");
    // No value is cut by its box or hidden under its arrow: "GLOBAL" of "Numeric Entry" is
    // centred beside the arrow; values centred on the box end before the arrow.
    EXPECT_EQ(w.CMN_MSTtab()->Control(2)->ValueLabel, QByteArray("GLOBAL"));
    for (int i = 0; i < w.CMN_MSTtab()->count(); ++i) {
        const QmSVirPRGCont &c = *w.CMN_MSTtab()->At(i);
        if (!c.Visible || c.CntType != 0 || c.ValueLabel.isEmpty())
            continue;
        SCOPED_TRACE(c.ValueLabel.constData());
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(int(c.ValueLabSize));
        const double text = QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(c.ValueLabel));
        EXPECT_LE(c.ValueLabEnd, c.ValueRoom() + 0.01);
        EXPECT_GE(c.ValueLabEnd - text, -0.01);
    }
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(WindowOpen<MasterTabWindow>());
    EXPECT_EQ(received(), "");
}

// "Master  EQ and Compressor": the three panels in place, the FX block asked for at activation,
// its reply shown on the panels and on the bar strip, and a close that sends nothing.
TEST_F(MasterWindowsTest, EQAndCompressorShowTheFXBlock)
{
    ASSERT_TRUE(MST_ValueChanged(191, -20));
    ASSERT_TRUE(MST_ValueChanged(241, 100));
    ASSERT_TRUE(MST_ValueChanged(283, 1));
    received();
    MST_PAR[191] = MST_PAR[241] = MST_PAR[283] = 0;

    QSignalSpy blocks(&NOTIFY(), &Notify::masterFXChanged);
    MasterEQCOMPWindow &w = open(MasterEQCOMP());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Master  EQ and Compressor"));
    EXPECT_EQ(w.size(), QSize(901, 447));
    EXPECT_EQ(w.CMN_MSTcomp()->geometry(), QRect(6, 24, 889, 200));
    EXPECT_EQ(w.CMN_MSTeq()->geometry(), QRect(6, 229, 727, 200));
    EXPECT_EQ(w.ExitC()->geometry(), QRect(793, 409, 52, 18));
    expectClosingButton(*w.ExitC());
    // The bar strip is 817 x 22: the lowest rows of its controls (3 to 24 down) are not shown,
    // and a press there reaches no control.
    EXPECT_EQ(w.CMN_MSTeqBar()->geometry(), QRect(0, 0, 817, 22));
    EXPECT_EQ(w.childAt(200, 22), nullptr);
    EXPECT_TRUE(WindowOpen<MasterEQCOMPWindow>());
    ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000));
    EXPECT_EQ(received(), kAskFX);
    EXPECT_EQ(w.CMN_MSTeq()->Control(191)->mValue, -20);
    EXPECT_EQ(w.CMN_MSTcomp()->Control(241)->mValue, 100);
    EXPECT_EQ(w.CMN_MSTeqBar()->Control(283)->mValue, 1);
    shoot(w, "MasterEQCOMP");

    w.close();
    EXPECT_FALSE(WindowOpen<MasterEQCOMPWindow>());
    EXPECT_EQ(received(), "");
}

// The master table and master FX windows carry the editor's menu bar over their contents, and its
// keys work there.
TEST_F(MasterWindowsTest, TheTableAndFXWindowsCarryTheEditorMenuBar)
{
    EXPECT_TRUE(CarriesTheEditorMenuBar(open(MasterTab()), QSize(558, 318)));
    EXPECT_TRUE(CarriesTheEditorMenuBar(open(Master_AFX()), QSize(952, 405)));
}

// "Master FX": the allocation strip shows the instrument's third value, a click toggles and reads
// the block back; the override chain follows its switch.
TEST_F(MasterWindowsTest, MasterFXAllocationAndOverride)
{
    Master_AFXWindow &w = open(Master_AFX());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Master FX"));
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(952, 405));
    EXPECT_EQ(w.CMN_MSTfxalloc()->geometry(), QRect(4, 20, 944, 48));
    EXPECT_EQ(w.CMN_MSTfxalloc()->count(), 16);
    EXPECT_EQ(w.ExitC()->geometry(), QRect(858, 375, 52, 18));
    expectClosingButton(*w.ExitC());
    // The captions: light grey D7D7D7, the heading at 11 plain, the bus captions at 12 bold.
    const struct
    {
        QLabel *label;
        const char *text;
        QRect at;
        int size;
        bool bold;
    } captions[] = {
        { w.ST1(), "Allocate FX per Channel:", { 13, 3, 264, 16 }, 11, false },
        { w.Aux1Cap(), "AUX 1", { 20, 70, 56, 20 }, 12, true },
        { w.Aux2Cap(), "AUX 2", { 20, 218, 56, 20 }, 12, true },
    };
    for (const auto &c : captions) {
        SCOPED_TRACE(c.text);
        c.label->ensurePolished();
        EXPECT_EQ(c.label->text(), QLatin1String(c.text));
        EXPECT_EQ(c.label->geometry(), c.at);
        EXPECT_EQ(c.label->font().pixelSize(), c.size);
        EXPECT_EQ(c.label->font().bold(), c.bold);
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), QColor(0xD7D7D7));
    }
    PumpEvents::settle();
    EXPECT_EQ(received(), kAskFX);

    // Columns keep the regular layout: column c is channel c + 1.
    for (int c = 0; c < 16; ++c) {
        const QmSVirPRGCont *box = w.CMN_MSTfxalloc()->Control(3000 + c);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Left, 9 + 59 * c) << c;
    }

    // No frame: the strip is a plain fill around its boxes.
    EXPECT_EQ(pixel(w.CMN_MSTfxalloc(), { 2, 2 }), 0x141618u);
    // The instrument's third value shows "Y"; a click on either allocated look clears it, on the
    // cleared one sets 1, and each click reads the block back.
    struct Click
    {
        qint64 shown;
        const char *label;
        qint64 after;
    };
    for (const Click c : { Click { 2, "Y", 0 }, Click { 1, "(Y)", 0 }, Click { 0, "N ", 1 } }) {
        MST_PAR[3002] = c.shown;
        w.UpdateAFX();
        const QmSVirPRGCont *box = w.CMN_MSTfxalloc()->Control(3002);
        EXPECT_EQ(box->ValueLabel, c.label);
        QTest::mouseClick(
            w.CMN_MSTfxalloc(), Qt::LeftButton, {}, QPoint(int(box->Left) + 20, int(box->Top) + 24));
        EXPECT_EQ(MST_PAR[3002], c.after) << c.label;
        EXPECT_NE(received().find(kAskFX), std::string::npos) << c.label;
        EXPECT_EQ(MST_PAR[3002], c.after) << c.label;  // as the instrument answered
    }

    struct Case
    {
        int override, chain;
    };
    for (const Case c : { Case { 3167, 3162 }, Case { 3169, 3164 } }) {
        ASSERT_TRUE(MST_ValueChanged(c.override, 0));
        EXPECT_FALSE(w.Buses()->Control(c.chain)->Visible) << c.chain;
        ASSERT_TRUE(MST_ValueChanged(c.override, 1));
        EXPECT_TRUE(w.Buses()->Control(c.chain)->Visible) << c.chain;
    }
    shoot(w, "Master_AFX");
    w.close();
    EXPECT_FALSE(WindowOpen<Master_AFXWindow>());
}

// The "Chain" controls show until a refresh of their override hides them: a first window whose
// request goes unanswered shows both with the overrides at 0 and opens the selector on a click;
// a window opened later shows them as the last refresh left them.
TEST_F(MasterWindowsTest, ChainsShowUntilARefreshOfTheirOverrideHidesThem)
{
    sim->faults.silent = true;
    Master_AFXWindow &w = open(Master_AFX());
    for (int chain : { 3162, 3164 })
        EXPECT_TRUE(w.Buses()->Control(chain)->Visible) << chain;
    EXPECT_EQ(ClickTheOverrideChains(*w.Buses()),
        (QList<QList<qint64>> { { 701, 0, 0, 0 }, { 702, 0, 0, 0 } }));

    w.UpdateAFX();
    EXPECT_FALSE(w.Buses()->Control(3162)->Visible);
    EXPECT_FALSE(w.Buses()->Control(3164)->Visible);
    w.close();
    SingleWindows::Reset();
    PumpEvents::settle();
    MST_PAR[3167] = 1;
    Master_AFXWindow &again = Master_AFX();
    EXPECT_FALSE(again.Buses()->Control(3162)->Visible);
    EXPECT_FALSE(again.Buses()->Control(3164)->Visible);
}

// The send rows and routing buttons: placed on the channel grid, shown from the master values,
// and edited through the master controls; a hovered knob takes the arrow keys.
TEST_F(MasterWindowsTest, MasterFXSendRowsAndRoutingButtons)
{
    ASSERT_TRUE(MST_ValueChanged(3101, 2));
    ASSERT_TRUE(MST_ValueChanged(3402, 127));
    ASSERT_TRUE(MST_ValueChanged(3173, 1));
    received();
    Master_AFXWindow &w = open(Master_AFX());
    received();
    for (int i : { 0, 15 }) {
        EXPECT_EQ(w.ParPA1(i)->mapTo(&WindowMenuBar::Contents(w), QPoint()), QPoint(13 + 59 * i, 196)) << i;
        EXPECT_EQ(w.ParPA2(i)->mapTo(&WindowMenuBar::Contents(w), QPoint()), QPoint(13 + 59 * i, 344)) << i;
    }
    EXPECT_EQ(w.ParO(171)->geometry(), QRect(466, 77, 34, 11));
    EXPECT_EQ(w.ParO(173)->geometry(), QRect(466, 225, 34, 11));
    EXPECT_EQ(w.ParO(3), nullptr);
    EXPECT_EQ(w.ParAux1()->geometry(), QRect(4, 102, 944, 114));
    EXPECT_EQ(w.ParAux2()->geometry(), QRect(4, 250, 944, 114));
    // Made in the form's order, each above the ones before it.
    const QObjectList made = w.ST1()->parent()->children();
    std::vector<qsizetype> order;
    for (const QObject *c : std::initializer_list<const QObject *> { w.ParAux2(), w.ParAux1(), w.ExitC(),
             w.ParO(171), w.ST1(), w.ParO(173), w.Aux1Cap(), w.Aux2Cap() })
        order.push_back(made.indexOf(c));
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.front() >= 0)
        << testing::PrintToString(order);
    // A send's old value text is wiped in the window's back colour 111213, 50 x 14.
    for (ParControlRow *row : { w.ParAux1(), w.ParAux2() }) {
        ASSERT_EQ(row->LabP.size(), QSize(50, 14));
        EXPECT_EQ(row->LabP.pixel(25, 7) & 0xFFFFFF, 0x111213u);
    }
    EXPECT_EQ(w.ParPA1(1)->Value, 2);
    EXPECT_EQ(w.ParAux2()->ValueLabel[2], QStringLiteral("31 dB"));
    EXPECT_EQ(w.ParO(173)->Value, 1);

    QTest::mouseClick(w.ParPA2(7), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(MST_PAR[3207], 1);
    New_ProgramModule::ACT_READY = false;
    QTest::mouseMove(w.ParAux2(), { 4 * 59 + 26, 60 });
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    const qint64 before = MST_PAR[3404];
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(MST_PAR[3404], before + 1);
    EXPECT_EQ(w.ParAux2()->mValue[4], before + 1);
    PumpEvents::settle();
    EXPECT_FALSE(takeParameters().isEmpty());

    // Off every control the keys lose their target; back over a column they have one again.
    QTest::mouseMove(w.Buses(), { 20, 385 });
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
    const qint64 now = MST_PAR[3404];
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(MST_PAR[3404], now);
    QTest::mouseMove(w.ParAux2(), { 4 * 59 + 30, 62 });
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    // A row holds only the points strictly inside it: on its top line over a column (window
    // y 102 or 250) or on its left column the window finds none of its own controls there and
    // the keys lose their target; one pixel further in, the column's send takes them.
    const struct
    {
        ParControlRow *row;
        QPoint at;
        const QmSVirPRGCont *target;  // null: no target
    } borders[] = {
        { w.ParAux1(), { 2 * 59 + 26, 0 }, nullptr },
        { w.ParAux2(), { 4 * 59 + 26, 0 }, nullptr },
        { w.ParAux1(), { 0, 60 }, nullptr },
        { w.ParAux2(), { 0, 1 }, nullptr },
        { w.ParAux1(), { 2 * 59 + 26, 1 }, MSTPAR[3302].get() },
        { w.ParAux2(), { 4 * 59 + 26, 1 }, MSTPAR[3404].get() },
    };
    for (const auto &b : borders) {
        SCOPED_TRACE(b.row->objectName().toStdString() + " at " + std::to_string(b.at.x()) + ", "
            + std::to_string(b.at.y()));
        QTest::mouseMove(w.ParAux2(), { 4 * 59 + 30, 62 });
        ASSERT_TRUE(New_ProgramModule::ACT_READY);
        QTest::mouseMove(b.row, b.at);
        EXPECT_EQ(New_ProgramModule::ACT_READY, b.target != nullptr);
        if (b.target) {
            EXPECT_EQ(New_ProgramModule::QMSACT, b.target);
        }
    }
    // The knobs end at 120, +24 dB, though a level of 127 from the instrument still shows.
    for (ParControlRow *row : { w.ParAux1(), w.ParAux2() })
        EXPECT_EQ(std::pair(row->Min, row->Max), std::pair(qint64(-1), qint64(120)));

    // Each button edits its own parameter: its index plus its kind's base.
    struct Press
    {
        ButtonComClass *button;
        int number;
    };
    for (const Press p : { Press { w.ParPA1(0), 3100 }, Press { w.ParO(173), 3173 } }) {
        const qint64 was = MST_PAR[size_t(p.number)];
        QTest::mouseClick(p.button, Qt::LeftButton, {}, QPoint(10, 5));
        EXPECT_NE(MST_PAR[size_t(p.number)], was) << p.number;
        EXPECT_EQ(p.button->Value, MST_PAR[size_t(p.number)]) << p.number;
    }
    PumpEvents::settle();
    EXPECT_FALSE(takeParameters().isEmpty());

    // Each row's FX tag opens the selector for its own aux chain of the column's channel, with
    // layer 0 and chain 0.
    QList<QList<qint64>> opened;
    FXSelect::ShowMe = [&](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        opened << QList<qint64> { context, channel, layer, chain };
    };
    for (ParControlRow *row : { w.ParAux1(), w.ParAux2() }) {
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(3 * 59 + 20, 18));
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(3 * 59 + 20, 18));
    }
    FXSelect::ShowMe = nullptr;
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 501, 3, 0, 0 }, { 502, 3, 0, 0 } }));

    // The window's own background between the bands and the buttons.
    EXPECT_EQ(pixel(&w, { 20, 385 }), 0x141618u);
    shoot(w, "Master_AFX_rows");
    w.close();
}

namespace {

// The master values as they are, with the order in which a window reads them.
class ReadOrder : public MasterDomain
{
public:
    std::optional<qint64> Value(const ParamAt &at, int number) const override
    {
        read.push_back(number);
        return MasterDomain::Value(at, number);
    }
    mutable std::vector<int> read;
};

}  // namespace

// A reply repaints the controls of the window in its fixed order, whatever changed.
TEST_F(MasterWindowsTest, ReplyRepaintsInOrder)
{
    struct Case
    {
        const char *name;
        std::function<QWidget &()> window;
        std::vector<int> order;
    };
    const Case cases[] = {
        { "MasterMid", []() -> QWidget & { return MasterMid(); },
            { 42, 43, 47, 48, 49, 50, 51, 52, 53, 57, 58, 59, 60, 62, 45, 55 } },
        { "MasterTab", []() -> QWidget & { return MasterTab(); },
            { 16, 40, 24, 26, 33, 34, 36, 30, 70, 4, 6, 8, 10, 12, 2, 29, 14, 18, 32, 21, 22, 20 } },
    };
    for (const Case &c : cases) {
        QSignalSpy blocks(&NOTIFY(), &Notify::masterMidiChanged);
        QWidget &w = open(c.window());
        ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000)) << c.name;
        received();
        ReadOrder order;
        ParamDomain::Register(711, &order);
        DumpReq_Module::ASK_MASTER_MIDI();
        const bool replied = PumpEvents::until([&] { return blocks.count() >= 2; }, 5000);
        ParamDomain::Register(711, nullptr);
        ASSERT_TRUE(replied) << c.name;
        std::vector<int> shown;
        for (int n : order.read)
            if (std::find(c.order.begin(), c.order.end(), n) != c.order.end()
                && std::find(shown.begin(), shown.end(), n) == shown.end())
                shown.push_back(n);
        EXPECT_EQ(shown, c.order) << c.name;
        w.close();
    }
}

// A master block that arrives with no window open makes none.
TEST_F(MasterWindowsTest, ReplyWithTheWindowClosedCreatesNothing)
{
    QSignalSpy midi(&NOTIFY(), &Notify::masterMidiChanged);
    QSignalSpy fx(&NOTIFY(), &Notify::masterFXChanged);
    DumpReq_Module::ASK_MASTER_MIDI();
    DumpReq_Module::ASK_MASTER_FX();
    ASSERT_TRUE(PumpEvents::until([&] { return midi.count() >= 1 && fx.count() >= 1; }, 5000));
    for (const char *name : { "MasterMid", "MasterTab", "MasterEQCOMP", "Master_AFX" })
        EXPECT_FALSE(windowExists(name)) << name;
}

// The settings panels stand on the group frame: its edge is not the plain fill, inside it is.
TEST_F(MasterWindowsTest, SettingsPanelsAreFramed)
{
    MasterMidWindow &mid = open(MasterMid());
    MasterTabWindow &tab = open(MasterTab());
    MasterEQCOMPWindow &eq = open(MasterEQCOMP());
    for (ParamPageCanvas *panel : { mid.CMN_MSTmidi(), tab.CMN_MSTtab(), eq.CMN_MSTeq(), eq.CMN_MSTcomp() }) {
        const QImage image = panel->grab().toImage();
        EXPECT_NE(image.pixel(image.width() / 2, 1) & 0xFFFFFF, 0x141618u)
            << panel->objectName().toStdString();
    }
    EXPECT_EQ(pixel(eq.CMN_MSTeqBar(), { 1, 1 }), 0x141618u);
    mid.close();
    tab.close();
    eq.close();
}
