#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "OwnListModeWindow.h"
#include "RecordingSpeaker.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS.h"
#include "listmode/VIMSMenus.h"
#include "listmode/VIMS_Module.h"
#include "listmode/VIMValueCombo.h"
#include "listmode/VIMValueList.h"
#include "mainwindow/VIMSearchCombo.h"
#include "params/VIMValueChoosers.h"

namespace {

// A window bound to a controller of its own, which the test owns.
class VIMSWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { own.open(); }
    void TearDown() override { own.close(); }
    OwnListModeWindow own;
    std::unique_ptr<VIMS> &window = own.window;
};

}  // namespace

TEST_F(VIMSWindowTest, OpensWithItsGridBoundAndSilent)
{
    // The controls' 847 x 364 lie under the window's own menu bar.
    EXPECT_EQ(window->Menus().Area()->size(), QSize(847, 364));
    EXPECT_EQ(window->XList(0)->parentWidget(), window->Menus().Area());
    EXPECT_EQ(window->windowTitle(), "Vyx for VIM");
    // Three columns of lists; the third column's last two cells are the parameter list's.
    const QPoint corners[] = { { 9, 32 }, { 193, 32 }, { 377, 32 }, { 9, 96 }, { 193, 96 }, { 377, 96 },
        { 9, 160 }, { 193, 160 }, { 377, 160 }, { 9, 224 }, { 193, 224 }, { 9, 289 }, { 193, 289 } };
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        VIMSListClass *list = window->XList(i);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->geometry(), QRect(corners[i], QSize(180, 60)));
        EXPECT_TRUE(list->isHidden());
        EXPECT_EQ(VIMS_Module::VIMC->LBOX[i], list);
    }
    EXPECT_EQ(window->XList(13), nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->PARBOX, window->ParList());
    EXPECT_EQ(VIMS_Module::VIMC->SearchBox, window->SearC());
    EXPECT_EQ(VIMS_Module::VIMC->ValueBoxL, window->VIMValL());
    EXPECT_EQ(VIMS_Module::VIMC->ValueBoxC, window->VIMValC());
    EXPECT_EQ(VIMS_Module::VIMC->DispPar, window->ParDSPL());
    EXPECT_TRUE(VIMValueChoosers::List && VIMValueChoosers::Combo);
    for (QWidget *w :
        std::initializer_list<QWidget *> { window->SearC(), window->VIMValL(), window->VIMValC() })
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(window->ParList()->geometry(), QRect(377, 224, 180, 125));
    EXPECT_EQ(window->VIMValL()->geometry(), QRect(563, 163, 277, 100));
    EXPECT_EQ(window->VIMValC()->geometry(), QRect(563, 163, 284, 20));
    EXPECT_EQ(window->StatL()->text(), "-");
    EXPECT_EQ(window->StatV()->text(), "-");
    EXPECT_FALSE(window->ParDSPL()->isHidden());
    EXPECT_TRUE(Speech_Module::SpeakText.isEmpty());
}

// The status and spoken-path texts are white Arial 11 and read on whatever background this
// platform gives the window: the ground under them leaves white text legible.
TEST_F(VIMSWindowTest, TheStatusTextsAreWhiteAndLegible)
{
    const auto luminance = [](const QColor &c) {
        const auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    for (QLabel *label : { static_cast<QLabel *>(window->StatL()), static_cast<QLabel *>(window->StatV()) }) {
        SCOPED_TRACE(label == window->StatL() ? "StatL" : "StatV");
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_EQ(label->font().pixelSize(), 11);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        const QColor ground = label->autoFillBackground() ? label->palette().color(QPalette::Window)
                                                          : label->parentWidget()->palette().color(QPalette::Window);
        const double contrast = (1.0 + 0.05) / (luminance(ground) + 0.05);
        EXPECT_GE(contrast, 4.5) << ground.name().toStdString();
    }
    EXPECT_EQ(window->StatL()->geometry(), QRect(569, 270, 271, 74));
    EXPECT_EQ(window->StatV()->geometry(), QRect(9, 9, 831, 15));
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

// Gaining the focus: a box with rows and none chosen chooses row 0, reported to the owner unless
// the box is blocked; then the chosen row is queued again, after what the owner's handler queued,
// so the row is what is heard, once. An empty box queues the empty text, which silences what
// was waiting.
// A row chosen, deselected (Ctrl+Space) and chosen again (Space) is reported each time it is
// chosen; the deselection itself reports nothing.
TEST_F(VIMSWindowTest, ARowDeselectedAndChosenAgainIsChosenAnew)
{
    VIMSListClass list;
    list.Fill({ "one", "two" });
    int reports = 0;
    QObject::connect(&list, &VIMSListClass::Changed, &list, [&reports](VIMSListClass *) { ++reports; });
    list.Select(1);
    EXPECT_EQ(reports, 1);
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.Selected(), -1);
    EXPECT_EQ(reports, 1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(reports, 2);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.Selected(), 0);
    EXPECT_EQ(reports, 3);
}

TEST_F(VIMSWindowTest, FocusChoosesTheFirstRowAndSpeaksTheChosenRow)
{
    struct Case
    {
        const char *name;
        QStringList rows;
        int chosen;  // before the focus, -1 for none
        bool blocked;
        int reports;
        int selected;  // after the focus
        QStringList heard;
    };
    const Case cases[] = {
        { "unblocked, none chosen", { "one", "two" }, -1, false, 1, 0, { "one" } },
        { "blocked, none chosen", { "one", "two" }, -1, true, 0, 0, { "one" } },
        { "a row chosen", { "one", "two" }, 1, false, 0, 1, { "two" } },
        { "a row chosen, blocked", { "one", "two" }, 1, true, 0, 1, { "two" } },
        { "empty", {}, -1, false, 0, -1, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VIMSListClass list;
        list.Fill(c.rows);
        if (c.chosen >= 0) {
            list.Blocked = true;
            list.Select(c.chosen);
        }
        list.Blocked = c.blocked;
        int reports = 0;
        // The owner's handler queues a text of its own, as the window's does.
        QObject::connect(&list, &VIMSListClass::Changed, &list, [&reports](VIMSListClass *) {
            ++reports;
            Speech_Module::Talk("the owner's text");
        });
        RecordingSpeaker speaker;
        Speech_Module::Talk("waiting");
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&list, &in);
        QTest::qWait(60);  // the speech timer's tick and then some
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(list.Selected(), c.selected);
        EXPECT_EQ(speaker.said, c.heard);
    }
}

TEST_F(VIMSWindowTest, ClosingReleasesTheControls)
{
    window->close();
    EXPECT_EQ(VIMS_Module::VIMC->LBOX[0], nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->PARBOX, nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->StatL, nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->SearchBox, nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->ValueBoxL, nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->ValueBoxC, nullptr);
    EXPECT_EQ(VIMS_Module::VIMC->DispPar, nullptr);
    EXPECT_FALSE(VIMValueChoosers::List || VIMValueChoosers::Combo);
}

// A choice in a level puts the search box, the value choosers and the parameter display away.
TEST_F(VIMSWindowTest, AChoiceHidesWhatBelongedBelow)
{
    window->SearC()->show();
    window->VIMValL()->show();
    VIMS_Module::VIMC->CHANGE_MODE(QStringLiteral("Program Mode"));
    EXPECT_TRUE(window->SearC()->isHidden());
    EXPECT_TRUE(window->VIMValL()->isHidden());
    EXPECT_TRUE(window->ParDSPL()->isHidden());
    VIMSListClass *level1 = window->XList(1);
    level1->Select(level1->Rows().indexOf("Select Program"));
    VIMSListClass *level2 = window->XList(2);
    level2->Select(level2->Rows().indexOf("By Program Name Search"));
    EXPECT_FALSE(window->SearC()->isHidden());
    EXPECT_EQ(window->SearC()->SearchMode, QStringLiteral("By Program Name Search"));
}
