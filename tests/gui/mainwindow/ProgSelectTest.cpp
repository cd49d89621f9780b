#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "FrameOutline.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "controls/GuiState.h"
#include "controls/QmsGridControl.h"
#include "core/objects/ProgramImages.h"
#include "gui/controls/ControlTestSupport.h"
#include "mainwindow/ProgSelect.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Model_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/ClockWin.h"
#include "setup/New_SetupModule.h"
#include "setup/Setup_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimReceived.h"

namespace {

// The window over a small store, talking to the simulated instrument.
class ProgSelectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        ClockWinClass::reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Zone = 2;
        GuiState::Double_Click_ON = false;
        Declaration_Module::Vyx_Mode = 0;
        Model_Module::OFF_LINE = false;
        New_SetupModule::STP_PAR = {};
        sim = std::make_unique<SimInstrument>(
            VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK")));
        StoreProgram(5, "Zither", 1);
        StoreProgram(129, "Warm Pad", 6);
        StoreProgram(140, "Aurora", 6);
        StoreProgram(2000, "Bass Drop", 14);
        w = &ProgSelect();
        w->BBank3_Click();
        w->Stat->setText(QStringLiteral("-"));
    }
    void TearDown() override
    {
        w->close();
        Declaration_Module::Vyx_Mode = 0;
        New_SetupModule::STP_PAR = {};
    }

    std::string received() { return TakeReceived(*sim); }
    // Clicks the row that shows the ID (the grid scrolled so that it is visible).
    void clickId(qint64 id)
    {
        QmsGridControl &g = *w->PRGSGrid;
        qint64 r = 0;
        while (r < g.Rows && g.RowValue(r) != id)
            ++r;
        g.TopIndex(r, false);
        // Another pixel each time: a press on the pixel of the last one is no click of its own.
        QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(60 + int(++clicks_ % 100), 24 + 8));
    }

    std::unique_ptr<SimInstrument> sim;
    ProgSelectWindow *w = nullptr;
    static inline int clicks_ = 0;
};

}  // namespace

TEST_F(ProgSelectTest, MixerChannelGetsTheProgram)
{
    w->ShowMe("CMix", 3, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->PRGSGrid->Rows, 2560);
    received();
    clickId(129);
    EXPECT_EQ(received(), "F0 07 0F 00 20 03 01 01 F7 | F0 07 0F 00 02 00 00 03 00 00 00 F7");
    EXPECT_EQ(w->Stat->text(), QStringLiteral("ID#: BS2:001  Warm Pad"));
    EXPECT_EQ(Declaration_Module::CUR_Prg[3], 129);
    clickId(128);
    EXPECT_EQ(w->Stat->text(), QStringLiteral("ID#: BS2:000  "));

    // Outside program mode the mixer channel stands for a zone.
    Declaration_Module::Vyx_Mode = 1;
    received();
    clickId(5);
    EXPECT_EQ(received().find("F0 07 0F 00 20"), std::string::npos);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][Setup_Module::kZoneProgram], 5);
    ControlTestSupport::SaveScreenshot(*w, QStringLiteral("program_select"));
}

TEST_F(ProgSelectTest, SetupZoneGetsTheProgram)
{
    w->ShowMe("Szone", 9, 0);
    clickId(140);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][Setup_Module::kZoneProgram], 140);
    EXPECT_EQ(New_SetupModule::STP_PAR[9][Setup_Module::kZoneProgram], 0);
    EXPECT_EQ(w->Stat->text(), QStringLiteral("ID#: BS2:012  Aurora"));
}

TEST_F(ProgSelectTest, ViewsAndSearch)
{
    w->ShowMe("Szone", 0, 0);
    auto ids = [this] { return w->PRGSGrid->UAU.mid(0, w->PRGSGrid->Rows); };
    w->BOrg_Click(2);
    EXPECT_EQ(ids(), (QList<qint64> { 5, 129, 140, 2000 }));
    EXPECT_EQ(w->PRGSGrid->Heading, QString());
    w->BOrg_Click(1);
    EXPECT_EQ(ids(), (QList<qint64> { 140, 2000, 129, 5 }));
    w->BankClicked(1);
    EXPECT_EQ(w->PRGSGrid->Rows, 128);
    w->BOrg_Click(2);
    EXPECT_EQ(ids(), (QList<qint64> { 140, 129 }));  // a bank's stored programs by name, with either button
    w->CategoryClicked(6);
    EXPECT_EQ(w->PRGSGrid->Heading, QStringLiteral("Pads"));

    w->BOrg_Click(3);
    ASSERT_TRUE(w->SearC->isVisible());
    EXPECT_EQ(w->SearC->count(), 4);
    w->SearC->setCurrentIndex(2);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][Setup_Module::kZoneProgram], 140);
    received();
    QTest::keyClick(w->SearC, Qt::Key_Return);
    EXPECT_EQ(received(), "F0 07 0F 00 20 00 01 0C F7 | F0 07 0F 00 02 01 0C 20 03 00 00 F7");
    w->BOrg_Click(3);
    EXPECT_FALSE(w->SearC->isVisible());
}

TEST_F(ProgSelectTest, KeysAndSize)
{
    w->ShowMe("CMix", 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const qint64 played = Key_Piano_Module::KeysPlayed;
    QTest::keyClick(w, Qt::Key_Z);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
    w->resize(718, 430);
    EXPECT_EQ(w->PRGSGrid->height(), 364);  // offered 384, fitted to whole rows
    w->resize(718, 64);
    EXPECT_EQ(w->PRGSGrid->height(), 24);
    w->resize(718, 430);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// Off macOS the window opens with the grid at its design height, 390, its last row cut; only a
// resize fits it to whole rows. On macOS the opening fits it too.
TEST_F(ProgSelectTest, OffMacOSTheGridKeepsItsDesignHeightUntilAResize)
{
    for (const bool mac : { false, true }) {
        SCOPED_TRACE(mac);
        delete w;  // a window first shown now
        MacModule::MACX = mac;
        w = &ProgSelect();
        w->ShowMe("CMix", 0, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        ASSERT_EQ(w->height(), 430);
        EXPECT_EQ(w->PRGSGrid->height(), mac ? 364 : 390);
        w->resize(718, 431);
        EXPECT_EQ(w->PRGSGrid->height(), 364);
    }
    MacModule::MACX = true;
}

// The "View:" panel and the bank and category bars draw their rounded outline in 4A4E60 from
// (0, 0), one pixel narrower and lower than the panel: its last column and row show the window's
// fill.
TEST_F(ProgSelectTest, PanelOutlinesLeaveTheirLastColumnAndRowClear)
{
    w->ShowMe("CMix", 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QImage shown = w->grab().toImage();
    for (QWidget *panel : { w->FrameView, w->FrameBanks, w->FrameCats }) {
        const QRect r = panel->geometry();
        const std::string name = panel->objectName().toStdString();
        ExpectOutline(shown, r.adjusted(0, 0, -1, -1), 0x4A4E60, name);
        EXPECT_EQ(shown.pixel(r.right(), r.center().y()) & 0xFFFFFF, 0x323438u) << name;
        EXPECT_EQ(shown.pixel(r.center().x(), r.bottom()) & 0xFFFFFF, 0x323438u) << name;
    }
}
