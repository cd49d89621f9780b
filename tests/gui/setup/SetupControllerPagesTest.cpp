#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/SingleWindows.h"
#include "gui/params/PageCanvasFixture.h"
#include "params/QmSVirPRGCont.h"
#include "setup/SetupPageCons.h"
#include "setup/SetupWin.h"

namespace {

using namespace New_SetupModule;

// The controller and switch pages over a fresh model, shown at their size.
class SetupControllerPages : public PageCanvas
{
protected:
    template <class Page> std::unique_ptr<Page> shown(const ParamPage &def, int zone)
    {
        auto page = std::make_unique<Page>(def);
        page->resize(855, 420);
        page->SetContext(0, zone);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }
    static QmSVirPRGCont &control(ParamPageCanvas &page, int number) { return *page.Control(number); }
};

}  // namespace

// The pointer takes only strictly inner points, the first listed control wins, and the wheel turns
// the control under the last pointer move, wherever it turns.
TEST_F(SetupControllerPages, PointerAndWheelFollowTheSetupPageRules)
{
    auto page = shown<SetupControlsCon>(kControlsPageDef, 3);
    QmSVirPRGCont &scale = control(*page, 402);  // (456, 32, 50, 22)
    struct Case
    {
        QPoint at;
        int hit;
    };
    const Case cases[] = {
        { { 456, 40 }, -1 },  // on the left edge
        { { 506, 40 }, -1 },  // on the right edge (left + width)
        { { 457, 33 }, 402 },
        { { 30, 255 }, -1 },  // only the pressure row's destination type, not on the page, lies here
        { { 30, 40 }, 5 },  // the bend range, where destination type 401 is placed
    };
    for (const Case &c : cases) {
        const QmSVirPRGCont *hit = page->At(page->ControlAt(c.at));
        EXPECT_EQ(hit ? int(hit->xIndex) : -1, c.hit) << c.at.x() << "," << c.at.y();
    }

    QTest::mouseMove(page.get(), centre(scale));
    wheel(*page, QPoint(600, 380), -120);  // turned away from it: still the scale
    EXPECT_EQ(STP_PAR[3][402], 1);
    QTest::mouseMove(page.get(), QPoint(600, 380));  // over nothing
    wheel(*page, centre(scale), -120);
    EXPECT_EQ(STP_PAR[3][402], 1);
}

TEST_F(SetupControllerPages, AZoneChangeReloadsTheShownPage)
{
    STP_PAR[1][442] = 7;
    STP_PAR[4][442] = 33;
    auto page = shown<SetupSlidersCon>(kSlidersPageDef, 1);
    EXPECT_EQ(control(*page, 442).mValue, 7);
    page->SetContext(0, 4);
    EXPECT_EQ(control(*page, 442).mValue, 33);

    // The page's own refresh takes only what it lists.
    auto switches = shown<SetupSwitchesSWCon>(kSwitchesPageDef, 4);
    STP_PAR[4][747] = 1;
    STP_PAR[4][742] = 12;
    switches->Par_SetValueS(747);  // the undrawn Dest. Type
    switches->Par_SetValueS(742);
    EXPECT_EQ(control(*switches, 747).mValue, 0);
    EXPECT_EQ(control(*switches, 742).mValue, 12);
    EXPECT_EQ(switches->ControlAt(centre(control(*switches, 747))), -1);
}

TEST_F(SetupControllerPages, ProgramSwitchHalvesShareTheirPlaces)
{
    STP_PAR[0][782] = 5;
    STP_PAR[0][822] = 9;
    auto page = shown<SetupProgSwitchesCon>(kProgramSwitchBankPages[0], 0);
    EXPECT_EQ(page->Butt(0)->Caption, QStringLiteral("Switchas 1-4"));
    EXPECT_EQ(page->Butt(1)->Caption, QStringLiteral("Switches 5-8"));
    // Both half buttons are tab stops, "Switchas 1-4" first.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(page->Butt(i)->focusPolicy() & Qt::TabFocus) << i;
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    page->Butt(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page->Butt(0), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page->Butt(1));
    const QPoint onValue = centre(control(*page, 782));
    EXPECT_EQ(page->At(page->ControlAt(onValue))->xIndex, 782);

    QTest::mouseClick(page->Butt(1), Qt::LeftButton);
    EXPECT_EQ(page->SwGrp, 1);
    EXPECT_EQ(page->At(page->ControlAt(onValue))->xIndex, 822);
    EXPECT_EQ(control(*page, 822).mValue, 9);
    // An edit of the hidden half draws nothing; coming back shows it.
    STP_PAR[0][782] = 6;
    page->Par_SetValueS(782);
    EXPECT_EQ(control(*page, 782).mValue, 5);
    QTest::mouseClick(page->Butt(0), Qt::LeftButton);
    EXPECT_EQ(control(*page, 782).mValue, 6);
    // The Dest. Type of switches 1 to 4 has its place but is not on the page.
    for (int dest : { 787, 797, 807, 817 })
        EXPECT_EQ(page->Control(dest), nullptr) << dest;
}

// The sliders and switches pages paint their controls over the finished frames and captions: no
// caption or frame line shows inside a control (the "y" of "Entry" reaches into the row below it).
TEST_F(SetupControllerPages, SliderAndSwitchControlsLieOverTheirSkin)
{
    STP_PAR[0][444] = 100;
    const auto wholeOnTop = [](ParamPageCanvas &page, std::span<const int> listed) {
        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int number : listed) {
            const QmSVirPRGCont &c = *page.Control(number);
            const QImage own = c.ImageQ.convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown.copy(int(c.Left), int(c.Top), own.width(), own.height()), own) << number;
        }
    };
    auto sliders = shown<SetupSlidersCon>(kSlidersPageDef, 0);
    wholeOnTop(*sliders, kSlidersList);
    auto switches = shown<SetupSwitchesSWCon>(kSwitchesPageDef, 0);
    wholeOnTop(*switches, kSwitchesList);
}

TEST_F(SetupControllerPages, Pictures)
{
    STP_PAR[0][400] = 1;
    STP_PAR[0][442] = 100;
    STP_PAR[0][750] = 64;
    auto controls = shown<SetupControlsCon>(kControlsPageDef, 0);
    screenshot(*controls, "setup_controllers_page");
    auto sliders = shown<SetupSlidersCon>(kSlidersPageDef, 0);
    screenshot(*sliders, "setup_sliders_page");
    auto switches = shown<SetupSwitchesSWCon>(kSwitchesPageDef, 0);
    screenshot(*switches, "setup_switches_page");
    auto programSwitches = shown<SetupProgSwitchesCon>(kProgramSwitchBankPages[0], 0);
    screenshot(*programSwitches, "setup_program_switches_page");
    QTest::mouseClick(programSwitches->Butt(1), Qt::LeftButton);
    screenshot(*programSwitches, "setup_program_switches_page_5_8");
}

// The setup window makes each of these pages under its own class and reloads the shown one for a
// newly selected zone.
TEST_F(SetupControllerPages, EachPageFromItsPageButton)
{
    STP_PAR[0][442] = 5;
    STP_PAR[1][442] = 9;
    SetupWindow &w = SetupWin();
    w.NoDump = true;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    struct Case
    {
        qint64 code;
        const char *page;
    };
    const Case cases[] = {
        { SetupWindow::kControls, "SetupControlsCon" },
        { SetupWindow::kSliders, "SetupSlidersCon" },
        { SetupWindow::kProgramSwitches, "SetupProgSwitchesCon" },
        { SetupWindow::kSwitches, "SetupSwitchesSWCon" },
        { SetupWindow::kRiff, "SetupRiffCon" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        ASSERT_NE(w.Butt(int(c.code)), nullptr);
        QTest::mouseClick(w.Butt(int(c.code)), Qt::LeftButton, {}, QPoint(10, 9));
        ASSERT_NE(w.ShownPage(), nullptr);
        EXPECT_STREQ(w.ShownPage()->metaObject()->className(), c.page);
    }
    w.DisplayCon(SetupWindow::kArp);
    EXPECT_NE(qobject_cast<SetupArpCon *>(w.ShownPage()), nullptr);

    w.DisplayCon(SetupWindow::kSliders);
    EXPECT_EQ(w.SetupSliders->Control(442)->mValue, 5);
    w.Select_Zone(1);
    EXPECT_EQ(w.SetupSliders->Control(442)->mValue, 9);
    SingleWindows::Reset();
}
