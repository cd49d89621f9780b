#include <functional>
#include <gtest/gtest.h>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QTimer>

#include "../params/FreshPageModel.h"
#include "FrameOutline.h"
#include "PumpEvents.h"
#include "StoreFill.h"
#include "ZonePageShown.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WindowMenuBar.h"
#include "controls/ZoneSummaryClass.h"
#include "core/model/ObjSetupTestImages.h"
#include "core/protocol/EditProtocolFixture.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Model_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "objects/EditorCommands.h"
#include "params/JustCont.h"
#include "params/ParamDomain.h"
#include "params/ParameterANY.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/Vyx_Labels_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Master_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/KeyTrigW.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupDrumPadCon.h"
#include "setup/SetupKnobsPage.h"
#include "setup/SetupMenuHandler.h"
#include "setup/SetupMenus.h"
#include "setup/SetupView.h"
#include "setup/SetupWin.h"
#include "setup/SetupZoneUnpack.h"
#include "setup/Setup_LE_Module.h"
#include "setup/Setup_Menu_Module.h"
#include "setup/Setup_Module.h"
#include "setup/WinCopyZoneHook.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimReceived.h"
#include "sim/SimSetup.h"

namespace {

constexpr char kAskBase[] = "F0 07 0F 00 0B 00 00 00 00 00 00 F7";
constexpr char kAskZone0[] = "F0 07 0F 00 0B 00 00 00 02 00 00 F7";
constexpr char kAskSummary[] = "F0 07 0F 00 0B 00 00 00 03 00 00 F7";
constexpr char kAskMasterMidi[] = "F0 07 0F 00 04 00 00 00 00 00 00 F7";

void screenshot(QWidget &w, const char *name)
{
    if (const QByteArray dir = qgetenv("VYX_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + ".png");
    }
}

// The setup window against the simulated instrument holding a setup of three zones.
class SetupWinTest : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Declaration_Module::CUR_Zone = 0;
        Declaration_Module::CUR_SetNo = 1;
        for (auto &row : New_SetupModule::STP_PAR)
            row.fill(0);
        Copy_Module::Reset();
        SetupMenuHandler::Install();
        CommandModule::InstallEditorRequests();
        sim = std::make_unique<SimInstrument>(*vyx);
        setup = std::make_unique<SimSetup>(*sim);
        setup->name = "Stack";
        for (int z = 0; z < 3; ++z)
            setup->zones[size_t(z)] = SimSetup::Zone(z + 1, 36, 96, 129);
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        setup.reset();
        sim.reset();
        EditProtocolFixture::TearDown();
    }

    SetupWindow &open()
    {
        MenuCommands::Table();
        for (const MenuCommands::Command &c : MenuCommands::Table())
            if (QByteArray(c.itemName) == "SETUPEDITZones")
                c.action();
        SetupWindow *w = SetupWinIfOpen();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return *w;
    }
    std::string received()
    {
        PumpEvents::settle();
        return TakeReceived(*sim);
    }
    // Makes another window the active one, then the setup window again.
    void leaveAndReturn(SetupWindow &w)
    {
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The pop-up menus choose the entry with this caption (none: dismissed).
    void choose(const QString &caption)
    {
        PopupMenu::Runner = [caption](QMenu &menu, const QPoint &) -> QAction * {
            std::function<QAction *(QMenu &)> find = [&](QMenu &m) -> QAction * {
                for (QAction *a : m.actions()) {
                    if (a->menu())
                        if (QAction *inner = find(*a->menu()))
                            return inner;
                    if (a->text() == caption)
                        return a;
                }
                return nullptr;
            };
            return find(menu);
        };
    }

    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimSetup> setup;
    QWidget other;
};

}  // namespace

// A zone removed while the window was closed keeps its first activation from asking for the
// setup base and the zone; the activation clears the flag, so the next one asks again.
TEST_F(SetupWinTest, AZoneRemovalKeepsTheNextOpeningFromAsking)
{
    Declaration_Module::SetupWin_NoDump = true;
    SetupWindow &w = open();
    const std::string first = received();
    EXPECT_EQ(first.find(kAskBase), std::string::npos) << first;
    EXPECT_FALSE(Declaration_Module::SetupWin_NoDump);
    leaveAndReturn(w);
    EXPECT_EQ(received(), std::string(kAskSummary) + " | " + kAskBase + " | " + kAskZone0);
    w.close();
    PumpEvents::settle();
}

// Mode > SETUP EDIT > Zones opens the window; coming to the front asks for the base and the
// current zone, whose replies fill the display and the zone buttons; leaving asks for the summary.
TEST_F(SetupWinTest, ActivationAsksForBaseAndZoneAndLeavingForTheSummary)
{
    SetupWindow &w = open();
    EXPECT_EQ(w.windowTitle(), "Setup");
    EXPECT_TRUE(WindowOpen<SetupWindow>());
    EXPECT_EQ(Vyx_MIDI_Module::Accept_Note, 2);
    EXPECT_EQ(received(), std::string(kAskBase) + " | " + kAskZone0);
    EXPECT_EQ(w.LCD()->Caption[0], "0001   Stack");
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(w.ButZ(i)->isVisible(), i < 3) << i;
    EXPECT_TRUE(w.ButZ(0)->mValue);

    leaveAndReturn(w);
    EXPECT_EQ(received(), std::string(kAskSummary) + " | " + kAskBase + " | " + kAskZone0);

    w.NoDump = true;
    leaveAndReturn(w);
    EXPECT_EQ(received(), std::string(kAskSummary));
    EXPECT_FALSE(w.NoDump);
    leaveAndReturn(w);
    EXPECT_EQ(received(), std::string(kAskSummary) + " | " + kAskBase + " | " + kAskZone0);
    screenshot(w, "SetupWin");

    w.close();
    PumpEvents::settle();
    EXPECT_FALSE(WindowOpen<SetupWindow>());
    EXPECT_EQ(Vyx_MIDI_Module::Accept_Note, 0);
    EXPECT_EQ(SetupWinIfOpen(), nullptr);
}

// The zone selector is reached by the tab key and shows a focus ring while it has the focus.
TEST_F(SetupWinTest, TheZoneSelectorTakesTheFocusByTab)
{
    SetupWindow &w = open();
    received();
    JustCont *zones = w.SwZones();
    EXPECT_EQ(zones->focusPolicy(), Qt::TabFocus);
    EXPECT_TRUE(zones->FocusRing);
    zones->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(zones->hasFocus());
}

// A zone button makes its zone current: the buttons, the selector and the shown page follow.
TEST_F(SetupWinTest, ZoneButtonsSelectTheZone)
{
    SetupWindow &w = open();
    received();
    w.DisplayCon(SetupWindow::kCommon);
    QTest::mouseClick(w.ButZ(2), Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(Declaration_Module::CUR_Zone, 2);
    EXPECT_TRUE(w.ButZ(2)->mValue);
    EXPECT_FALSE(w.ButZ(0)->mValue);
    EXPECT_EQ(w.SwZones()->mValue, 2);
    EXPECT_EQ(w.ZonePanel()->second(), 2);
    // The common page notes the zone; its controls stay on the setup-wide row, zone 0.
    EXPECT_EQ(w.SetupCommon->ZIndex, 2);
    EXPECT_EQ(w.SetupCommon->second(), 0);
}

// Pages are made once and kept; showing the page already shown neither refreshes nor moves it.
TEST_F(SetupWinTest, PageSwitchingShowsOnePageAndLeavesAShownPageAlone)
{
    SetupWindow &w = open();
    received();
    QTest::mouseClick(w.Butt(SetupWindow::kCommon), Qt::LeftButton, {}, QPoint(10, 9));
    ASSERT_NE(w.SetupCommon, nullptr);
    EXPECT_TRUE(w.SetupCommonON);
    EXPECT_EQ(w.SetupCommon->geometry(), QRect(110, 250, 786, 400));
    EXPECT_EQ(received(), std::string(kAskMasterMidi));
    screenshot(w, "SetupWin_Common");

    QmSVirPRGCont *tempo = w.SetupCommon->At(0);
    ASSERT_NE(tempo, nullptr);
    const QByteArray shown = tempo->ValueLabel;
    New_SetupModule::STP_PAR[0][size_t(tempo->xIndex)] += 1;  // changed behind the page's back
    w.DisplayCon(SetupWindow::kCommon);
    EXPECT_EQ(tempo->ValueLabel, shown);
    EXPECT_EQ(received(), "");

    QTest::mouseClick(w.Butt(SetupWindow::kControls), Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_FALSE(w.SetupCommonON);
    EXPECT_FALSE(w.SetupCommon->isVisible());
    EXPECT_TRUE(w.SetupControlsON);
    screenshot(w, "SetupWin_Controls");
    SetupCommonCon *common = w.SetupCommon;
    w.DisplayCon(SetupWindow::kCommon);
    EXPECT_EQ(w.SetupCommon, common);
    EXPECT_EQ(received(), std::string(kAskMasterMidi));

    struct Page
    {
        qint64 code;
        const char *shot;
    };
    for (const Page &p :
        { Page { SetupWindow::kSliders, "SetupWin_Sliders" }, { SetupWindow::kSwitches, "SetupWin_Switches" },
            { SetupWindow::kProgramSwitches, "SetupWin_ProgramSwitches" },
            { SetupWindow::kArp, "SetupWin_Arp" }, { SetupWindow::kRiff, "SetupWin_Riff" },
            { SetupWindow::kKnobs, "SetupWin_Knobs" }, { SetupWindow::kDrumPads, "SetupWin_DrumPads" } }) {
        w.DisplayCon(p.code);
        ASSERT_NE(w.ShownPage(), nullptr) << p.code;
        EXPECT_TRUE(w.ShownPage()->isVisible());
        screenshot(w, p.shot);
    }
    // A code without a page of its own leaves the page area empty.
    w.DisplayCon(5);
    EXPECT_EQ(w.ShownPage(), nullptr);
}

// Each page takes its place when shown and is parked, invisible, at its own left above the window
// when another page is shown.
TEST_F(SetupWinTest, PagesAreShownAndParkedAtTheirOwnPlaces)
{
    SetupWindow &w = open();
    struct Case
    {
        qint64 code;
        QRect shown;
        int parkedLeft;
    };
    const Case cases[] = {
        { SetupWindow::kCommon, QRect(110, 250, 786, 400), 80 },
        { SetupWindow::kControls, QRect(110, 250, 786, 420), 10 },
        { SetupWindow::kSliders, QRect(110, 250, 786, 420), 20 },
        { SetupWindow::kProgramSwitches, QRect(110, 250, 855, 420), 50 },
        { SetupWindow::kSwitches, QRect(110, 250, 835, 420), 50 },
        { SetupWindow::kArp, QRect(110, 250, 786, 420), 50 },
        { SetupWindow::kRiff, QRect(110, 250, 786, 420), 70 },
        { SetupWindow::kKnobs, QRect(110, 250, 835, 420), 50 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        w.DisplayCon(c.code);
        QWidget *page = w.ShownPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->geometry(), c.shown);
        w.DisplayCon(c.code == SetupWindow::kCommon ? SetupWindow::kControls : SetupWindow::kCommon);
        EXPECT_FALSE(page->isVisible());
        EXPECT_EQ(page->geometry(), QRect(c.parkedLeft, -1001, 20, 10));
    }
}

// The page buttons down the left side; the drum pads' is made hidden and stays so, and no button
// shows the knobs page (22) or opens the master FX window (9): those are reached through
// DisplayCon alone.
TEST_F(SetupWinTest, PageButtonsLeaveTheKnobsDrumPadsAndMasterFXToDisplayCon)
{
    SetupWindow &w = open();
    struct Row
    {
        qint64 code;
        const char *caption;
        int top;
        bool shown;
    };
    const Row rows[] = {
        { 0, "Common", 60, true },
        { 1, "Controls", 84, true },
        { 2, "Sliders", 108, true },
        { 4, "Switches", 132, true },
        { 3, "Program SW ", 156, true },
        { 7, "Riff", 180, true },
        { 8, "Setup FX", 204, true },
        { 10, "EQ + Comp", 228, true },
        { 20, "Drum Pads", 252, false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.caption);
        Button_Class *b = w.Butt(int(r.code));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Caption, QString::fromLatin1(r.caption));
        EXPECT_EQ(b->geometry(), QRect(7, r.top, 88, 18));
        EXPECT_EQ(b->isVisible(), r.shown);
    }
    EXPECT_EQ(w.Butt(SetupWindow::kKnobs), nullptr);
    EXPECT_EQ(w.Butt(SetupWindow::kMasterFX), nullptr);
    QStringList pageButtons;
    for (const Button_Class *b : WindowMenuBar::Contents(w).findChildren<Button_Class *>(Qt::FindDirectChildrenOnly))
        if (b->objectName().startsWith(QLatin1String("Butt"))
            && !b->objectName().startsWith(QLatin1String("ButtM")))
            pageButtons << b->objectName();
    pageButtons.sort();
    EXPECT_EQ(pageButtons,
        (QStringList { "Butt0", "Butt1", "Butt10", "Butt2", "Butt20", "Butt3", "Butt4", "Butt7", "Butt8" }));

    // A setup's zones arriving and the pages switching show no hidden button.
    leaveAndReturn(w);
    w.DisplayCon(SetupWindow::kDrumPads);
    w.DisplayCon(SetupWindow::kKnobs);
    EXPECT_FALSE(w.Butt(SetupWindow::kDrumPads)->isVisible());
    EXPECT_TRUE(w.SetupKnobsON);
}

// The knobs page shows one bank at a time; the bank stays chosen while the page is hidden.
TEST_F(SetupWinTest, KnobsBanks)
{
    SetupWindow &w = open();
    w.DisplayCon(SetupWindow::kKnobs);
    ASSERT_NE(w.SetupKnobs, nullptr);
    QTest::mouseClick(w.SetupKnobs->Butt(2), Qt::LeftButton, {}, QPoint(10, 9));
    EXPECT_EQ(w.SetupKnobs->KnbGr(), 2);
    EXPECT_TRUE(w.SetupKnobs->Bank(2)->isVisible());
    EXPECT_NE(w.SetupKnobs->Bank(2)->Control(601), nullptr);
    w.DisplayCon(SetupWindow::kCommon);
    w.DisplayCon(SetupWindow::kKnobs);
    EXPECT_EQ(w.SetupKnobs->KnbGr(), 2);
    EXPECT_EQ(
        w.SetupKnobs->Bank(2)->ControlAt(QPoint(64, 67)), w.SetupKnobs->Bank(2)->ControlAt(QPoint(100, 80)));
    EXPECT_EQ(w.SetupKnobs->Bank(2)->ControlAt(QPoint(63, 70)), -1);
}

// The pads hit strictly: the point between two chord keys hits neither; a mode chosen on a pad
// rebuilds its fields and goes to the instrument.
TEST_F(SetupWinTest, DrumPadsHitStrictlyAndFollowTheirMode)
{
    SetupWindow &w = open();
    w.DisplayCon(SetupWindow::kDrumPads);
    SetupDrumPadCon *pads = w.SetupDrumPads;
    ASSERT_NE(pads, nullptr);
    EXPECT_EQ(pads->geometry(), QRect(140, 250, 940, 420));
    // Put away by another page, the pads are parked out of sight; shown again, back in place.
    w.DisplayCon(SetupWindow::kCommon);
    EXPECT_FALSE(pads->isVisible());
    EXPECT_EQ(pads->geometry(), QRect(0, -20001, 20, 10));
    w.DisplayCon(SetupWindow::kDrumPads);
    EXPECT_TRUE(pads->isVisible());
    EXPECT_EQ(pads->geometry(), QRect(140, 250, 940, 420));
    received();

    New_SetupModule::STP_PAR[0][4000] = Setup_LE_Module::kChord;
    pads->UpdateDP();
    const int row2 = 34 + 10;
    EXPECT_EQ(pads->FindControl(250, row2), -1);
    EXPECT_EQ(pads->FindControl(249, row2), 4003);
    EXPECT_EQ(pads->FindControl(251, row2), 4004);
    EXPECT_EQ(pads->FindControl(130, row2), -1);  // on the left edge

    // The wheel steps the field under the point where it turns, whatever the pointer last moved
    // over; over no field it steps nothing.
    const auto preferences = Win_Manage_Module::Pref_Control;
    Win_Manage_Module::Pref_Control[0] = 1;  // one step per notch
    QMouseEvent away(QEvent::MouseMove, QPointF(20, 300), pads->mapToGlobal(QPointF(20, 300)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pads, &away);
    auto turn = [pads](QPoint at) {
        QWheelEvent e(QPointF(at), QPointF(pads->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pads, &e);
    };
    const qint64 key = New_SetupModule::STP_PAR[0][4003];
    const qint64 second = New_SetupModule::STP_PAR[0][4004];
    turn(QPoint(200, row2));
    EXPECT_EQ(std::abs(New_SetupModule::STP_PAR[0][4003] - key), 1);
    const qint64 stepped = New_SetupModule::STP_PAR[0][4003];
    turn(QPoint(250, row2));  // between the two key numbers
    EXPECT_EQ(New_SetupModule::STP_PAR[0][4003], stepped);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][4004], second);
    Win_Manage_Module::Pref_Control = preferences;

    // Pad 2's mode selector offers the modes; "Switch" makes it a switch pad.
    takeParameters();
    choose("Switch");
    QTest::mouseClick(pads, Qt::LeftButton, {}, QPoint(95, 49 * 2 + 34 + 10));
    PumpEvents::settle();
    EXPECT_EQ(New_SetupModule::STP_PAR[0][4040], 3);
    EXPECT_EQ(takeParameters(), QStringList { "0 5 0 7 2 0 3" });
    EXPECT_TRUE(pads->Control(4052)->Visible);  // "Destin. Type"
    EXPECT_EQ(pads->Control(4044)->caption, "ON Control");
    EXPECT_FALSE(pads->Control(4045)->Visible);
    screenshot(w, "SetupWin_DrumPads_Switch");
}

// The key-trigger window stores and sends a destination; "OFF" is -1 (63, 127 on CC118/119).
TEST_F(SetupWinTest, KeyTriggerDestinationGoesOut)
{
    KeyTrigWindow &k = KeyTrigW();
    k.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&k));
    New_SetupModule::STP_PAR[0][5060] = 64;
    New_SetupModule::STP_PAR[0][5260] = 90;
    emit k.GridKT()->ValueChanged(61, 0);
    EXPECT_EQ(k.CurRow, 60);
    EXPECT_EQ(k.ParVal()->Caption, "C4");
    EXPECT_EQ(k.ParKTD()->mValue, 64);
    EXPECT_EQ(k.ParVal()->mValue, 90);
    received();
    takeControllerRuns();

    choose("OFF");
    emit k.ParKTD()->ShowMenu();
    EXPECT_EQ(New_SetupModule::STP_PAR[0][5060], -1);
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig[size_t(Declaration_Module::CUR_Zone)][60]);
    const QList<QByteArray> sent = vyx->takeReceived();
    QList<QByteArray> valuePair;
    for (const QByteArray &m : sent)
        if (m.size() == 3 && (uchar(m[1]) == 118 || uchar(m[1]) == 119))
            valuePair << m;
    ASSERT_EQ(valuePair.size(), 2);
    EXPECT_EQ(uchar(valuePair[0][2]), 63);
    EXPECT_EQ(uchar(valuePair[1][2]), 127);
    EXPECT_EQ(ParameterReader().read(sent), QStringList { "0 5 0 8 60 0 -1" });

    // "Shift Key Num+Vel" (178) lies beyond the box's -1..177: nothing stored, nothing sent.
    choose("Shift Key Num+Vel");
    emit k.ParKTD()->ShowMenu();
    EXPECT_EQ(New_SetupModule::STP_PAR[0][5060], -1);
    EXPECT_EQ(k.ParKTD()->mValue, -1);
    EXPECT_FALSE(New_SetupModule::Stp_Key_Trig[size_t(Declaration_Module::CUR_Zone)][60]);
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
    screenshot(k, "KeyTrigW");
    QPointer<KeyTrigWindow> window(&k);
    QTest::mouseClick(k.ExitC(), Qt::LeftButton, {}, QPoint(20, 9));
    PumpEvents::settle();
    EXPECT_TRUE(window.isNull());
}

// Keys the key-trigger window's fields leave reach the editor's key handling through the window's
// page: a letter plays the piano, Escape closes the window.
TEST_F(SetupWinTest, KeyTriggerWindowHandsOnTheKeysItsFieldsLeave)
{
    KeyTrigWindow &k = KeyTrigW();
    k.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&k));
    const qint64 played = Key_Piano_Module::KeysPlayed;
    QTest::keyClick(k.ParVal(), Qt::Key_A);
    QTest::keyClick(k.ParKTD(), Qt::Key_S);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 2);
    EXPECT_NE(k.ParVal()->parentWidget(), &k);  // the fields stand on the page, not the window
    QPointer<KeyTrigWindow> window(&k);
    QTest::keyClick(k.ParKTD(), Qt::Key_Escape);
    PumpEvents::settle();
    EXPECT_TRUE(window.isNull());
}

// Import Zone on a full setup: one message, nothing appended, no window; the setup counts as changed.
TEST_F(SetupWinTest, ImportZoneOnAFullSetupIsRefused)
{
    VyxSetupClass &buffer = *Program_Banks_Module::VyxSET;
    buffer.NoOfZones = 16;
    struct Window : WinCopyZoneHook::ZoneImportView
    {
        void ShowMe(const QString &, qint64, qint64) override { ++opened; }
        ~Window() override { ViewRegistry::Withdraw<WinCopyZoneHook::ZoneImportView>(*this); }
        int opened = 0;
    } window;
    ViewRegistry::Register<WinCopyZoneHook::ZoneImportView>(window);
    const int &opened = window.opened;
    Declaration_Module::SetupHasChanged = false;
    choose("Import Zone");
    Setup_Menu_Module::PopUpEdit(0, 0, 0);
    EXPECT_EQ(ui.messages, QStringList { "Cannot insert more zones!" });
    EXPECT_EQ(buffer.NoOfZones, 16);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Declaration_Module::SetupHasChanged);
    EXPECT_TRUE(takeSysex().isEmpty());

    // The disabled "Paste" of an empty clipboard is no command.
    Declaration_Module::SetupHasChanged = false;
    choose("Paste");
    Setup_Menu_Module::PopUpEdit(0, 0, 0);
    EXPECT_FALSE(Declaration_Module::SetupHasChanged);
}

// Paste lands on the zone it was given, with that zone's channel; a clipboard without zone data
// pastes nothing, and only the insertion of such data is refused with a message.
TEST_F(SetupWinTest, PasteLandsOnTheGivenZone)
{
    VyxSetupClass &buffer = *Program_Banks_Module::VyxSET;
    buffer.NoOfZones = 3;
    New_SetupModule::STP_PAR[2][3] = 9;
    Copy_Module::Copy_Zone_Fun("Zone 1", SimSetup::Zone(1, 0, 127, 5));
    Declaration_Module::CUR_Zone = 0;
    Setup_Menu_Module::HandlerPopUpEdit(2, Setup_Menu_Module::kEditPaste);
    ASSERT_EQ(buffer.DAT_Z[2].size(), 1216);
    EXPECT_EQ(buffer.DAT_Z[2][3], 9);
    EXPECT_TRUE(buffer.DAT_Z[0].isEmpty());
    const QList<QByteArray> sysex = takeSysex();
    ASSERT_EQ(sysex.size(), 1);
    EXPECT_EQ(uchar(sysex[0][9]), 2);  // zone 2

    Copy_Module::Copy_Zone = Copy_Module::ClipText("Zone 1", QByteArray(30, 'x'));
    Setup_Menu_Module::HandlerPopUpEdit(2, Setup_Menu_Module::kEditPaste);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(takeSysex().isEmpty());
    Setup_Menu_Module::HandlerPopUpEdit(2, Setup_Menu_Module::kEditPasteAdd);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(buffer.NoOfZones, 3);
}

// EQ menu: each window copies its own block; a paste onto a block not yet received is refused.
TEST_F(SetupWinTest, EQCopyTakesTheWindowsOwnBlock)
{
    QByteArray setupFX(319, '\x01'), masterFX(319, '\x02');
    Program_Banks_Module::VyxSET->DAT_F = setupFX;
    ASSERT_NE(Vyx_Program_Setup_Module::VyxMASTER(), nullptr);
    Vyx_Program_Setup_Module::VyxMASTER()->DAT_F = masterFX;
    Setup_Menu_Module::HandlerPopUpEQ("mfx", Setup_Menu_Module::kEQCopy);
    EXPECT_EQ(Copy_Module::Copy_SetEQ, Vyx_Program_Setup_Module::VyxMASTER()->PackFX());
    Setup_Menu_Module::HandlerPopUpEQ("sfx", Setup_Menu_Module::kEQCopy);
    EXPECT_EQ(Copy_Module::Copy_SetEQ, Program_Banks_Module::VyxSET->PackFX());

    Vyx_Program_Setup_Module::VyxMASTER()->DAT_F = QByteArray(100, '\x02');
    Setup_Menu_Module::HandlerPopUpEQ("mfx", Setup_Menu_Module::kEQPaste);
    EXPECT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(takeSysex().isEmpty());
    Setup_Menu_Module::HandlerPopUpEQ("sfx", Setup_Menu_Module::kEQPaste);
    EXPECT_EQ(takeSysex().size(), 1);
}

// A strip shows program 129 as bank 1, number 001, ID 0129, and lights key 60 alone at x 125.
TEST(ZoneSummaryStrip, ShowsTheZoneItIsGiven)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_Program_Setup_Module::VyxOBJ()->Program(129).DATA
        = QByteArray("Grand Piano").leftJustified(200, '\0');
    QWidget host;
    host.resize(720, 40);
    auto *strip = new ZoneSummaryClass(8, &host);
    strip->setGeometry(0, 0, 700, 20);
    strip->show();
    host.show();
    strip->SetZone({ 129 / 256, 129 % 256, 60, 60, 3 });
    const QStringList t = strip->texts();
    ASSERT_EQ(t.size(), 8);
    EXPECT_EQ(t[0], "9.");
    EXPECT_EQ(t[1], Program_Banks_Module::BankNameSM(1) + ": 001");
    EXPECT_EQ(t[2], "0129");
    EXPECT_EQ(t[3], "Grand Piano");
    EXPECT_EQ(t[5], "Chn: 3");
    EXPECT_EQ(t[6], "C4");
    EXPECT_EQ(t[7], "C4");
    // The key names follow the note-name rule past 0-127 as well: 128 is G#9, -12 C-2, -1 empty.
    for (const auto &[low, high, lowName, highName] :
        { std::tuple { -12, 128, "C-2", "G#9" }, std::tuple { -1, 130, "", "A#9" } }) {
        strip->SetZone({ 129 / 256, 129 % 256, low, high, 3 });
        EXPECT_EQ(strip->texts().mid(6), (QStringList { lowName, highName })) << low << " " << high;
    }
    strip->SetZone({ 129 / 256, 129 % 256, 60, 60, 3 });
    EXPECT_EQ(ZoneSummaryClass::LitSpan(60, 60), std::make_pair(125, 126));
    EXPECT_EQ(ZoneSummaryClass::LitSpan(61, 61), std::make_pair(128, 130));
    EXPECT_EQ(ZoneSummaryClass::LitSpan(0, 127), std::make_pair(0, 267));
    EXPECT_EQ(ZoneSummaryClass::LitSpan(61, 60), std::make_pair(0, 0));
    const QImage keys = strip->SetKeyZone();
    EXPECT_NE(keys.pixel(125, 15), keys.pixel(124, 15));
    EXPECT_NE(keys.pixel(125, 15), keys.pixel(126, 15));

    // The strip is drawn from the shared pictures: LCD_pic's 160 x 38 scaled into (20, 0, 334, 18),
    // the unlit keyboard at (395, 1) with key 60's column from the lit one, and the sunken bar of
    // 32 x 14 under each key name at (362, 1) and (666, 1); all over the strip's 131316.
    const auto over = [](QSize size, const std::function<void(QPainter &)> &draw) {
        QImage img(size, QImage::Format_ARGB32);
        img.fill(QColor(0x13, 0x13, 0x16));
        QPainter g(&img);
        draw(g);
        return img;
    };
    const QImage lcd = over({ 334, 18 }, [](QPainter &g) {
        g.drawImage(QRect(0, 0, 334, 18), SkinPictures::Get(QStringLiteral("LCD_pic")), QRect(0, 0, 160, 38));
    });
    const QImage keyboard = over({ 269, 18 }, [](QPainter &g) {
        g.drawImage(0, 0, SkinPictures::Get(QStringLiteral("uOct127drk")));
        g.drawImage(QPoint(125, 0), SkinPictures::Get(QStringLiteral("uOct127")), QRect(125, 0, 1, 18));
    });
    const QImage plate = over(
        { 32, 14 }, [](QPainter &g) { g.drawImage(0, 0, Visual_Par_Module::DrawBevelGlobal(32, 14)); });
    const QImage shown = strip->IMG();
    for (int x = 0; x < 334; ++x)
        for (int y : { 0, 17 })
            ASSERT_EQ(shown.pixel(20 + x, y), lcd.pixel(x, y)) << x << "," << y;
    for (int x = 0; x < 269; ++x)
        for (int y = 0; y < 17; ++y)
            ASSERT_EQ(shown.pixel(395 + x, 1 + y), keyboard.pixel(x, y)) << x << "," << y;
    for (int left : { 362, 666 })
        for (int y = 0; y < 14; ++y)
            for (int x : { 28, 29, 30, 31 })
                ASSERT_EQ(shown.pixel(left + x, 1 + y), plate.pixel(x, y)) << left << ":" << x << "," << y;
    // Beyond the store the strip is cleared and keeps its texts.
    strip->SetZone({ 5121 / 256, 5121 % 256, 0, 127, 1 });
    EXPECT_TRUE(strip->texts().isEmpty());
    QSignalSpy clicks(strip, &ZoneSummaryClass::Click);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(strip, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks.size(), 1);
    strip->SetZone({ 129 / 256, 129 % 256, 36, 96, 3 });
    strip->SetKeyNoteSm(60, true);
    screenshot(host, "ZoneSummaryStrip");
}

// A press frames the strip (grey top and left, light right; its bottom line at y 18 falls off the
// 18-pixel picture) and the frame stays after the release until the next zone is drawn. A release
// up to and on the strip's far edges is a click, one beyond them is not. The next zone also
// drops the marks of sounding keys, which stay flagged until ResetKeys.
TEST(ZoneSummaryStrip, AClickFramesItUntilTheNextZone)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    QWidget host;
    host.resize(720, 40);
    auto *strip = new ZoneSummaryClass(0, &host);
    strip->setGeometry(0, 0, 700, 20);
    host.show();
    strip->SetZone({ 0, 5, 36, 96, 1 });
    strip->show();
    const auto framed = [strip] {
        const QImage img = strip->IMG();
        return img.pixel(5, 0) == qRgb(0x80, 0x80, 0x80) && img.pixel(0, 5) == qRgb(0x80, 0x80, 0x80)
            && img.pixel(699, 5) == qRgb(0xCC, 0xCC, 0xCC);
    };
    EXPECT_FALSE(framed());

    struct Case
    {
        QPoint release;
        bool click;
    };
    const Case cases[] = {
        { { 10, 10 }, true },
        { { 700, 20 }, true },
        { { 0, 0 }, true },
        { { 701, 10 }, false },
        { { 10, 21 }, false },
        { { -1, 10 }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.x() << "," << c.release.y());
        QSignalSpy clicks(strip, &ZoneSummaryClass::Click);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(framed());
        QTest::mouseRelease(strip, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(clicks.size(), c.click ? 1 : 0);
        EXPECT_TRUE(framed());
        strip->SetZone({ 0, 5, 36, 96, 1 });
        EXPECT_FALSE(framed());
    }

    const QPoint mark(ZoneSummaryClass::kKeyboardLeft + 125, 14);  // key 60
    strip->SetKeyNoteSm(60, true);
    EXPECT_EQ(strip->IMG().pixel(mark), qRgb(0xFF, 0xFF, 0xF0));
    strip->SetZone({ 0, 5, 36, 96, 1 });
    EXPECT_NE(strip->IMG().pixel(mark), qRgb(0xFF, 0xFF, 0xF0));
    EXPECT_TRUE(strip->KeyMarked(60));
    strip->ResetKeys();
    EXPECT_FALSE(strip->KeyMarked(60));
}

// The MIDI menu receives the whole setup; "Initial Setup" selects setup 128 whatever is edited;
// a zone chosen while the window is closed makes no window.
TEST_F(SetupWinTest, MidiAndFileCommands)
{
    choose("Receive Current Setup");
    Setup_Menu_Module::PopUpMIDI(5, 0, 0);
    EXPECT_EQ(windows.calls, QStringList { "M_BAR_PN.ShowRecR 4010 10 0 0 0" });

    Declaration_Module::CUR_SetNo = 1500;
    choose("Initial Setup");
    Setup_Menu_Module::PopUpFile(0, 0, 0);
    const std::string sent = received();
    EXPECT_NE(sent.find("F0 07 0F 00 0B 01 00 20 00 00 00 F7"), std::string::npos) << sent;

    CommandModule::Edit_Zone(3);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 3);
    EXPECT_EQ(SetupWinIfOpen(), nullptr);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "SetupWin");
}

// The zone page shows each of its drawn controls with the value the zone holds: the control's
// face drawn on the page and its value text. On line the zones are the instrument's, whatever the
// store holds; off line they are the stored setup's, the one picked, every zone of it, and with
// nothing stored a zone that holds nothing. Off line as on line the window names the setup, offers
// its zones and shows "Arp Settings" on a zone whose arpeggiator is on.
TEST_F(SetupWinTest, TheZonePageShowsWhatEachZoneHolds)
{
    using namespace ZonePageShown;
    struct Case
    {
        const char *name;
        bool onLine, fullStore;
        const char *setupLine;  // the window's display
        int zones;  // zone buttons offered
    };
    const Case cases[] = {
        { "on line, full store", true, true, "0001   Stack", 2 },
        { "on line, empty store", true, false, "0001   Stack", 2 },
        { "off line, full store", false, true, "0001   Stage Split", 2 },
        { "off line, empty store", false, false, "", 0 },
    };
    Model_Module::OFF_LINE = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Vyx_Program_Setup_Module::InitializeVyxClass();
        // A fresh start; or the values of another setup shown before, which every zone shown must
        // leave behind.
        for (auto &row : New_SetupModule::STP_PAR) {
            row.fill(0);
            if (c.fullStore)
                for (const Field &f : kEveryField)
                    row[size_t(f.parameter)] = f.value;
        }
        Declaration_Module::CUR_Zone = 0;
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        if (c.fullStore) {
            StoreFill::NamedPrograms(store);
            // On line the instrument's zones are shown, not the stored ones.
            const QList<QByteArray> zones = c.onLine ? QList { NothingSet(131), EveryFieldSet(132) }
                                                     : QList { EveryFieldSet(129), NothingSet(130) };
            store.Setup(1).CopyFrom(ObjSetupTestImages::setup(zones, "Stage Split"));
        }
        setup->zones = {};
        setup->zones[0] = EveryFieldSet(129);
        setup->zones[1] = NothingSet(130);
        sim->faults.silent = !c.onLine;

        Master_Module::COM_ChangeSetup(1);
        SetupWindow &w = open();
        received();
        EXPECT_EQ(w.LCD()->Caption[0], QString::fromLatin1(c.setupLine));
        for (int z = 0; z < 16; ++z)
            EXPECT_EQ(w.ButZ(z)->isVisible(), z < c.zones) << z;
        SetupZoneCon &page = *w.ZonePanel();
        const QString program129 = c.fullStore ? QString::fromLatin1(store.Program(129).Name()) : QString();
        if (c.onLine || c.fullStore) {
            ExpectShown(page, EveryFieldShown());
            EXPECT_EQ(page.LCD()->nameCap, program129);
            EXPECT_TRUE(page.ButA()->isVisible());
            screenshot(w, "SetupWinEveryField");
            QTest::mouseClick(w.ButZ(1), Qt::LeftButton, {}, QPoint(10, 9));
            received();
            ASSERT_EQ(page.second(), 1);
        }
        ExpectShown(page, kNothingSet);
        EXPECT_FALSE(page.ButA()->isVisible());
        w.close();
        PumpEvents::settle();
    }
    sim->faults.silent = false;
    Model_Module::OFF_LINE = false;
}

// A zone appended from the Edit menu becomes the current zone as the setup commands make a zone
// current: its button shows and is pressed, and a solo of the zone left moves on to it.
TEST_F(SetupWinTest, AddNewZoneAppendsTheDefaultZone)
{
    QByteArray initial(369, '\0');
    initial[49] = 1;
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(128).DATA = initial + SimSetup::Zone(1, 0, 127, 1);
    Declaration_Module::MSC_channel = 4;
    SetupWindow &w = open();
    received();
    ASSERT_EQ(Program_Banks_Module::VyxSET->NoOfZones, 3);
    ASSERT_EQ(Declaration_Module::CUR_Zone, 0);
    Program_Banks_Module::VyxSET->DAT_Z[0][Setup_Module::kZoneStatus] = 1;   // zone 1 soloed
    choose("Add New Zone ");
    Setup_Menu_Module::PopUpEdit(Declaration_Module::CUR_Zone, 0, 0);
    PumpEvents::settle();
    EXPECT_EQ(Program_Banks_Module::VyxSET->NoOfZones, 4);
    EXPECT_EQ(Declaration_Module::CUR_Zone, 3);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][Setup_Module::kZoneStatus], 5);
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[3][3], 4);
    EXPECT_TRUE(w.ButZ(3)->isVisible());
    EXPECT_TRUE(w.ButZ(3)->mValue);
    EXPECT_FALSE(w.ButZ(0)->mValue);
}

namespace {

// Clicks where a drawn control takes a click: an LED's lamp, a value box's value.
void clickControl(ParamPageCanvas &page, int parameter)
{
    const QmSVirPRGCont *c = page.Control(parameter);
    ASSERT_NE(c, nullptr) << parameter;
    const QPoint at = c->CntType == 1 ? QPoint(int(c->Left + c->KnLeft + 8), int(c->Top + c->KnTop + 6))
                                      : QPoint(int(c->Left + c->width - 4), int(c->Top + c->Height / 2));
    QTest::mouseClick(&page, Qt::LeftButton, {}, at);
    PumpEvents::settle();
}

std::vector<bool> visibility(const ParamPageCanvas &page, std::initializer_list<int> parameters)
{
    std::vector<bool> shown;
    for (int p : parameters)
        shown.push_back(page.Control(p) && page.Control(p)->Visible);
    return shown;
}

}  // namespace

// The window is the setup runtime's view while it is open, and no longer once it is gone.
TEST_F(SetupWinTest, TheWindowIsTheRuntimesViewWhileItExists)
{
    SetupWindow &w = open();
    received();
    SetupView *view = New_SetupModule::View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Built(SetupDisplay::Zone));
    EXPECT_FALSE(view->Built(SetupDisplay::Common));  // not shown yet
    EXPECT_FALSE(view->Built(SetupDisplay::EQ));  // another window's
    w.DisplayCon(SetupWindow::kCommon);
    EXPECT_TRUE(view->Built(SetupDisplay::Common));
    // The runtime's calls land on the pages.
    view->Par_SetVisibleS(SetupDisplay::Common, 1003, false);
    EXPECT_FALSE(w.SetupCommon->Control(1003)->Visible);
    view->SetArpButtonVisible(false);
    EXPECT_FALSE(w.ZonePanel()->ButA()->isVisible());
    view->Set_Zone(SetupStrip::ZoneKeys, 40, 50);
    EXPECT_EQ(view->ZoneOf(SetupStrip::ZoneKeys), std::make_pair(qint64(40), qint64(50)));
    w.close();
    EXPECT_FALSE(view->Built(SetupDisplay::Zone));  // closed, not yet deleted
    PumpEvents::settle();
    EXPECT_EQ(New_SetupModule::View(), nullptr);
}

// A value chosen from a zone value box's list reaches the instrument twice: by the change's own
// rules, then once more as chosen; a new status asks for the zone with each.
TEST_F(SetupWinTest, AListChoiceOnTheZonePageIsSentTwice)
{
    SetupWindow &w = open();
    received();
    QStringList offered;
    const QString status = Vyx_Labels_Module::SEP_Status(1);
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
        QAction *chosen = nullptr;
        for (QAction *a : menu.actions()) {
            offered << a->text();
            if (a->text() == status)
                chosen = a;
        }
        return chosen;
    };
    clickControl(*w.ZonePanel(), 2);
    EXPECT_EQ(offered, (QStringList { "Muted", "Active", "Solo + Muted", "Solo" }));
    EXPECT_EQ(setup->messages,
        QStringList({ "DOM 5 LAY 0 SEG 0 INS 0 PAG 0 = 1", "DOM 5 LAY 0 SEG 0 INS 0 PAG 0 = 1" }));
    EXPECT_EQ(New_SetupModule::STP_PAR[0][2], 1);
    EXPECT_EQ(setup->zones[0][2], 1);
    const std::string sent = received();
    int asks = 0;
    for (size_t at = sent.find(kAskZone0); at != std::string::npos; at = sent.find(kAskZone0, at + 1))
        ++asks;
    EXPECT_EQ(asks, 2) << sent;
    EXPECT_EQ(w.ZonePanel()->Control(2)->ValueLabel, status.toUtf8());

    // Dismissed: nothing changes, nothing goes out.
    setup->messages.clear();
    PopupMenu::Runner = [](QMenu &, const QPoint &) -> QAction * { return nullptr; };
    clickControl(*w.ZonePanel(), 2);
    EXPECT_TRUE(setup->messages.isEmpty());
    EXPECT_EQ(New_SetupModule::STP_PAR[0][2], 1);
}

// The common page shows the rows of ribbon sections 2 and 3 only with more than one section: as
// the base arrives, and as the value box of the number of sections flips it.
TEST_F(SetupWinTest, RibbonSectionRowsFollowTheNumberOfSections)
{
    setup->base[15] = 1;
    SetupWindow &w = open();
    received();
    QTest::mouseClick(w.Butt(SetupWindow::kCommon), Qt::LeftButton, {}, QPoint(10, 9));
    ParamPageCanvas &common = *w.SetupCommon;
    const std::vector<bool> shown(6, true), hidden(6, false);
    EXPECT_EQ(visibility(common, { 1007, 1008, 1009, 1011, 1012, 1013 }), shown);

    clickControl(common, 1015);
    EXPECT_EQ(setup->messages, QStringList { "DOM 4 LAY 0 SEG 0 INS 0 PAG 2 = 0" });
    EXPECT_EQ(setup->base[15], 0);
    EXPECT_EQ(visibility(common, { 1007, 1008, 1009, 1011, 1012, 1013 }), hidden);
    EXPECT_EQ(
        common.ControlAt(QPoint(int(common.Control(1007)->Left) + 5, int(common.Control(1007)->Top) + 5)),
        -1);
    screenshot(w, "SetupWin_Common_OneSection");

    clickControl(common, 1015);
    EXPECT_EQ(setup->base[15], 1);
    EXPECT_EQ(visibility(common, { 1007, 1008, 1009, 1011, 1012, 1013 }), shown);
}

// "Arp Off/On" switched off on the zone page puts the arpeggiator page away, once sent.
TEST_F(SetupWinTest, ArpOffPutsTheArpeggiatorPageAway)
{
    setup->zones[0][23] = 1;
    SetupWindow &w = open();
    received();
    ASSERT_EQ(New_SetupModule::STP_PAR[0][22], 1);
    w.DisplayCon(SetupWindow::kArp);
    ASSERT_TRUE(w.SetupArpON);

    clickControl(*w.ZonePanel(), 22);
    EXPECT_EQ(setup->messages, QStringList { "DOM 5 LAY 0 SEG 0 INS 0 PAG 19 = 0" });
    EXPECT_EQ(setup->zones[0][23], 0);
    EXPECT_FALSE(w.SetupArpON);
    EXPECT_FALSE(w.SetupArp->isVisible());
    EXPECT_EQ(w.ShownPage(), nullptr);

    // Back on, the page stays where the musician left it: away.
    clickControl(*w.ZonePanel(), 22);
    EXPECT_EQ(setup->zones[0][23], 1);
    EXPECT_FALSE(w.SetupArpON);
}

// A zone block that arrives redraws the zone page and fills the page on show with its rules.
TEST_F(SetupWinTest, AReceivedZoneBlockRedrawsTheWindow)
{
    SetupWindow &w = open();
    received();
    w.DisplayCon(SetupWindow::kRiff);
    ParamPageCanvas &riff = *w.SetupRiff;
    constexpr int kRiffActive = 1050 + 8 * 10 + 4 + 34 + 2;  // after the pads, effect and arpeggiator
    constexpr int kTranspose = 21;
    ParamDomain *domain = ParamDomain::Find(713);

    struct Case
    {
        qint64 transpose, active;
    };
    for (const Case &c : { Case { -5, 0 }, Case { 7, 1 } }) {
        SCOPED_TRACE(c.transpose);
        QByteArray &zone = setup->zones[0];
        zone[kTranspose] = char((c.transpose >> 8) & 0xFF);
        zone[kTranspose + 1] = char(c.transpose & 0xFF);
        zone[kRiffActive] = char(c.active);
        DumpReq_Module::ASK_SETUP_ZONE(0, 0);
        received();
        EXPECT_EQ(New_SetupModule::STP_PAR[0][21], c.transpose);
        EXPECT_EQ(w.ZonePanel()->Control(21)->ValueLabel,
            domain->ValueText({ .zone = 0 }, 21, c.transpose).toUtf8());
        EXPECT_EQ(visibility(riff, { 262, 270, 272, 274 }), std::vector<bool>(4, c.active != 0));
        EXPECT_TRUE(riff.Control(257)->Visible);
    }
    EXPECT_TRUE(setup->messages.isEmpty());
}

// The menus of the setup value boxes belong to no window: with the setup window closed, an effect
// window's source box still opens the control-source menu; its choice is stored once, and a
// dismissed menu (the layer menus' own no-choice) changes nothing.
TEST_F(SetupWinTest, ValueMenusWorkWithoutTheSetupWindow)
{
    ASSERT_EQ(SetupWinIfOpen(), nullptr);
    const ParamDef *source = ParamDomain::Find(713)->Definition(3174);
    ASSERT_NE(source, nullptr);
    New_SetupModule::STP_PAR[0][3174] = 0;
    Program_Banks_Module::VyxSET->DAT_F = QByteArray(319, '\0');  // as received
    qint64 offered = -1;
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
        std::function<QAction *(QMenu &)> last = [&](QMenu &m) -> QAction * {
            QAction *found = nullptr;
            for (QAction *a : m.actions())
                if (QAction *leaf = a->menu() ? last(*a->menu()) : (a->isSeparator() ? nullptr : a))
                    found = leaf;
            return found;
        };
        QAction *a = last(menu);
        offered = a ? a->data().toLongLong() : -1;
        return a;
    };
    New_SetupModule::STP_ShowMenu(*source, 0, 0, 0);
    ASSERT_GT(offered, 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][3174], offered);
    PumpEvents::settle();
    ASSERT_EQ(setup->messages.size(), 1);
    EXPECT_TRUE(setup->messages[0].startsWith("DOM 6 ")) << setup->messages[0].toStdString();
    EXPECT_TRUE(setup->messages[0].endsWith(QStringLiteral(" = %1").arg(offered)));

    setup->messages.clear();
    PopupMenu::Runner = [](QMenu &, const QPoint &) -> QAction * { return nullptr; };
    New_SetupModule::STP_ShowMenu(*source, 0, 0, 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][3174], offered);
    PumpEvents::settle();
    EXPECT_TRUE(setup->messages.isEmpty());
}

// The zone drop-down left open while the window manager closes the window: the click that follows
// must not reach a window already freed, and the window goes once its drop-down has returned.
TEST_F(SetupWinTest, ClosingTheWindowWithItsZoneDropDownOpenIsSafe)
{
    SetupWindow &w = open();
    received();
    QPointer<SetupWindow> window = &w;
    other.setGeometry(700, 600, 50, 50);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    JustCont *zones = w.SwZones();
    bool menuWasOpen = false;
    QTimer::singleShot(50, &other, [&] {
        menuWasOpen = QApplication::activePopupWidget() != nullptr;
        if (window)
            window->close();
    });
    // The drop-down's loop runs on in between, as it does while the user moves to click.
    QTimer::singleShot(
        150, &other, [&] { QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5)); });
    // A press on the value shows the zones to choose from.
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, zones->mapTo(&w, QPoint(zones->width() - 5, 10)));
    EXPECT_TRUE(menuWasOpen);
    QTest::qWait(200);  // the click has come
    PumpEvents::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
}

// The pages' rounded frames are one-pixel lines of 4A4E60 on the rectangle's own pixels: the
// common page's three, the zone page's key-trigger frame and the knobs page's five, on every
// straight edge (top row y, bottom row y + h - 1, left column x, right column x + w - 1).
TEST_F(SetupWinTest, PageFramesAreOnePixelLinesOfTheFrameColour)
{
    SetupWindow &w = open();
    received();
    struct Frame
    {
        int x, y, w, h;
    };
    const auto framed = [](QWidget &page, std::initializer_list<Frame> frames) {
        const QImage shown = page.grab().toImage();
        for (const Frame &f : frames)
            ExpectOutline(shown, QRect(f.x, f.y, f.w, f.h), 0x4A4E60, page.objectName().toStdString());
    };
    framed(*w.ZonePanel(), { { 567, 86, 198, 78 } });
    w.DisplayCon(SetupWindow::kCommon);
    framed(*w.SetupCommon, { { 100, 10, 450, 54 }, { 100, 70, 450, 76 }, { 100, 210, 450, 124 } });
    // Under the section rows the skin picture RibbonPic, at (140, 302) at its own size.
    const QImage &ribbon = SkinPictures::Get(QStringLiteral("RibbonPic"));
    EXPECT_EQ(w.SetupCommon->grab()
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32)
                  .copy(QRect(QPoint(140, 302), ribbon.size())),
        ribbon.convertToFormat(QImage::Format_RGB32));
    w.DisplayCon(SetupWindow::kKnobs);
    ASSERT_NE(w.ShownPage(), nullptr);
    framed(*w.ShownPage(), { { 3, 30, 784, 65 }, { 3, 104, 784, 65 }, { 3, 326, 784, 65 } });
}
