#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "../setup/SetupPagesFixture.h"
#include "../setup/ZoneBlocks.h"
#include "controls/GuiState.h"
#include "setup/WinCopyVIM.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "setup/Setup_Menu_Module.h"
#include "setup/WinCopyVIM.h"
#include "controls/SingleWindows.h"
#include "app/OpenViews.h"

namespace {

using namespace ZoneBlocks;

// The spoken copy dialog for zones, opened from the setup Edit menu in the spoken mode: stored
// setup 5 holds three zones, the setup being edited two.
class WinCopyVIMZoneTest : public SetupPagesTest
{
protected:
    void SetUp() override
    {
        SetupPagesTest::SetUp();
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.Setup(5).DATA
            = ObjSetupTestImages::setup({ zoneBlock(17, 0x21), zoneBlock(1200, 0x22), zoneBlock(3, 0x23) });
        store.Program(17).DATA = QByteArray("Piano").leftJustified(200, '\0');
        store.Program(1200).DATA = QByteArray("Strings").leftJustified(200, '\0');
        VyxSetupClass &edit = *Program_Banks_Module::VyxSET;
        edit.NoOfZones = 2;
        edit.DAT_Z[0] = zoneBlock(40, 0x31);
        edit.DAT_Z[1] = zoneBlock(41, 0x32);
        GuiState::V_M = true;
    }
    void TearDown() override
    {
        GuiState::V_M = false;
        if (WinCopyVIMWindow *w = WinCopyVIMIfOpen())
            delete w;
        SetupPagesTest::TearDown();
    }
};

}  // namespace

// Tab on a zone pastes it over the target with the target's channel; Cancel sends the target
// back as it was and closes 100 ms later.
TEST_F(WinCopyVIMZoneTest, PastesAZoneAndCancelPutsItBack)
{
    const QByteArray original = Program_Banks_Module::VyxSET->DAT_Z[1];
    Setup_Menu_Module::HandlerPopUpEdit(1, Setup_Menu_Module::kEditPasteFromSetup);
    WinCopyVIMWindow *opened = WinCopyVIMIfOpen();
    ASSERT_NE(opened, nullptr);
    WinCopyVIMWindow &w = *opened;
    EXPECT_EQ(w.windowTitle(), "Paste Zone From...");
    EXPECT_EQ(w.ModeTyp, "Z");
    EXPECT_EQ(w.TypeX, "P");
    EXPECT_EQ(w.ToL, 1);
    ASSERT_EQ(w.SC, QList<qint64>({ 5 }));

    w.SearC()->setCurrentIndex(0);
    QTest::keyClick(w.SearC(), Qt::Key_Tab);
    EXPECT_EQ(w.FromPN, 5);
    ASSERT_EQ(w.SearL()->count(), 3);
    EXPECT_EQ(w.SearL()->itemText(1), "2    1200  Strings");
    // No zone is chosen yet: a Tab there pastes nothing.
    EXPECT_EQ(w.SearL()->currentIndex(), -1);
    QTest::keyClick(w.SearL(), Qt::Key_Tab);
    PumpEvents::settle();
    EXPECT_EQ(w.Cur_But, -1);
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[1], original);
    w.SearL()->setCurrentIndex(2);
    QTest::keyClick(w.SearL(), Qt::Key_Tab);
    PumpEvents::settle();
    QByteArray pasted = zoneBlock(3, 0x23);
    pasted[3] = original[3];
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[1], pasted);
    EXPECT_TRUE(buffers->setup.value({ 2, 1 }) == sent(pasted));

    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    PumpEvents::settle();
    EXPECT_EQ(Program_Banks_Module::VyxSET->DAT_Z[1], original);
    EXPECT_TRUE(buffers->setup.value({ 2, 1 }) == sent(original));
    ASSERT_TRUE(PumpEvents::until([] { return WinCopyVIMIfOpen() == nullptr; }, 2000));
    EXPECT_FALSE(VIEWS().IsOpen(OpenViews::WinCopyZone));
}

// Without a source a zone choice says so; no stored setup, no rows.
TEST_F(WinCopyVIMZoneTest, AZoneNeedsASetup)
{
    UserInterface::install(&ui);
    WinCopyVIM().ShowMeS(QStringLiteral("A"), 1, 4);
    WinCopyVIMWindow &w = WinCopyVIM();
    EXPECT_EQ(w.windowTitle(), "Import Zone From...");
    EXPECT_TRUE(w.ExitC()->isHidden());
    w.GridActionS(6);
    EXPECT_TRUE(w.SearL()->isHidden());
    w.SearL()->addItem(QStringLiteral("stray"));
    w.SearL()->setCurrentIndex(0);
    w.FromPN = 0;
    w.ButtonApply();
    UserInterface::install(nullptr);
    EXPECT_EQ(ui.messages, QStringList { "Select Setup!" });
}
