#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "../params/FreshPageModel.h"
#include "../params/MenuPicker.h"
#include "ChainClicks.h"
#include "EditorMenuBarCheck.h"
#include "HexBytes.h"
#include "OnScreen.h"
#include "PaintsAnything.h"
#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "RepeatedReads.h"
#include "SetupEffectWindowsFixture.h"
#include "Screenshots.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "app/MessageBoxUserInterface.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/ValueCombo.h"
#include "controls/ValuePopup.h"
#include "controls/WindowMenuBar.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/setup/SetupFXFixture.h"
#include "fx/FXSelect.h"
#include "master/MasterEQCOMP.h"
#include "master/MasterWindows.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/FXParameterBlock.h"
#include "model/MIDI_codec_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/Copy_Module.h"
#include "params/DrawnControlContainer.h"
#include "params/ParControlRow.h"
#include "params/ParamDomain.h"
#include "params/ParamValuePopup.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/EditReads.h"
#include "protocol/SpoolClass.h"
#include "setup/ButtonComClass.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupEQCOMP.h"
#include "setup/SetupFXWindows.h"
#include "setup/SetupMenuHandler.h"
#include "setup/SetupWin.h"
#include "setup/Setup_AFX.h"
#include "setup/Setup_Menu_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimReceived.h"

using New_SetupModule::STP_PAR;

namespace {

constexpr char kAskFX[] = "F0 07 0F 00 0B 00 00 00 01 00 00 F7";

// The real setup controls and windows against the simulated instrument's setup FX block.
class SetupFXWindowsTest : public SetupEffectWindowsFixture
{
protected:
    void TearDown() override
    {
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
        SetupEffectWindowsFixture::TearDown();
    }
    // Opens a window and waits for the block its activation asked for.
    template <class W> W &open(W &w)
    {
        QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(PumpEvents::until([&] { return shown.count() >= 1; }, 5000));
        EXPECT_NE(TakeReceived(*sim).find(kAskFX), std::string::npos);
        return w;
    }
    static bool windowExists(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                return true;
        return false;
    }
    static void screenshot(QWidget &w, const char *name)
    {
        QDir().mkpath(ScreenshotDir());
        w.grab().save((ScreenshotDir() + QStringLiteral("/")) + QLatin1String(name));
    }
    static void wheel(QWidget *w, QPoint at, int dy)
    {
        QWheelEvent e(
            at, w->mapToGlobal(at), {}, { 0, dy }, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }

};

}  // namespace

// "MASTER" keeps both panels out of the window with "Order" and "Bypass" hidden; "SETUP" shows
// them, at once when the mode is changed.
TEST_F(SetupFXWindowsTest, EQWindowFollowsTheMode)
{
    setup->fx[190] = char(0xFF);
    setup->fx[191] = char(0xEC);
    SetupEQCOMPWindow &w = SetupEQCOMP();
    // Before any block the panels stand outside the window, where it made them.
    EXPECT_EQ(w.CMN_STPeq()->x(), -512);
    EXPECT_EQ(w.CMN_STPcomp()->x(), -512);
    open(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Setup EQ and Compressor"));
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(901, 447));
    // The drawn closing button, created "OK", captions itself "Close" as it opens.
    EXPECT_EQ(w.ExitC()->Style, 5);
    EXPECT_EQ(w.ExitC()->Caption, QStringLiteral("Close"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The mode bar is 867 x 21: its controls start 3 down, and the lowest three rows of "Mode"
    // (140, 3, 132 x 21) lie below it, where the window draws "Mode" on its own surface.
    EXPECT_EQ(w.CMN_STPeqBar()->geometry(), QRect(0, 0, 867, 21));
    ASSERT_TRUE(PumpEvents::until([&] { return !w.Surface().isNull(); }, 5000));
    EXPECT_EQ(w.SurfaceAt(), QPoint(140, 3));
    EXPECT_EQ(w.Surface().size(), QSize(132, 21));
    const QImage shown = w.grab().toImage();
    const int bar = WindowMenuBar::Height(w);
    int differing = 0;
    for (int y = 21; y <= 23; ++y)
        for (int x = 0; x < 132; ++x)
            differing += shown.pixel(140 + x, bar + y) != w.Surface().pixel(x, y - 3);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(WindowOpen<SetupEQCOMPWindow>());
    EXPECT_EQ(w.CMN_STPeq()->x(), -906);
    EXPECT_EQ(w.CMN_STPcomp()->x(), -906);
    EXPECT_FALSE(w.CMN_STPeqBar()->Control(2282)->Visible);
    EXPECT_FALSE(w.CMN_STPeqBar()->Control(2283)->Visible);
    EXPECT_TRUE(w.CMN_STPeqBar()->Control(2284)->Visible);
    EXPECT_EQ(w.CMN_STPeq()->Control(2191)->mValue, -20);

    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 2284, 1));
    EXPECT_EQ(w.CMN_STPeq()->geometry(), QRect(6, 229, 727, 200));
    EXPECT_EQ(w.CMN_STPcomp()->geometry(), QRect(6, 24, 889, 200));
    // Laid out as the master window lays out its own, wholly inside the window.
    EXPECT_EQ(w.CMN_STPeq()->geometry(), MasterEQCOMP().CMN_MSTeq()->geometry());
    EXPECT_EQ(w.CMN_STPcomp()->geometry(), MasterEQCOMP().CMN_MSTcomp()->geometry());
    for (QWidget *panel : { static_cast<QWidget *>(w.CMN_STPeq()), static_cast<QWidget *>(w.CMN_STPcomp()) })
        EXPECT_TRUE(w.rect().contains(panel->geometry()));
    EXPECT_TRUE(w.CMN_STPeqBar()->Control(2282)->Visible);
    EXPECT_TRUE(w.CMN_STPeqBar()->Control(2283)->Visible);
    screenshot(w, "SetupEQCOMP.png");
    // The mode goes out with the block, 100 ms later.
    ASSERT_TRUE(PumpEvents::until([&] { return !setup->fxWritten.isEmpty(); }, 5000));
    EXPECT_EQ(uchar(setup->fxWritten.back()[284]), 1);
    // The editor's menu bar over the contents, its keys working there.
    EXPECT_TRUE(CarriesTheEditorMenuBar(w, QSize(901, 447)));
    w.close();
    EXPECT_FALSE(WindowOpen<SetupEQCOMPWindow>());
}

// The EQ and compressor panels stand on the group skin, and each control has the skin under it
// as its background (where a master panel's control shows its own panel picture); the mode bar
// is the plain fill.
TEST_F(SetupFXWindowsTest, EQPanelsStandOnTheGroupSkin)
{
    SetupEQCOMPWindow &w = open(SetupEQCOMP());
    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 2284, 1));
    PumpEvents::settle();
    const struct
    {
        DrawnControlContainer *panel;
        ParamPageCanvas *master;
        int number;
    } panels[] = {
        { w.CMN_STPeq(), MasterEQCOMP().CMN_MSTeq(), 2195 },
        { w.CMN_STPcomp(), MasterEQCOMP().CMN_MSTcomp(), 2245 },
    };
    for (const auto &c : panels) {
        SCOPED_TRACE(c.number);
        const QImage image = c.panel->grab().toImage();
        EXPECT_NE(image.pixel(image.width() / 2, 1) & 0xFFFFFF, 0x141618u);
        const QmSVirPRGCont *control = c.panel->Control(c.number);
        const QmSVirPRGCont *twin = c.master->Control(c.number - 2000);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(twin, nullptr);
        const QPoint corner(int(control->width) - 2, 1);
        EXPECT_EQ(control->ImageQ.pixel(corner),
            image.pixel(corner + QPoint(int(control->Left), int(control->Top))));
        EXPECT_NE(control->ImageQ.pixel(corner), twin->ImageQ.pixel(corner));
    }
    const QImage bar = w.CMN_STPeqBar()->grab().toImage();
    EXPECT_EQ(bar.pixel(2, 2) & 0xFFFFFF, 0x141618u);
    w.close();
}

// An edit pending when the window closes still goes out, and blocks arriving later make no
// window.
TEST_F(SetupFXWindowsTest, ClosingKeepsThePendingSendAndMakesNoWindow)
{
    SetupEQCOMPWindow &w = open(SetupEQCOMP());
    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 2201, 12));
    w.close();
    ASSERT_TRUE(PumpEvents::until([&] { return !setup->fxWritten.isEmpty(); }, 5000));
    EXPECT_EQ(uchar(setup->fxWritten.back()[201]), 12);
    PumpEvents::settle();
    SingleWindows::Reset();
    PumpEvents::settle();
    QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(PumpEvents::until([&] { return shown.count() >= 1; }, 5000));
    EXPECT_FALSE(windowExists("SetupEQCOMP"));
    EXPECT_FALSE(windowExists("Setup_AFX"));
}

// A closed window is ended: the next use of its accessor makes a new one. The EQ window made
// after a setup of the other EQ mode came in while it was closed stands laid out afresh, its
// panels outside the window until a refresh.
TEST_F(SetupFXWindowsTest, AClosedWindowEndsAndTheNextOneIsLaidOutAfresh)
{
    STP_PAR[0][2284] = 0;
    SetupEQCOMPWindow &w = open(SetupEQCOMP());
    EXPECT_EQ(w.CMN_STPeq()->x(), -906);
    const QPointer<SetupEQCOMPWindow> first(&w);
    w.close();
    STP_PAR[0][2284] = 1;  // off line: no parameter change tells any window
    SetupEQCOMPWindow &next = SetupEQCOMP();
    EXPECT_NE(&next, first.data());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(next.CMN_STPeq()->geometry(), QRect(-512, 229, 727, 200));
    EXPECT_EQ(next.CMN_STPcomp()->geometry(), QRect(-512, 24, 889, 200));
    STP_PAR[0][2284] = 0;

    // The other windows of the family end on closing as well.
    const auto endsOnClose = [](auto accessor, const char *name) {
        SCOPED_TRACE(name);
        auto &window = accessor();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        using Window = std::remove_reference_t<decltype(window)>;
        const QPointer<Window> was(&window);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(WindowOpen<Window>());
        EXPECT_NE(&accessor(), was.data());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(was.isNull());
    };
    endsOnClose(&SetupEQCOMP, "SetupEQCOMP");
    endsOnClose(&Setup_AFX, "Setup_AFX");
    endsOnClose(&MasterEQCOMP, "MasterEQCOMP");
    endsOnClose(&Master_AFX, "Master_AFX");
    endsOnClose(&MasterTab, "MasterTab");
    endsOnClose(&MasterMid, "MasterMid");
    PumpEvents::settle();
}

// A new window holds both panels outside it (left -512) until its first refresh, which brings
// them in (left 6) for a setup of its own EQ ("SETUP") and pushes them out (left -906) for
// "MASTER"; the refresh of a window made hidden comes with the blocks as of a shown one.
TEST_F(SetupFXWindowsTest, ANewEQWindowHoldsItsPanelsOutsideUntilItsFirstRefresh)
{
    const struct
    {
        char mode;
        int left;
    } cases[] = { { 0, -906 }, { 1, 6 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.mode));
        STP_PAR[0][2284] = c.mode;
        setup->fx[284] = c.mode;
        SetupEQCOMPWindow &w = SetupEQCOMP();
        EXPECT_EQ(w.CMN_STPeq()->geometry(), QRect(-512, 229, 727, 200));
        EXPECT_EQ(w.CMN_STPcomp()->geometry(), QRect(-512, 24, 889, 200));
        QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
        DumpReq_Module::ASK_SETUP_FX(0);
        ASSERT_TRUE(PumpEvents::until([&] { return shown.count() >= 1; }, 5000));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.CMN_STPeq()->geometry(), QRect(c.left, 229, 727, 200));
        EXPECT_EQ(w.CMN_STPcomp()->geometry(), QRect(c.left, 24, 889, 200));
        EXPECT_EQ(w.CMN_STPeqBar()->Control(2282)->Visible, c.mode != 0);
        EXPECT_EQ(w.CMN_STPeqBar()->Control(2283)->Visible, c.mode != 0);
        SingleWindows::Reset();
        PumpEvents::settle();
    }
}

// An EQ edit made with no window there makes the window, hidden; the block still goes out 100 ms
// later, and its echo and every block after it refresh the hidden window.
TEST_F(SetupFXWindowsTest, AnEQEditWithNoWindowMakesItHiddenAndTheBlockStillGoesOut)
{
    SetupFXWindows::Install();
    setup->fx[284] = 1;  // "SETUP"
    QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(PumpEvents::until([&] { return shown.count() >= 1; }, 5000));
    EXPECT_FALSE(windowExists("SetupEQCOMP"));

    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 2201, 12));
    SetupEQCOMPWindow *w = ExistingWindow<SetupEQCOMPWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(WindowOpen<SetupEQCOMPWindow>());
    EXPECT_EQ(w->CMN_STPeq()->x(), -512);
    ASSERT_TRUE(PumpEvents::until([&] { return !setup->fxWritten.isEmpty(); }, 5000));
    EXPECT_EQ(uchar(setup->fxWritten.back()[201]), 12);
    ASSERT_TRUE(PumpEvents::until([&] { return w->CMN_STPeq()->x() == 6; }, 5000));
    EXPECT_EQ(w->CMN_STPcomp()->x(), 6);

    setup->fx[284] = 0;  // "MASTER" chosen at the instrument
    shown.clear();
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(PumpEvents::until([&] { return shown.count() >= 1; }, 5000));
    EXPECT_EQ(w->CMN_STPeq()->x(), -906);
    EXPECT_EQ(w->CMN_STPcomp()->x(), -906);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ExistingWindow<SetupEQCOMPWindow>(), w);
}

// The form, the values of the block, and the override hiding its chain.
TEST_F(SetupFXWindowsTest, AuxFXWindowShowsTheBlock)
{
    setup->fx[141] = 2;  // aux 2 position of channel 6: "Pre"
    setup->fx[34] = 0;
    setup->fx[35] = 96;  // aux 1 send of channel 1: 0 dB
    setup->fx[316] = 1;  // output of channel 16: "Main"
    setup->fx[173] = 2;  // aux 2 override output: "Sub"
    setup->fx[167] = 0;
    setup->fx[169] = 1;
    Setup_AFXWindow &w = open(Setup_AFX());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Setup FX"));
    EXPECT_EQ(w.size(), QSize(952, 432));
    EXPECT_EQ(w.ExitC()->geometry(), QRect(858, 410, 52, 18));
    EXPECT_EQ(w.ExitC()->Style, 5);
    EXPECT_EQ(w.ExitC()->FontSize, 11);
    EXPECT_EQ(w.ExitC()->Caption, QStringLiteral("Close"));
    EXPECT_EQ(w.ExitC()->RC, 35);
    // Fixed, with a close button and no minimise button.
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.CMN_STPfxalloc()->geometry(), QRect(4, 65, 944, 45));
    EXPECT_EQ(w.ParAux1()->geometry(), QRect(4, 144, 944, 114));
    EXPECT_EQ(w.ParAux2()->geometry(), QRect(4, 292, 944, 114));
    EXPECT_EQ(w.ParZO(15)->geometry(), QRect(900, 31, 34, 11));
    EXPECT_EQ(w.ParPA1(15)->mapTo(&w, QPoint()), QPoint(900, 238));
    EXPECT_EQ(w.ParPA2(0)->mapTo(&w, QPoint()), QPoint(15, 386));
    EXPECT_EQ(w.ParO(171)->geometry(), QRect(466, 121, 34, 11));
    EXPECT_EQ(w.ParO(173)->geometry(), QRect(466, 269, 34, 11));
    EXPECT_EQ(w.ParO(172), nullptr);
    EXPECT_EQ(New_SetupModule::STPPAR[3715]->Left, 894);
    EXPECT_EQ(New_SetupModule::STPPAR[3003]->Left, 186);
    EXPECT_TRUE(WindowOpen<Setup_AFXWindow>());

    EXPECT_EQ(w.ParPA2(5)->Value, 2);
    EXPECT_EQ(w.ParAux1()->ValueLabel[0], QStringLiteral("0 dB"));
    EXPECT_EQ(w.ParZO(15)->Value, 1);
    EXPECT_EQ(w.ParO(173)->Value, 2);
    EXPECT_FALSE(w.Buses()->Control(3162)->Visible);
    EXPECT_TRUE(w.Buses()->Control(3164)->Visible);
    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 3167, 1));
    EXPECT_TRUE(w.Buses()->Control(3162)->Visible);
    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 3167, 0));
    EXPECT_FALSE(w.Buses()->Control(3162)->Visible);
    // Column 15's frame is a 57 x 30 outline from x 889 and y 17: its right line at 945, its
    // bottom line at 46, and the background beyond them.
    const QImage page = w.Buses()->grab().toImage();
    const struct
    {
        int x, y;
        QRgb colour;
    } frame[] = {
        { 889, 17, 0x5B5B5B }, { 945, 17, 0x5B5B5B }, { 946, 17, 0x141618 }, { 945, 46, 0x5B5B5B },
        { 945, 47, 0x141618 }, { 889, 46, 0x5B5B5B }, { 900, 46, 0x5B5B5B }, { 900, 47, 0x141618 },
    };
    for (const auto &f : frame)
        EXPECT_EQ(page.pixel(f.x, f.y) & 0xFFFFFF, f.colour) << f.x << ", " << f.y;
    screenshot(w, "Setup_AFX.png");
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(WindowOpen<Setup_AFXWindow>());
}

// An override stepped by the keys shows or hides its chain on the window at once, not at some
// later full repaint: the chain's rectangle on screen shows the control, then the plain background.
TEST_F(SetupFXWindowsTest, AnOverrideSteppedByKeysShowsOrHidesItsChainOnScreen)
{
    setup->fx[167] = 0;
    Setup_AFXWindow &w = open(Setup_AFX());
    PumpEvents::settle();
    const QmSVirPRGCont *override1 = w.Buses()->Control(3167);
    const QmSVirPRGCont *chain = w.Buses()->Control(3162);
    ASSERT_FALSE(chain->Visible);
    const QRect chainRect(int(chain->Left), int(chain->Top), int(chain->width), int(chain->Height));
    const auto bare = [&] { return AllPixels(OnScreen(*w.Buses()), chainRect, 0x141618); };
    EXPECT_TRUE(bare());
    QTest::mouseMove(w.Buses(), QPoint(int(override1->Left) + 80, int(override1->Top) + 12));
    ASSERT_TRUE(New_ProgramModule::ACT_READY);
    QTest::keyClick(&w, Qt::Key_Up);
    ASSERT_EQ(STP_PAR[0][3167], 1);
    EXPECT_TRUE(chain->Visible);
    EXPECT_FALSE(bare());
    QTest::keyClick(&w, Qt::Key_Down);
    ASSERT_EQ(STP_PAR[0][3167], 0);
    EXPECT_FALSE(chain->Visible);
    EXPECT_TRUE(bare());
}

// The "Chain" controls show until a refresh of their override hides them: a first window whose
// request goes unanswered shows both and opens the selector on a click, whatever the stored
// overrides hold; a window opened later shows them as the last refresh left them.
TEST_F(SetupFXWindowsTest, ChainsShowUntilARefreshOfTheirOverrideHidesThem)
{
    sim->faults.silent = true;
    SetupMenuHandler::Install();
    STP_PAR[0][3167] = 0;
    STP_PAR[0][3169] = 0;
    Setup_AFXWindow &w = Setup_AFX();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (int chain : { 3162, 3164 })
        EXPECT_TRUE(w.Buses()->Control(chain)->Visible) << chain;
    EXPECT_EQ(ClickTheOverrideChains(*w.Buses()),
        (QList<QList<qint64>> { { 601, 0, 0, 0 }, { 602, 0, 0, 0 } }));

    // The refresh hides the chain whose override is off; the overrides then change with no
    // refresh (the window closed), and the window shown again keeps what the refresh left.
    w.UpdateAFX();
    EXPECT_FALSE(w.Buses()->Control(3162)->Visible);
    EXPECT_FALSE(w.Buses()->Control(3164)->Visible);
    w.close();
    SingleWindows::Reset();
    PumpEvents::settle();
    STP_PAR[0][3167] = 1;
    Setup_AFXWindow &again = Setup_AFX();
    EXPECT_FALSE(again.Buses()->Control(3162)->Visible);
    EXPECT_FALSE(again.Buses()->Control(3164)->Visible);
}

// While the setup's effects have not arrived (the instrument does not answer), an effect edit is
// refused in a message box over the window, and nothing is kept or sent.
TEST_F(SetupFXWindowsTest, AnEditBeforeTheEffectsArriveIsRefusedInAMessageBox)
{
    MessageBoxUserInterface boxes;
    UserInterface::install(&boxes);
    sim->faults.silent = true;
    Program_Banks_Module::VyxSET->DAT_F.clear();
    Setup_AFXWindow &w = Setup_AFX();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    PumpEvents::settle();
    fxMessages();
    QStringList shown;
    WhenModalShown<QMessageBox>([&](QMessageBox &box) {
        shown << box.text();
        box.button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(w.ParPA2(5), Qt::LeftButton, {}, QPoint(10, 5));
    PumpEvents::settle();
    UserInterface::install(nullptr);
    EXPECT_EQ(shown,
        QStringList { QStringLiteral(
            "The setup's effects have not arrived from the instrument yet: the change was not made.") });
    EXPECT_EQ(STP_PAR[0][3205], 0);
    EXPECT_EQ(w.ParPA2(5)->Value, 0);  // still "Program"
    EXPECT_TRUE(Program_Banks_Module::VyxSET->DAT_F.isEmpty());
    EXPECT_TRUE(fxMessages().isEmpty());
    w.close();
}

// The setup's effects read again and left unanswered past the reply wait: each wheel turn on an
// AUX 1 Send knob is taken, as a key is, with no word to the user; a turn that would take a knob
// past its range (-1 "PRG" turned further down) is ignored, as ever. The read given up, the turns
// the silent instrument never heard go again before the next read, so the effects that arrive
// next hold them: the levels stand where the turns left them, and the next turn and key go out,
// each one step from the level shown.
TEST_F(SetupFXWindowsTest, WheelTurnsWhileTheEffectsAreUnansweredAreTakenAndStepFromTheLevelShown)
{
    RecordingUserInterface ui;
    SpoolClass::ReplyTimeout_ms = 50;
    setup->fx[35] = 10;  // channel 1 at -86 dB
    setup->fx[36] = setup->fx[37] = char(0xFF);  // channel 2 at "PRG"
    Setup_AFXWindow &w = open(Setup_AFX());
    PumpEvents::settle();
    ParControlRow *row = w.ParAux1();
    const QPoint knob0(26, 60), knob1(26 + 59, 60);
    const auto rest = [row](QPoint at) {
        QMouseEvent move(
            QEvent::MouseMove, at, row->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(row, &move);
    };
    fxMessages();
    rest(knob0);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(fxMessages(), QStringList({ "SEG 1 INS 0 PAG 2 = 11" }));
    EXPECT_EQ(row->mValue[0], 11);

    sim->faults.silent = true;
    DumpReq_Module::ASK_SETUP_FX(0);
    QTest::qWait(120);
    wheel(row, knob0, -120);
    PumpEvents::settle();
    EXPECT_EQ(row->mValue[0], 12);
    wheel(row, knob0, 120);
    PumpEvents::settle();
    EXPECT_EQ(row->mValue[0], 11);
    rest(knob1);
    wheel(row, knob1, 120);
    PumpEvents::settle();
    EXPECT_EQ(row->mValue[1], -1);
    rest(knob0);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(STP_PAR[0][3300], 12);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    const std::string sent = TakeReceived(*sim);
    EXPECT_NE(sent.find("B0 "), std::string::npos) << sent;  // the levels went out

    Global_Module::offline = true;  // on line: the read is asked again, then given up
    const auto offLine = qScopeGuard([] { Global_Module::offline = false; });
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(PumpEvents::until([&] { return !ui.messages.isEmpty(); }, 5000));
    EXPECT_EQ(ui.messages,
        QStringList { QStringLiteral("The instrument did not answer: the setup FX block not received.") });
    ui.messages.clear();
    sim->faults.silent = false;
    QSignalSpy arrived(&NOTIFY(), &Notify::setupFXChanged);
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(PumpEvents::until([&] { return arrived.count() >= 1; }, 5000));
    EXPECT_EQ(row->mValue[0], 12);
    EXPECT_EQ(row->mValue[1], -1);
    EXPECT_EQ(uchar(setup->fx[35]), 12);
    fxMessages();
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(fxMessages(), QStringList({ "SEG 1 INS 0 PAG 2 = 13" }));
    wheel(row, knob0, -120);
    EXPECT_EQ(fxMessages(), QStringList({ "SEG 1 INS 0 PAG 2 = 14" }));
    EXPECT_EQ(row->mValue[0], 14);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    w.close();
}

// The routing controls reach the instrument: a send position, a send level, a channel output.
TEST_F(SetupFXWindowsTest, RoutingControlsSendTheirValues)
{
    Setup_AFXWindow &w = open(Setup_AFX());
    fxMessages();
    ButtonComClass *position = w.ParPA2(5);
    QTest::mouseClick(position, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(position->Value, 1);
    EXPECT_EQ(STP_PAR[0][3205], 1);
    EXPECT_EQ(hex(Program_Banks_Module::VyxSET->DAT_F.mid(140, 2)), "00 01");
    EXPECT_EQ(fxMessages(), QStringList({ "SEG 1 INS 5 PAG 5 = 1" }));

    // Knob 0 of the aux 1 row turned down from -96 dB to "PRG".
    wheel(w.ParAux1(), { 26, 60 }, 120);
    EXPECT_EQ(STP_PAR[0][3300], -1);
    EXPECT_EQ(hex(Program_Banks_Module::VyxSET->DAT_F.mid(34, 2)), "FF FF");
    EXPECT_EQ(w.ParAux1()->ValueLabel[0], QStringLiteral("PRG"));
    EXPECT_EQ(fxMessages(), QStringList({ "SEG 1 INS 0 PAG 2 = -1" }));

    // An output is sent alone, then the block is asked for, which brings it back.
    TakeReceived(*sim);
    QTest::mouseClick(w.ParZO(15), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(fxMessages(), QStringList({ "SEG 1 INS 15 PAG 6 = 1" }));
    ASSERT_TRUE(PumpEvents::until([&] { return STP_PAR[0][3715] == 1; }, 5000));
    EXPECT_EQ(w.ParZO(15)->Value, 1);
    EXPECT_NE(TakeReceived(*sim).find(kAskFX), std::string::npos);

    // The override chain output button stands for 3173.
    QTest::mouseClick(w.ParO(173), Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(STP_PAR[0][3173], 1);
    EXPECT_EQ(STP_PAR[0][3001], 0);
}

// The bus controls: strict hit test, the wheel at the last move point, hover as keyboard target.
TEST_F(SetupFXWindowsTest, BusControlsHitStrictlyAndWheelWhereThePointerWas)
{
    Setup_AFXWindow &w = open(Setup_AFX());
    DrawnControlContainer *page = w.Buses();
    EXPECT_EQ(page->ControlAt({ 531, 130 }), -1);  // the left column is not part of the control
    EXPECT_EQ(page->ControlAt({ 531 + 204, 130 }), -1);
    ASSERT_GE(page->ControlAt({ 532, 118 }), 0);
    // Before any move the wheel acts at (0, 0), where nothing is.
    wheel(page, { 600, 130 }, -120);
    EXPECT_EQ(STP_PAR[0][3174], 0);
    QTest::mouseMove(page, { 600, 130 });
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    wheel(page, { 5, 5 }, -120);
    EXPECT_EQ(STP_PAR[0][3174], 1);
    QTest::mouseMove(page, { 600, 8 });
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
}

// Hovering a send knob makes its setup control the keyboard's target; the up arrow raises it.
TEST_F(SetupFXWindowsTest, HoveredKnobTakesTheArrowKeys)
{
    Setup_AFXWindow &w = open(Setup_AFX());
    New_ProgramModule::ACT_READY = false;
    QTest::mouseMove(w.ParAux2(), { 3 * 59 + 26, 60 });
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(New_ProgramModule::QMSACT, New_SetupModule::STPPAR[3403].get());
    // The row's top line (window y 292) and left column are the window's own: no control of the
    // window is there, so the keys lose their target.
    for (const QPoint at : { QPoint(3 * 59 + 26, 0), QPoint(0, 60) }) {
        QTest::mouseMove(w.ParAux2(), at);
        EXPECT_FALSE(New_ProgramModule::ACT_READY) << at.x() << ", " << at.y();
        QTest::mouseMove(w.ParAux2(), { 3 * 59 + 26, 60 });
        EXPECT_TRUE(New_ProgramModule::ACT_READY);
    }
    // The keys work in the current zone's context; the send level is the setup's own.
    Declaration_Module::CUR_Zone = 2;
    QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);
    QTest::keyClick(&w, Qt::Key_Up);
    Declaration_Module::CUR_Zone = 0;
    EXPECT_EQ(STP_PAR[0][3403], 1);
    EXPECT_EQ(w.ParAux2()->mValue[3], 1);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.first(), (QList<QVariant> { 713, 0, 2, 3403 }));
    // A control that cannot be the target leaves the keys without one.
    New_SetupModule::STPPAR[3405]->Visible = false;
    New_ProgramModule::ACT_READY = false;
    QTest::mouseMove(w.ParAux2(), { 5 * 59 + 26, 60 });
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
    New_SetupModule::STPPAR[3405]->Visible = true;
}

// The EQ window keeps the keys and its panels take no focus: a press on a control leaves the
// focus with the window, and the arrow keys step the control the pointer last rested on.
TEST_F(SetupFXWindowsTest, EQWindowKeysGoToTheHoveredControl)
{
    SetupEQCOMPWindow &w = open(SetupEQCOMP());
    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 2284, 1));
    EXPECT_EQ(QApplication::focusWidget(), &w);
    const qint64 mode = STP_PAR[0][2284];
    const QmSVirPRGCont *outGain = w.CMN_STPeq()->Control(2195);
    const QmSVirPRGCont *gain = w.CMN_STPeq()->Control(2191);
    QTest::mouseClick(w.CMN_STPeq(), Qt::LeftButton, {},
        QPoint(int(outGain->Left + outGain->width / 2), int(outGain->Top + outGain->Height / 2)));
    EXPECT_EQ(QApplication::focusWidget(), &w);
    const qint64 before = STP_PAR[0][2191];
    const qint64 outBefore = STP_PAR[0][2195];
    QTest::mouseMove(
        w.CMN_STPeq(), QPoint(int(gain->Left + gain->width / 2), int(gain->Top + gain->Height / 2)));
    ASSERT_TRUE(New_ProgramModule::ACT_READY);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(STP_PAR[0][2191], before + 1);
    EXPECT_EQ(STP_PAR[0][2195], outBefore);
    EXPECT_EQ(STP_PAR[0][2284], mode);
    w.close();
}

// Each send column names its channel's aux chain, and the chain strip of each row opens the
// selector for that row's chain.
TEST_F(SetupFXWindowsTest, ChainStripsFollowEachChannelsAuxChains)
{
    Setup_AFXWindow &w = open(Setup_AFX());
    ParamDomain *common = ParamDomain::Find(701);
    ASSERT_TRUE(common->Change({ .channel = 2 }, 96, 5));
    ASSERT_TRUE(common->Change({ .channel = 2 }, 108, 6));
    EXPECT_EQ(w.ParAux1()->FXVal[2], 5);
    EXPECT_EQ(w.ParAux2()->FXVal[2], 6);
    // A channel whose program the editor has not read and no zone plays on names no chain.
    EXPECT_EQ(w.ParAux1()->FXVal[3], -1);

    QList<QList<qint64>> opened;
    FXSelect::ShowMe = [&](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        opened << QList<qint64> { context, channel, layer, chain };
    };
    for (ParControlRow *row : { w.ParAux1(), w.ParAux2() }) {
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(2 * 59 + 20, 18));
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(2 * 59 + 20, 18));
    }
    FXSelect::ShowMe = nullptr;
    // The selector opens on chain 0, not on the chain the strip names.
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 501, 2, 0, 0 }, { 502, 2, 0, 0 } }));
}

// A channel whose edit buffer the editor has not read names the aux chains of the stored program
// that a zone of the setup plays on it; once its program has been read, the program's own.
TEST_F(SetupFXWindowsTest, ChannelsNameTheAuxChainsOfTheProgramsTheSetupPlays)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    ASSERT_NE(store, nullptr);
    ASSERT_NE(Program_Banks_Module::VyxSET, nullptr);
    store->Program(700).CopyFrom(ObjProgramTestImages::program(2, "Played"));
    store->Program(700).Change_AUX1(41);
    store->Program(700).Change_AUX2(42);
    Program_Banks_Module::VyxSET->NoOfZones = 2;
    STP_PAR[1][3] = 5;  // the second zone plays program 700 on channel 5
    STP_PAR[1][93] = 700;
    for (int ch : { 4, 5 }) {
        VyxProgClass &buffer = *Program_Banks_Module::VyxEDIT[size_t(ch)];
        buffer.DAT_C.clear();
        buffer.CMN_E.fill(0);
    }
    Setup_AFXWindow &w = open(Setup_AFX());
    EXPECT_EQ(w.ParAux1()->FXVal[4], 41);
    EXPECT_EQ(w.ParAux2()->FXVal[4], 42);
    EXPECT_EQ(w.ParAux1()->FXVal[5], -1);
    // The program read into channel 5's edit buffer is what plays there now.
    ASSERT_TRUE(ParamDomain::Find(701)->Change({ .channel = 4 }, 96, 43));
    EXPECT_EQ(w.ParAux1()->FXVal[4], 43);
    store->Program(700).CopyFrom(QByteArray());
}

// A click on a value switches it: "Mode" shows the panels, an allocation turns off, an override
// shows its chain.
TEST_F(SetupFXWindowsTest, ClicksOnValuesSwitchThem)
{
    setup->fx[2 + 4] = 1;
    setup->fx[18 + 4] = 1;  // channel 5 allocated by the instrument: "Y"
    SetupMenuHandler::Install();
    SetupEQCOMPWindow &eq = open(SetupEQCOMP());
    QTest::mouseClick(eq.CMN_STPeqBar(), Qt::LeftButton, {}, QPoint(230, 12));
    EXPECT_EQ(STP_PAR[0][2284], 1);
    EXPECT_EQ(eq.CMN_STPeq()->x(), 6);
    const QmSVirPRGCont *inOut = eq.CMN_STPeq()->Control(2189);
    QTest::mouseClick(
        eq.CMN_STPeq(), Qt::LeftButton, {}, QPoint(int(inOut->Left) + 25, int(inOut->Top) + 24));
    EXPECT_EQ(STP_PAR[0][2189], 1);
    eq.close();

    Setup_AFXWindow &w = open(Setup_AFX());
    const QmSVirPRGCont *allocation = w.CMN_STPfxalloc()->Control(3004);
    EXPECT_EQ(STP_PAR[0][3004], 2);
    EXPECT_EQ(allocation->ValueLabel, "Y");
    QTest::mouseClick(w.CMN_STPfxalloc(), Qt::LeftButton, {},
        QPoint(int(allocation->Left) + 20, int(allocation->Top) + 24));
    EXPECT_EQ(STP_PAR[0][3004], 0);
    const QmSVirPRGCont *override1 = w.Buses()->Control(3167);
    QTest::mouseClick(
        w.Buses(), Qt::LeftButton, {}, QPoint(int(override1->Left) + 80, int(override1->Top) + 12));
    EXPECT_EQ(STP_PAR[0][3167], 1);
    EXPECT_TRUE(w.Buses()->Control(3162)->Visible);
}

// The setup window's "Setup FX" and "EQ + Comp" pages open the two windows.
TEST_F(SetupFXWindowsTest, SetupWindowButtonsOpenTheWindows)
{
    SetupFXWindows::Install();
    SetupWin().DisplayCon(8);
    EXPECT_TRUE(Setup_AFX().isVisible());
    SetupWin().DisplayCon(10);
    EXPECT_TRUE(SetupEQCOMP().isVisible());
    PumpEvents::settle();
}

// A three-state button steps 1, 2, 0; a release on its right edge line still counts, one beyond
// it does not; SetValue reports nothing. A value that names no mode draws nothing, keeps the last
// ValueLabel and stays on a click of a three-state button, which still reports it; a two-state
// button goes to 0.
TEST(ButtonComClassTest, ClicksStepTheMode)
{
    ButtonComClass b(3, 0);
    QSignalSpy changed(&b, &ButtonComClass::ChangeValue);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(34, 5));
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toLongLong(), 1);
    EXPECT_EQ(changed[1][0].toLongLong(), 2);
    EXPECT_EQ(changed[2][0].toLongLong(), 0);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(35, 5));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_FALSE(b.mDown);
    b.SetValue(2);
    EXPECT_EQ(changed.count(), 3);

    b.SetValue(5);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b.Value, 5);
    ASSERT_EQ(changed.count(), 4);
    EXPECT_EQ(changed[3][0].toLongLong(), 5);
    struct Case
    {
        qint64 typeX, value;
        const char *text;
        qint64 next;
    };
    const Case cases[] = { { 0, 0, "Main", 1 }, { 0, 2, "", 0 }, { 1, 1, "Pre", 0 }, { 2, 2, "Sub", 0 },
        { 3, 0, "Program", 1 }, { 3, 5, "", 5 }, { 2, 7, "", 7 }, { 2, -1, "", -1 } };
    for (const Case &c : cases) {
        EXPECT_EQ(ButtonComClass::ModeText(c.typeX, c.value).toStdString(), c.text) << c.typeX << c.value;
        EXPECT_EQ(ButtonComClass::NextValue(c.typeX, c.value), c.next) << c.typeX << c.value;
    }
}

// The button shows its mode's released picture ("Com...up") as it is, and nothing of its own; a
// value without a mode shows nothing and keeps the word last shown.
TEST(ButtonComClassTest, DrawsTheModesPictureAndNoTextOfItsOwn)
{
    struct Case
    {
        qint64 typeX, value;
        const char *picture, *word;
    };
    const Case cases[] = { { 0, 0, "ComMainup", "Main" }, { 0, 1, "ComSubup", "Sub" },
        { 1, 0, "ComPostup", "Post" }, { 1, 1, "ComPreup", "Pre" }, { 2, 0, "ComAutoup", "Auto" },
        { 2, 1, "ComMainup", "Main" }, { 2, 2, "ComSubup", "Sub" }, { 3, 0, "ComPrgup", "Program" },
        { 3, 1, "ComPostup", "Post" }, { 3, 2, "ComPreup", "Pre" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        ButtonComClass b(c.typeX, 0);
        b.SetValue(c.value);
        QImage shown(b.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        b.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        EXPECT_EQ(shown, SkinPictures::Get(QString::fromLatin1(c.picture)));
        EXPECT_EQ(b.ValueLabel, QLatin1String(c.word));
        b.SetValue(5);
        EXPECT_FALSE(PaintsAnything(b));
        EXPECT_EQ(b.ValueLabel, QLatin1String(c.word));
    }
}

// Every routing value of the instrument's block shows its name where it has one, and where the
// block holds a value no name is given for, the control shows an empty text, a routing button
// draws nothing and a click keeps the value; the mod override's list holds the control sources
// by group. With the editor's store empty, and full of chains named to their whole length.
TEST_F(SetupFXWindowsTest, EveryValueShowsItsNameAndEveryModeItsPicture)
{
    struct Byte
    {
        int at, value;
    };
    const Byte block[] = {
        { 2, 1 }, { 18, 1 },  // channel 1 allocated: 1 + 1, "Y"
        { 3, 1 },  // channel 2: "(Y)"
        { 5, 1 }, { 21, 2 },  // channel 4: 3, which has no text
        { 99, 0 }, { 101, 1 }, { 103, 2 }, { 105, 9 },  // aux 1 positions of channels 1-4
        { 162, 1 }, { 163, 0x2D },  // aux 1 chain 301
        { 167, 1 }, { 169, 0 },  // aux 1 override on, aux 2 off
        { 171, 2 }, { 173, 5 },  // override chain outputs: "Sub", no text
        { 174, 1 }, { 175, 200 },  // mod overrides: "Mod Wheel", no text
        { 286, 0 }, { 288, 1 }, { 290, 2 }, { 292, 7 },  // outputs of channels 1-4
    };
    for (const bool full : { false, true }) {
        SCOPED_TRACE(full ? "full store" : "empty store");
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        if (full)
            for (int id = 1; id <= 7000; ++id)
                store.FXXChain(id).CopyFrom(
                    QStringLiteral("Peer Chain %1 Hall").arg(id, 4, 10, QLatin1Char('0')).toLatin1()
                    + QByteArray(120, '\0'));
        setup->fx.fill('\0');
        for (const Byte &b : block)
            setup->fx[b.at] = char(b.value);
        SetupMenuHandler::Install();
        Setup_AFXWindow &w = open(Setup_AFX());
        PumpEvents::settle();
        w.grab();

        const struct
        {
            int number;
            const char *text;
        } fields[] = {
            { 3000, "Y" },
            { 3001, "(Y)" },
            { 3002, "N " },
            { 3003, "" },
            { 3167, "YES" },
            { 3169, "NO" },
            { 3162, full ? "301  Peer Chain 0301 Hall" : "301  " },
            { 3174, "Mod Wheel" },
            { 3175, "" },
        };
        for (const auto &f : fields) {
            SCOPED_TRACE(f.number);
            const QmSVirPRGCont *c
                = f.number < 3100 ? w.CMN_STPfxalloc()->Control(f.number) : w.Buses()->Control(f.number);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->ValueLabel, QByteArray(f.text));
        }
        // The chain of an override that is on is shown whole in its field.
        const QmSVirPRGCont *chain = w.Buses()->Control(3162);
        EXPECT_TRUE(chain->Visible);
        EXPECT_LE(chain->ValueLabEnd, chain->ValueRoom() + 0.01);

        const struct
        {
            ButtonComClass *button;
            const char *word;
        } buttons[] = {
            { w.ParZO(0), "Auto" },
            { w.ParZO(1), "Main" },
            { w.ParZO(2), "Sub" },
            { w.ParZO(3), "" },
            { w.ParPA1(0), "Program" },
            { w.ParPA1(1), "Post" },
            { w.ParPA1(2), "Pre" },
            { w.ParPA1(3), "" },
            { w.ParO(171), "Sub" },
            { w.ParO(173), "" },
        };
        for (const auto &b : buttons) {
            SCOPED_TRACE(b.word);
            EXPECT_EQ(ButtonComClass::ModeText(b.button->TypeX, b.button->Value), QLatin1String(b.word));
            // A value that names no mode draws nothing.
            EXPECT_EQ(PaintsAnything(*b.button), *b.word != 0);
        }
        // A button with no word keeps what the block holds when it is clicked.
        QTest::mouseClick(w.ParPA1(3), Qt::LeftButton, {}, QPoint(10, 5));
        EXPECT_EQ(w.ParPA1(3)->Value, 9);

        MenuPicker picker;
        picker.picks.push_back([](QMenu &) -> QAction * { return nullptr; });
        const QmSVirPRGCont *mod = w.Buses()->Control(3174);
        QTest::mouseClick(
            w.Buses(), Qt::LeftButton, {}, QPoint(int(mod->Left + mod->width) - 20, int(mod->Top) + 12));
        ASSERT_EQ(picker.shown.size(), 1u);
        const QString entries = picker.shown[0].join(QLatin1Char('|'));
        for (const char *source : { "OFF", "WHEEL/", "PEDAL/", "CONTROLLERS/", "LFO/" })
            EXPECT_TRUE(entries.contains(QLatin1String(source))) << source << " in " << entries.toStdString();
        w.close();
        // The next store is shown by a window made afresh.
        SingleWindows::Reset();
        PumpEvents::settle();
    }
}

// Until the setup's effects have arrived there is no block to write a send level into: on line
// with the block request unanswered and off line alike, an "AUX 1" send edit is refused in a
// message box and neither kept nor sent. A channel output is no part of that block: it goes out
// alone, as ever, and is kept nowhere.
TEST_F(SetupFXWindowsTest, BeforeTheEffectsArriveASendLevelIsRefusedOnBothRoadsAndAnOutputIsNot)
{
    const QString refusal = QStringLiteral(
        "The setup's effects have not arrived from the instrument yet: the change was not made.");
    RecordingUserInterface ui;
    sim->faults.silent = true;
    Program_Banks_Module::VyxSET->DAT_F.clear();
    for (const bool onLine : { true, false }) {
        SCOPED_TRACE(onLine ? "on line, the block request unanswered" : "off line");
        if (!onLine)
            MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
        Setup_AFXWindow &w = Setup_AFX();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        PumpEvents::settle();
        TakeReceived(*sim);
        ui.messages.clear();
        wheel(w.ParAux1(), { 26, 60 }, 120);  // knob 0 of the aux 1 row, channel 1
        PumpEvents::settle();
        EXPECT_EQ(ui.messages, QStringList { refusal });
        EXPECT_EQ(STP_PAR[0][3300], 0);
        EXPECT_EQ(w.ParAux1()->mValue[0], 0);  // the knob stands where the values hold it
        EXPECT_TRUE(Program_Banks_Module::VyxSET->DAT_F.isEmpty());
        EXPECT_EQ(TakeReceived(*sim), "");

        ui.messages.clear();
        QTest::mouseClick(w.ParZO(0), Qt::LeftButton, {}, QPoint(10, 5));  // "Out 1" from "Auto"
        PumpEvents::settle();
        EXPECT_FALSE(ui.messages.contains(refusal));
        EXPECT_EQ(STP_PAR[0][3700], 0);
        const std::string sent = TakeReceived(*sim);
        EXPECT_EQ(sent.find("B0 ") != std::string::npos, onLine) << sent;
        EXPECT_EQ(sent.find(kAskFX) != std::string::npos, onLine) << sent;
        w.close();
        PumpEvents::settle();
    }
}

// A value typed into a reopened EQ window while the block its return asked for is still on its way
// stays: the instrument answers that request with the block as it was before the edit and takes
// the edit after it, so the answer takes the edit again instead of turning the value back.
TEST_F(SetupFXWindowsTest, AnEditMadeWhileTheBlockIsOnItsWayOutlivesItsAnswer)
{
    SetupEQCOMPWindow &w = open(SetupEQCOMP());
    w.close();
    PumpEvents::settle();
    sim->faults.delay_ms = 300;
    QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
    SetupEQCOMPWindow &again = SetupEQCOMP();
    again.show();
    again.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    ASSERT_TRUE(ParamDomain::Find(713)->Change({}, 2237, -12));
    ASSERT_EQ(shown.count(), 0);  // the answer is still on its way
    ASSERT_TRUE(PumpEvents::until([&] { return shown.count() >= 1; }, 3000));
    PumpEvents::settle();
    EXPECT_EQ(STP_PAR[0][2237], -12);
    EXPECT_EQ(again.CMN_STPcomp()->Control(2237)->mValue, -12);
    // A later answer, to a request made after the edit, holds it of its own.
    sim->faults.delay_ms = 0;
    DumpReq_Module::ASK_SETUP_FX(0);
    ASSERT_TRUE(PumpEvents::until([&] { return shown.count() >= 2; }, 3000));
    EXPECT_EQ(STP_PAR[0][2237], -12);
    again.close();
}

// A value typed and taken with Return at once: the entry's close brings its window back to the
// front, which asks for the effects block, and an instrument that answers at once hands back the
// block without the edit before the edit has gone out. The edit outlives that answer and goes out
// all the same: the EQ and compressor with the whole block 100 ms later, the aux sends and the
// master's EQ as their own messages. A later answer holds it of its own.
TEST_F(SetupFXWindowsTest, AnEditNotSentYetOutlivesAnAnswerThatComesFirst)
{
    struct Case
    {
        const char *what;
        QWidget &(*window)();
        int domain;
        int number;
        qint64 value;
        bool master;
    };
    const Case cases[] = {
        { "setup compressor Out Gain", []() -> QWidget & { return SetupEQCOMP(); }, 713, 2237, -12, false },
        { "setup EQ Bass Gain", []() -> QWidget & { return SetupEQCOMP(); }, 713, 2193, 7, false },
        { "setup aux 1 send of channel 1", []() -> QWidget & { return Setup_AFX(); }, 713, 3300, 11, false },
        { "master compressor Out Gain", []() -> QWidget & { return MasterEQCOMP(); }, 711, 237, -12, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy setupBlocks(&NOTIFY(), &Notify::setupFXChanged);
        QSignalSpy masterBlocks(&NOTIFY(), &Notify::masterFXChanged);
        QSignalSpy &blocks = c.master ? masterBlocks : setupBlocks;
        QWidget &w = c.window();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000));
        PumpEvents::settle();
        ParamDomain &domain = *ParamDomain::Find(c.domain);
        ASSERT_NE(domain.Value({}, c.number), c.value);

        ASSERT_TRUE(domain.Change({}, c.number, c.value));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 2; }, 3000));
        EXPECT_EQ(domain.Value({}, c.number), c.value);  // the answer came first, the edit stays
        QTest::qWait(300);  // past the EQ send
        PumpEvents::settle();
        EXPECT_EQ(domain.Value({}, c.number), c.value);

        if (c.master)
            DumpReq_Module::ASK_MASTER_FX();
        else
            DumpReq_Module::ASK_SETUP_FX(0);
        ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 3; }, 3000));
        EXPECT_EQ(domain.Value({}, c.number), c.value);
        w.close();
        PumpEvents::settle();
    }
}

// One rule in every effect window, setup and master: an edit outlives the answers to the requests
// for the block that left before it, a request asked again counting as often as it leaves, and no
// other answer. The instrument answers at once (the answer to the window's activation comes after
// the edit), after one and a half reply waits (the first ask and its repeat are both answered, the
// edit made between the two answers), or not at all past the last repeat (the edit, which the
// silent instrument never heard, counts over no answer once the read is given up, and goes again
// before the next read). After that the instrument's own word is shown: a value set on its panel,
// or, after the silence, the edit it took then.
TEST_F(SetupFXWindowsTest, AnEditOutlivesExactlyTheAnswersToTheRequestsThatLeftBeforeIt)
{
    constexpr int kWait_ms = 400;
    // On line: an unanswered setup read is asked again.
    const RepeatedReads onLine(kWait_ms);
    using Instrument = RepeatedReads::Instrument;
    struct Road
    {
        const char *what;
        QWidget &(*window)();
        int domain;
        int number;
        int byte;  // of the instrument's block
        qint64 before, edit, panel;
        bool master;
    };
    const Road roads[] = {
        { "setup compressor Out Gain", []() -> QWidget & { return SetupEQCOMP(); }, 713, 2237, 237, -30, -12,
            -40, false },
        { "setup aux 1 send of channel 1", []() -> QWidget & { return Setup_AFX(); }, 713, 3300, 34, 10, 20,
            30, false },
        { "master compressor Out Gain", []() -> QWidget & { return MasterEQCOMP(); }, 711, 237, 237, -30, -12,
            -40, true },
    };
    const QByteArray askSetup = bytes(kAskFX);
    const QByteArray askMaster = bytes("F0 07 0F 00 04 00 00 00 01 00 00 F7");
    for (const Road &r : roads) {
        for (const RepeatedReads::Kind &i : RepeatedReads::kInstruments) {
            SCOPED_TRACE(std::string(r.what) + ", an instrument that " + i.what);
            QByteArray &held = r.master ? parameters->master.fx : setup->fx;
            const QByteArray &ask = r.master ? askMaster : askSetup;
            const auto asked = [&] { return int(sim->received.count(ask)); };
            QSignalSpy setupBlocks(&NOTIFY(), &Notify::setupFXChanged);
            QSignalSpy masterBlocks(&NOTIFY(), &Notify::masterFXChanged);
            QSignalSpy &blocks = r.master ? masterBlocks : setupBlocks;
            ParamDomain &domain = *ParamDomain::Find(r.domain);
            FXParameterBlock::Store(held, r.byte, r.before);
            QWidget &w = r.window();
            w.show();
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() >= 1; }, 5000));
            QTest::qWait(kWait_ms);  // every answer to the opening is in
            ASSERT_FALSE(EditReads::Waiting());
            ASSERT_EQ(domain.Value({}, r.number), r.before);

            sim->faults.delay_ms = i.kind == Instrument::Slow ? kWait_ms * 3 / 2 : 0;
            sim->faults.silent = i.kind == Instrument::Silent;
            sim->received.clear();
            const int answered = int(blocks.count());
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&w, &activate);
            if (i.kind == Instrument::Slow && !r.master) {
                // The repeat left at one reply wait; the first answer comes half a wait later.
                ASSERT_TRUE(PumpEvents::until([&] { return blocks.count() > answered; }, 5000));
                EXPECT_EQ(asked(), 2);
            }
            ASSERT_TRUE(domain.Change({}, r.number, r.edit));
            const auto askAgain = [&] {
                const int before = int(blocks.count());
                r.master ? DumpReq_Module::ASK_MASTER_FX() : DumpReq_Module::ASK_SETUP_FX(0);
                EXPECT_TRUE(PumpEvents::until([&] { return blocks.count() > before; }, 5000));
                PumpEvents::settle();
            };
            if (i.kind == Instrument::Silent) {
                if (!r.master)
                    ASSERT_TRUE(PumpEvents::until([] { return !EditReads::Waiting(); }, 10000));
                else
                    QTest::qWait(4 * kWait_ms + 100);  // as long as a read asked three times more
                EXPECT_EQ(asked(), r.master ? 1 : 4);
                EXPECT_EQ(domain.Value({}, r.number), r.edit);  // no answer came
                sim->faults.silent = false;
                askAgain();
                EXPECT_EQ(domain.Value({}, r.number), r.edit);  // sent again before the read
                QByteArray took = held;
                FXParameterBlock::Store(took, r.byte, r.edit);
                EXPECT_EQ(hex(held), hex(took));  // the instrument holds it
            } else {
                QTest::qWait(3 * kWait_ms);  // past every answer, and past the EQ send
                PumpEvents::settle();
                EXPECT_EQ(asked(), i.kind == Instrument::Slow && !r.master ? 2 : 1);
                EXPECT_EQ(domain.Value({}, r.number), r.edit);
                FXParameterBlock::Store(held, r.byte, r.panel);
                askAgain();
                EXPECT_EQ(domain.Value({}, r.number), r.panel);
            }
            if (i.kind == Instrument::Slow)
                QTest::qWait(3 * kWait_ms);  // the last ask was asked again: its late answer comes
            sim->faults.delay_ms = 0;
            sim->faults.silent = false;
            w.close();
            PumpEvents::settle();
            EditReads::Forget();
        }
    }
}

// Setup 3 is chosen while the instrument is silent, so the effects the editor holds are another
// setup's; the EQ window's request for the block is lost too. The compressor's Out Gain entry is
// opened and "-12" typed at a person's pace, a key every 150 ms, each key going where the keyboard
// is, then Return. The keys go into the entry. If the effects arrive while it is typed, the value
// is taken and goes out with the block; if they do not, it is refused with a message that stands
// once the entry has closed, so that no key typed into the entry answers it.
TEST_F(SetupFXWindowsTest, AValueTypedAtAPersonsPaceIsTakenOrRefusedWithAMessage)
{
    const QString refusal = QStringLiteral(
        "The setup's effects have not arrived from the instrument yet: the change was not made.");
    MessageBoxUserInterface boxes;
    UserInterface::install(&boxes);
    const auto uninstall = qScopeGuard([] { UserInterface::install(nullptr); });
    ParamValuePopup::Install();
    setup->fx[284] = 1;  // "SETUP": the panels stand in the window
    struct Case
    {
        const char *what;
        bool arrive;  // the effects arrive after the first key
    };
    for (const Case c :
        { Case { "the effects arrive while it is typed", true }, Case { "the effects stay away", false } }) {
        SCOPED_TRACE(c.what);
        FXParameterBlock::Store(setup->fx, 237, -49);  // Out Gain -24.5 dB
        SetupEQCOMPWindow &w = open(SetupEQCOMP());
        PumpEvents::settle();
        ASSERT_EQ(STP_PAR[0][2237], -49);
        sim->faults.silent = true;
        CommandModule::Select_Setup(3);
        ASSERT_TRUE(Program_Banks_Module::VyxSET->FXOfAnotherSetup());
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        PumpEvents::settle();
        const qsizetype written = setup->fxWritten.size();

        // The value under the Out Gain knob opens its entry.
        DrawnControlContainer *panel = w.CMN_STPcomp();
        const QmSVirPRGCont *outGain = panel->Control(2237);
        const QPoint value(int(outGain->Left + outGain->width / 2), int(outGain->Top + 70));
        QTest::mouseClick(panel, Qt::LeftButton, {}, value);
        ValuePopup &popup = ValuePopup::Cnt_POP();
        ASSERT_TRUE(PumpEvents::until([&] { return popup.isActiveWindow(); }, 5000));

        QStringList shownWhileTyping, shownAfter;
        bool typed = false;
        // Every box shown while this case runs is read and answered; the watch ends with the case,
        // so a box of a later test finds none of it.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            (typed ? shownAfter : shownWhileTyping) << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        watch.start(1);
        // Each key goes to the widget that has the keyboard when it is struck; Return 400 ms after
        // the last digit.
        const Qt::Key keys[] = { Qt::Key_Minus, Qt::Key_1, Qt::Key_2, Qt::Key_Return };
        std::function<void(int)> strike = [&](int k) {
            if (k + 1 < int(std::size(keys)))
                QTimer::singleShot(k + 2 == int(std::size(keys)) ? 400 : 150, [&, k] { strike(k + 1); });
            QWidget *target
                = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
            if (target)
                QTest::keyClick(target, keys[k]);
            if (k == 0 && c.arrive) {
                sim->faults.silent = false;
                DumpReq_Module::ASK_SETUP_FX(0);
            }
            if (k + 1 == int(std::size(keys)))
                typed = true;
        };
        strike(0);
        ASSERT_TRUE(PumpEvents::until([&] { return typed; }, 10000));
        QTest::qWait(400);  // the entry's window back at the front, the block sent
        PumpEvents::settle();
        EXPECT_FALSE(popup.isVisible());
        EXPECT_EQ(shownWhileTyping, QStringList {});
        if (c.arrive) {
            EXPECT_EQ(shownAfter, QStringList {});
            EXPECT_EQ(
                ParamDomain::Find(713)->ValueText({}, 2237, STP_PAR[0][2237]), QStringLiteral("-12.5 dB"));
            // Each key that names a value sends the block 100 ms later: the last carries it.
            EXPECT_GT(setup->fxWritten.size(), written);
            if (!setup->fxWritten.isEmpty())
                EXPECT_EQ(qint8(setup->fxWritten.back()[237]), STP_PAR[0][2237]);
        } else {
            EXPECT_EQ(shownAfter, QStringList { refusal });
            EXPECT_EQ(STP_PAR[0][2237], -49);
            EXPECT_EQ(setup->fxWritten.size(), written);
        }
        sim->faults.silent = false;
        w.close();
        PumpEvents::settle();
        QTest::qWait(200);
    }
}

// The EQ menu's paste sends the whole block at once: it is kept over the answer to a request that
// left before it, which the instrument made from the block it held before; the answer to a request
// that left after it, when the compressor has been turned at the panel, shows the panel's value.
TEST_F(SetupFXWindowsTest, APastedEQOutlivesTheAnswersToTheRequestsThatLeftBeforeIt)
{
    constexpr qint64 kBefore = -30, kPasted = -12, kPanel = -40;  // compressor Out Gain (byte 237)
    const struct
    {
        const char *what;
        QWidget &(*window)();
        int domain;
        int number;
        bool master;
    } roads[] = {
        { "setup", []() -> QWidget & { return SetupEQCOMP(); }, 713, 2237, false },
        { "master", []() -> QWidget & { return MasterEQCOMP(); }, 711, 237, true },
    };
    const auto outGain = [](const QByteArray &block) { return block.mid(236, 2); };
    const auto holding = [](qint64 value) {
        QByteArray block(500, '\0');
        FXParameterBlock::Store(block, 237, value);
        return block.mid(236, 2);
    };
    for (const auto &r : roads) {
        SCOPED_TRACE(r.what);
        QByteArray &held = r.master ? parameters->master.fx : setup->fx;
        FXParameterBlock::Store(held, 237, kBefore);
        ParamDomain &domain = *ParamDomain::Find(r.domain);
        QList<qint64> shown;
        const auto record = [&] { shown << *domain.Value({}, r.number); };
        const QMetaObject::Connection blocks = r.master
            ? QObject::connect(&NOTIFY(), &Notify::masterFXChanged, record)
            : QObject::connect(&NOTIFY(), &Notify::setupFXChanged, record);
        const auto disconnect = qScopeGuard([blocks] { QObject::disconnect(blocks); });
        QWidget &w = r.window();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_TRUE(PumpEvents::until([&] { return !shown.isEmpty(); }, 5000));
        PumpEvents::settle();
        ASSERT_EQ(domain.Value({}, r.number), kBefore);
        // The clipboard holds an EQ copied with Out Gain -6 dB.
        QByteArray copied
            = MIDI_codec_Module::Data_Unpack(r.master ? Vyx_Program_Setup_Module::VyxMASTER()->PackFX()
                                                      : Program_Banks_Module::VyxSET->PackFX());
        FXParameterBlock::Store(copied, 237, kPasted);
        Copy_Module::Copy_SetEQ = MIDI_codec_Module::Data_Pack(copied);

        sim->faults.delay_ms = 300;
        const auto ask
            = [&] { r.master ? DumpReq_Module::ASK_MASTER_FX() : DumpReq_Module::ASK_SETUP_FX(0); };
        ask();
        Setup_Menu_Module::HandlerPopUpEQ(r.master ? "mfx" : "sfx", Setup_Menu_Module::kEQPaste);
        ASSERT_TRUE(PumpEvents::until([&] { return outGain(held) == holding(kPasted); }, 2000));
        EXPECT_EQ(domain.Value({}, r.number), kPasted);
        FXParameterBlock::Store(held, 237, kPanel);
        shown.clear();
        ask();
        ASSERT_TRUE(PumpEvents::until([&] { return shown.contains(kPanel); }, 3000));
        PumpEvents::settle();
        EXPECT_FALSE(shown.contains(kBefore)) << "the paste was turned back";
        EXPECT_EQ(shown.back(), kPanel);
        EXPECT_EQ(domain.Value({}, r.number), kPanel);
        sim->faults.delay_ms = 0;
        w.close();
        PumpEvents::settle();
    }
    Copy_Module::Copy_SetEQ.clear();
}
