#include <QApplication>
#include <QSignalSpy>

#include "SetupPagesFixture.h"
#include "ZoneBlocks.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/LayButtonClass.h"
#include "controls/QmsGridControl.h"
#include "controls/ZoneSumClass.h"
#include "controls/ZoneSummaryClass.h"
#include "core/model/ObjSetupTestImages.h"
#include "master/MasterMenus.h"
#include "master/New_MasterModule.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/MasterControlTables.h"
#include "program/LAYR.h"
#include "protocol/Opcode_Module.h"
#include "setup/NoteCatch.h"
#include "setup/SetupSel.h"
#include "setup/SetupSelWindow.h"
#include "setup/Setup_Menu_Module.h"
#include "setup/WinCopyZone.h"
#include "controls/SingleWindows.h"
#include "controls/WindowMenuBar.h"
#include "app/OpenViews.h"

namespace {

using ObjSetupTestImages::Zone;

using namespace ZoneBlocks;

}  // namespace

class SetupWindowsTest : public SetupPagesTest
{
protected:
    void SetUp() override
    {
        SetupPagesTest::SetUp();
        // Stored setup 5: three zones on programs 17, 1200 and 3.
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.Setup(5).DATA
            = ObjSetupTestImages::setup({ zoneBlock(17, 0x21), zoneBlock(1200, 0x22), zoneBlock(3, 0x23) });
        store.Program(17).DATA = QByteArray("Piano").leftJustified(200, '\0');
        store.Program(1200).DATA = QByteArray("Strings").leftJustified(200, '\0');
        // The setup being edited: two zones.
        VyxSetupClass &edit = *Program_Banks_Module::VyxSET;
        edit.NoOfZones = 2;
        edit.DAT_Z[0] = zoneBlock(40, 0x31);
        edit.DAT_Z[1] = zoneBlock(41, 0x32);
    }
    WinCopyZoneWindow &open(const char *mode, qint64 zone, qint64 channel)
    {
        WinCopyZoneWindow::Open(QString::fromLatin1(mode), zone, channel);
        WinCopyZoneWindow &w = WinCopyZone();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        PumpEvents::settle();
        return w;
    }
};

// Import: the chosen setup's zones as buttons; a click sends the copy into the appended zone with
// the current zone's channel, and arms the channel follow-up.
TEST_F(SetupWindowsTest, ImportSendsTheCopiedZone)
{
    WinCopyZoneWindow &w = open("A", 1, 4);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Import Zone From..."));
    EXPECT_TRUE(w.ExitC1()->isHidden());
    EXPECT_EQ(w.SpGrid()->Heading, QStringLiteral("Found:"));
    EXPECT_EQ(w.ButF()->Caption, QStringLiteral("A...Z"));
    EXPECT_TRUE(VIEWS().IsOpen(OpenViews::WinCopyZone));

    w.GridAction(0);  // no setup: nothing
    EXPECT_EQ(w.FromPN, 0);
    w.GridAction(5);
    EXPECT_EQ(w.ButL(0)->Caption(), QStringLiteral("1    0017  Piano"));
    EXPECT_EQ(w.ButL(1)->Caption(), QStringLiteral("2    1200  Strings"));
    EXPECT_FALSE(w.ButL(2)->isHidden());
    EXPECT_TRUE(w.ButL(3)->isHidden());
    EXPECT_TRUE(w.ButL(15)->isHidden());
    // The captions sit 3 pixels lower than their size (baseline 14), and the buttons take the focus.
    for (int i : { 0, 15 }) {
        EXPECT_EQ(w.ButL(i)->FondOffset, 3);
        EXPECT_EQ(w.ButL(i)->focusPolicy(), Qt::StrongFocus);
        EXPECT_FALSE(w.ButL(i)->FocusRing);   // the zone list shows no focus ring
    }

    Declaration_Module::MSC_channel = 7;
    QTest::mouseClick(w.ButL(1), Qt::LeftButton, {}, QPoint(20, 10));
    PumpEvents::settle();
    QByteArray expected = zoneBlock(1200, 0x22);
    expected[3] = 4;
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[1], expected);
    EXPECT_TRUE(buffers->setup.value({ 2, 1 }) == sent(expected));
    EXPECT_TRUE(w.ButL(1)->mValue);
    EXPECT_FALSE(w.ZoneS()->isHidden());
    EXPECT_EQ(Opcode_Module::ACK_VALUE[1], 7);
    screenshot(w, "win_copy_zone");

    // A setup that is not stored hides every zone button.
    w.GridAction(6);
    EXPECT_TRUE(w.ButL(0)->isHidden());
    // The view button cycles Found, sorted, all.
    QTest::mouseClick(w.ButF(), Qt::LeftButton);
    EXPECT_EQ(w.SpGrid()->Heading, QStringLiteral("Sorted A...Z:"));
    QTest::mouseClick(w.ButF(), Qt::LeftButton);
    EXPECT_EQ(w.SpGrid()->Heading, QStringLiteral("All Setups:"));
    EXPECT_EQ(w.SpGrid()->Rows, 2560);
    EXPECT_EQ(w.SpGrid()->GetCaption(2560, 0), QStringLiteral("2560"));
    QTest::mouseClick(w.ButF(), Qt::LeftButton);
    EXPECT_EQ(w.SpGrid()->Heading, QStringLiteral("Found:"));
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    PumpEvents::settle();
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyZone));
}

// Paste: each pasted zone keeps the target's channel; Cancel sends the target zone back as it
// was when the window opened, whatever was pasted in between.
TEST_F(SetupWindowsTest, PasteAndCancelRestoresTheZone)
{
    const QByteArray original = Program_Banks_Module::VyxSET->DAT_Z[0];
    WinCopyZoneWindow &w = open("P", 0, 9);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Paste Zone From..."));
    EXPECT_FALSE(w.ExitC1()->isHidden());
    w.GridAction(5);
    QTest::mouseClick(w.ButL(0), Qt::LeftButton, {}, QPoint(20, 10));
    QTest::mouseClick(w.ButL(2), Qt::LeftButton, {}, QPoint(20, 10));
    PumpEvents::settle();
    QByteArray pasted = zoneBlock(3, 0x23);
    pasted[3] = original[3];  // the channel of the zone it replaces
    EXPECT_TRUE(buffers->setup.value({ 2, 0 }) == sent(pasted));
    // The instrument's zone arriving late changes nothing of what Cancel restores.
    emit NOTIFY().setupZoneChanged(0);
    QTest::keyClick(&w, Qt::Key_Escape);
    PumpEvents::settle();
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[0], original);
    EXPECT_TRUE(buffers->setup.value({ 2, 0 }) == sent(original));
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyZone));
}

// Without a chosen setup a zone button says so and sends nothing.
TEST_F(SetupWindowsTest, ZoneClickWithoutSetup)
{
    UserInterface::install(&ui);
    WinCopyZoneWindow &w = open("A", 1, 4);
    w.ButL_Click(0);
    UserInterface::install(nullptr);
    EXPECT_EQ(ui.messages, QStringList { "Select Setup!" });
    PumpEvents::settle();
    EXPECT_TRUE(buffers->setup.isEmpty());
    w.close();
}

// "Control Multi": each pick becomes master parameter 42 and is sent; Escape closes.
TEST_F(SetupWindowsTest, ChooserPicksControlMulti)
{
    New_MasterModule::Initialize_MSTPAR();
    SetupSelWindow::Install();
    ASSERT_TRUE(SetupSel::ShowMe);
    // The value menu of "Control Multi" opens the chooser.
    New_MasterModule::MST_ShowMenu(*New_MasterModule::MSTPAR[42], 42, 0, 0);
    SetupSelWindow &w = SetupSelW();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Select Setup"));
    EXPECT_EQ(w.TypeX, QStringLiteral("M"));
    // A fixed 341 x 411 window under the editor's menu bar.
    EXPECT_NE(WindowMenuBar::Of(w), nullptr);
    EXPECT_EQ(WindowMenuBar::ContentsSize(w), QSize(341, 411));
    EXPECT_EQ(w.SpGrid()->geometry(), QRect(5, 0, 227, 404));
    EXPECT_TRUE(WindowOpen<SetupSelWindow>());
    // Setups 1 to 2560, the names of the stored ones beside them.
    EXPECT_EQ(w.SpGrid()->Rows, 2560);
    EXPECT_EQ(w.SpGrid()->GetCaption(5, 1), QStringLiteral("Stage"));
    EXPECT_EQ(w.SpGrid()->GetCaption(2560, 0), QStringLiteral("2560"));
    EXPECT_EQ(w.SpGrid()->GetCaption(2560, 1), QString());
    const int before = parameters->applied;
    for (qint64 id : { qint64(1), qint64(2560) }) {
        emit w.SpGrid()->ValueChanged(id, 0);
        EXPECT_EQ(New_MasterModule::MST_PAR[42], id);
    }
    PumpEvents::settle();
    EXPECT_EQ(parameters->applied - before, 2);
    screenshot(w, "setup_sel");
    // A click left the focus in the list; the next activation gives it to the window, where the
    // arrow keys do nothing: the row stays and nothing is sent.
    w.SpGrid()->setFocus();
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(&w, &activation);
    EXPECT_EQ(QApplication::focusWidget(), &w);
    for (Qt::Key key : { Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left })
        QTest::keyClick(QApplication::focusWidget(), key);
    PumpEvents::settle();
    EXPECT_EQ(New_MasterModule::MST_PAR[42], 2560);
    EXPECT_EQ(parameters->applied - before, 2);
    QTest::keyClick(&w, Qt::Key_Escape);
    PumpEvents::settle();
    EXPECT_FALSE(WindowOpen<SetupSelWindow>());
}

// Paste: the instrument's answer to the window's request is the zone Cancel puts back, as long as
// it comes before the first paste.
TEST_F(SetupWindowsTest, PasteKeepsTheInstrumentsZone)
{
    const QByteArray onInstrument = zoneBlock(77, 0x44);
    buffers->setup[{ 2, 0 }] = sent(onInstrument);
    WinCopyZoneWindow &w = open("P", 0, 9);
    ASSERT_TRUE(PumpEvents::until([&w] { return !w.getback; }));
    EXPECT_TRUE(w.ZoneM == onInstrument);
    w.GridAction(5);
    QTest::mouseClick(w.ButL(1), Qt::LeftButton, {}, QPoint(20, 10));
    PumpEvents::settle();
    EXPECT_EQ(uchar(Program_Banks_Module::VyxSET->DAT_Z[0][3]), uchar(onInstrument[3]));
    QTest::mouseClick(w.ExitC1(), Qt::LeftButton);
    PumpEvents::settle();
    EXPECT_TRUE(buffers->setup.value({ 2, 0 }) == sent(onInstrument));
}

// The window opened again for an import keeps nothing of the paste before it: Escape sends no
// zone into the appended one.
TEST_F(SetupWindowsTest, ReopenedForAnImportEscapeSendsNothing)
{
    buffers->setup[{ 2, 0 }] = sent(zoneBlock(77, 0x44));
    WinCopyZoneWindow &w = open("P", 0, 9);
    ASSERT_TRUE(PumpEvents::until([&w] { return !w.getback; }));
    ASSERT_FALSE(w.ZoneM.isEmpty());
    WinCopyZoneWindow &again = open("A", 1, 4);
    ASSERT_EQ(&again, &w);
    EXPECT_TRUE(again.ZoneM.isEmpty());
    const QByteArray appended = Program_Banks_Module::VyxSET->DAT_Z[1];
    const bool hadWrite = buffers->setup.contains({ 2, 1 });
    QTest::keyClick(&again, Qt::Key_Escape);
    PumpEvents::settle();
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[1], appended);
    EXPECT_EQ(buffers->setup.contains({ 2, 1 }), hadWrite);
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyZone));
}

// Where the windows open from: the setup Edit menu's "Paste Zone From Other Setup" and the layer
// window's key learn button.
TEST_F(SetupWindowsTest, OpenedFromTheEditMenuAndTheLayerWindow)
{
    WinCopyZoneWindow::Install();
    NoteCatchWindow::Install();
    New_SetupModule::STP_PAR[1][3] = 6;
    Setup_Menu_Module::HandlerPopUpEdit(1, Setup_Menu_Module::kEditPasteFromSetup);
    ASSERT_TRUE(VIEWS().IsOpen(OpenViews::WinCopyZone));
    EXPECT_EQ(WinCopyZone().TypeX, QStringLiteral("P"));
    EXPECT_EQ(WinCopyZone().ToL, 1);
    EXPECT_EQ(WinCopyZone().midi_Ch, 6);
    WinCopyZone().close();
    ASSERT_TRUE(LAYRWindow::LearnKeyRange);
    LAYRWindow::LearnKeyRange(3, 2, 21, 108);
    NoteCatchWindow &w = NoteCatch();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.State().TypeX, QStringLiteral("Lzone"));
    EXPECT_EQ(w.State().CIndex, 3);
    EXPECT_EQ(w.State().Lindex, 2);
    EXPECT_EQ(w.State().ValueH, 108);
    w.close();
}
