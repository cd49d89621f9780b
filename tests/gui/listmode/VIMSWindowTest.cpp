#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "listmode/VIMS_Module.h"

namespace {

// A window bound to a controller of its own, which the test owns.
class VIMSWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = std::move(VIMS_Module::VIMC);
        VIMS_Module::VIMC = std::make_unique<VimClass>();
        window = std::make_unique<VIMS>();
        Speech_Module::SpeakText.clear();
    }
    void TearDown() override
    {
        window.reset();
        VIMS_Module::VIMC = std::move(saved);
    }
    std::unique_ptr<VimClass> saved;
    std::unique_ptr<VIMS> window;
};

}  // namespace

TEST_F(VIMSWindowTest, OpensWithItsGridBoundAndSilent)
{
    EXPECT_EQ(window->size(), QSize(847, 364));
    EXPECT_EQ(window->windowTitle(), "Vyx for VIM");
    const int lefts[] = { 9, 193, 377 }, tops[] = { 32, 96, 160, 224, 289 };
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        VIMSListClass *list = window->XList(i);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->geometry(), QRect(lefts[i % 3], tops[i / 3], 180, 60));
        EXPECT_TRUE(list->isHidden());
        EXPECT_EQ(VIMS_Module::VIMC->LBOX[i], list);
    }
    EXPECT_EQ(window->XList(13), nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->PARBOX, window->ParList());
    EXPECT_EQ(window->StatL()->text(), "-");
    EXPECT_EQ(window->StatV()->text(), "-");
    EXPECT_FALSE(window->ParDSPL()->isHidden());
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());
}

TEST_F(VIMSWindowTest, ChoosingAModeFillsTheLevelsAndAChoiceWalksOn)
{
    VIMS_Module::VIMC->CHANGE_MODE(QStringLiteral("Program Mode"));
    VIMSListClass *level1 = window->XList(1);
    EXPECT_FALSE(level1->isHidden());
    ASSERT_TRUE(level1->Rows().contains("Select Program"));
    EXPECT_EQ(level1->Selected(), -1);
    level1->Select(level1->Rows().indexOf("Select Program"));
    EXPECT_EQ(Speech_Module::SpeakText, "Select Program");
    EXPECT_FALSE(window->XList(2)->isHidden());
    EXPECT_TRUE(window->XList(2)->Rows().contains("By Program Bank"));
    EXPECT_TRUE(window->StatV()->text().contains("Select Program"));
}

// Gaining the focus without a selection chooses row 0 once; a blocked box stays silent.
TEST_F(VIMSWindowTest, FocusSelectsTheFirstRowUnlessBlocked)
{
    for (bool blocked : { false, true }) {
        SCOPED_TRACE(blocked);
        VIMSListClass list;
        list.Fill({ "one", "two" });
        list.Blocked = blocked;
        QSignalSpy changed(&list, &VIMSListClass::Changed);
        Speech_Module::SpeakText.clear();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&list, &in);
        EXPECT_EQ(changed.count(), blocked ? 0 : 1);
        EXPECT_EQ(Speech_Module::SpeakText, blocked ? "" : "one");
        EXPECT_EQ(list.Selected(), blocked ? -1 : 0);
    }
}

TEST_F(VIMSWindowTest, ClosingReleasesTheControls)
{
    window->close();
    EXPECT_EQ(VIMS_Module::VIMC->LBOX[0], nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->PARBOX, nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->StatL, nullptr);
}
