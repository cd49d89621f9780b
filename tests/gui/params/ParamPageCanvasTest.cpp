#include "FreshPageModel.h"
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/Notify.h"
#include "controls/Visual_Par_Module.h"
#include "fx/New_FXModule_Controls.h"
#include "listmode/Speech_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ParamDomainHandler.h"
#include "params/ParamPageCanvas.h"
#include "params/ProgramControlTables.h"
#include "params/Win_Key_Down.h"
#include "program/CommonPages.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupControlTables.h"
#include "setup/SetupZoneCon.h"
#include "shell/Win_Manage_Module.h"

#include "PageCanvasFixture.h"

// The zone page from its table: it takes no keyboard focus, by Tab or by a press; the window's
// arrows and the wheel change the value of the control the pointer rests on through the setup
// domain, one announced change each, and nothing is spoken.
TEST_F(PageCanvas, ZonePageFromItsTable)
{
    SetupZoneCon page(New_SetupModule::kZonePageDef);
    page.SetContext(0, 3);  // zone 4
    EXPECT_EQ(page.count(), 23);
    EXPECT_EQ(page.size(), QSize(850, 200));
    EXPECT_EQ(page.focusPolicy(), Qt::NoFocus);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    Speech_Module::SpeachON = true;

    // The window's arrows reach the control the pointer rests on, with the window's zone.
    QmSVirPRGCont &transpose = *page.Control(21);
    QTest::mouseMove(&page, centre(transpose));
    ASSERT_EQ(New_ProgramModule::QMSACT, &transpose);
    QSignalSpy changed(&NOTIFY(), &Notify::parameterChanged);
    const auto windowKey = [](char code) { Win_Manage_Module::Win_Key_Down(nullptr, 0, 3, QByteArray(1, code)); };
    windowKey(30);  // up
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.takeFirst(), (QList<QVariant> { 713, 0, 3, 21 }));
    EXPECT_EQ(New_SetupModule::STP_PAR[3][21], 1);
    windowKey(31);  // down
    windowKey(28);  // left
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][21], -1);
    EXPECT_EQ(New_SetupModule::STP_PAR[0][21], 0);  // another zone is untouched
    // Keys given to the page itself are its window's: none reaches a control.
    QTest::keyClick(&page, Qt::Key_Up);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][21], -1);

    // The wheel steps the control under the pointer (as the last move left it).
    QmSVirPRGCont &curve = *page.Control(36);
    QTest::mouseMove(&page, centre(curve));
    wheel(page, centre(curve), -120);
    wheel(page, centre(curve), -120);
    EXPECT_EQ(changed.count(), 4);
    // From the stored 0 below the range: the first step reaches its foot 1, the next 2.
    EXPECT_EQ(New_SetupModule::STP_PAR[3][36], 2);
    wheel(page, centre(curve), 120);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][36], 1);

    // A click on a switch's light toggles it, and takes neither the focus nor the keys; nothing
    // is spoken and no focus frame is drawn.
    const QmSVirPRGCont &entry = *page.Control(13);
    const QPoint light(int(entry.Left + entry.KnLeft + 5), int(entry.Top + entry.KnTop + 5));
    Speech_Module::SpeakText.clear();
    QTest::mouseClick(&page, Qt::LeftButton, {}, light);
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(New_SetupModule::STP_PAR[3][13], 1);
    EXPECT_FALSE(page.hasFocus());
    EXPECT_EQ(page.FocusIndex(), -1);
    EXPECT_EQ(Speech_Module::SpeakText, QByteArray());
    EXPECT_NE(QColor(entry.ImageQ.pixel(0, 0)), QColor(0, 255, 255));

    // A change made elsewhere (a menu, another page) shows here.
    ParamDomain::Find(713)->Change({ .zone = 3 }, 22, 1);
    EXPECT_EQ(page.Control(22)->mValue, 1);
    screenshot(page, "param_page_zone");
}

// The same parameter on two pages: each page has its own control at its own place, and a change
// on one shows on the other.
TEST_F(PageCanvas, PlacementsArePerPage)
{
    static constexpr ParamPlace kOther[] = {
        { .number = 55, .left = 5, .top = 5, .width = 60, .height = 80 },
        { .number = 58,
            .left = 70,
            .top = 5,
            .width = 60,
            .height = 80,
            .look = { .kind = 5, .labelWidth = 40, .align = 1, .bevel = true } },
    };
    CMN_ComCon common(New_ProgramModule::kCommonPages[0]);
    ParamPageCanvas other(701, kOther);
    common.SetContext(2, 0);
    other.SetContext(2, 0);
    QmSVirPRGCont &gainHere = *common.Control(55), &gainThere = *other.Control(55);
    EXPECT_NE(&gainHere, &gainThere);
    EXPECT_EQ(gainHere.Left, 368);
    EXPECT_EQ(gainThere.Left, 5);
    EXPECT_EQ(common.Control(58)->CntType, 3);  // the definition's knob
    EXPECT_EQ(other.Control(58)->CntType, 5);  // this page's look

    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QTest::mouseMove(&other, centre(gainThere));
    ASSERT_EQ(New_ProgramModule::QMSACT, &gainThere);
    Win_Manage_Module::Win_Key_Down(nullptr, 2, 0, QByteArray(1, 30));  // up
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[2]->CMN_E[55], 1);
    EXPECT_EQ(gainHere.mValue, 1);
}

// A page shows what arrives as a whole block, and reads its values for its own context.
TEST_F(PageCanvas, RefreshesFromTheCoresSignals)
{
    New_ProgramModule::ResetProgramCommonValues();
    CMN_Sliders sliders(New_ProgramModule::kCommonPages[2]);
    sliders.SetContext(1, 0);
    Program_Banks_Module::VyxEDIT[1]->CMN_E[50] = 64;
    Program_Banks_Module::VyxEDIT[0]->CMN_E[51] = 10;  // another channel
    Program_Banks_Module::VyxEDIT[1]->Display_Common(1);
    EXPECT_EQ(sliders.Control(50)->mValue, 64);
    EXPECT_EQ(sliders.Control(50)->ValueLabel, "64");
    EXPECT_EQ(sliders.Control(51)->ValueLabel, "0");  // channel 0's value is not this page's
    Program_Banks_Module::VyxEDIT[1]->CMN_E[51] = 255;  // no controller
    Program_Banks_Module::VyxEDIT[0]->Display_Common(0);
    EXPECT_EQ(sliders.Control(51)->ValueLabel, "0");  // another channel's block
    Program_Banks_Module::VyxEDIT[1]->Display_Common(1);
    EXPECT_EQ(sliders.Control(51)->ValueLabel, "NONE");
    screenshot(sliders, "param_page_sliders");
}

// The program-common table fills QMSCOM as the windows that share its controls expect.
TEST_F(PageCanvas, CommonControlTableFromTheDefinitions)
{
    New_ProgramModule::Initialize_QMSCOM_vyx();
    for (const auto &c : New_ProgramModule::QMSCOM)
        ASSERT_TRUE(c);
    const QmSVirPRGCont &gain = *New_ProgramModule::QMSCOM[55];
    EXPECT_EQ(gain.DomainType, 701);
    EXPECT_EQ(gain.caption, "Out Gain");
    EXPECT_EQ(gain.Left, 368);
    EXPECT_EQ(gain.KnobType, 1);
    EXPECT_EQ(New_ProgramModule::QMSCOM[58]->KnobType, 2);
    EXPECT_FALSE(New_ProgramModule::QMSCOM[38]->Visible);
    EXPECT_TRUE(New_ProgramModule::QMSCOM[199]->Visible);
    EXPECT_FALSE(New_ProgramModule::QMSCOM[0]->Visible);
    EXPECT_EQ(New_ProgramModule::QMSCOM[0]->DomainType, 0);
    const QmSVirPRGCont &vp = *New_ProgramModule::QMSCOM[250];
    EXPECT_EQ(vp.DomainType, 799);
    EXPECT_EQ(vp.xIndex, 250);
    EXPECT_EQ(vp.Group, 125);
    EXPECT_FALSE(vp.Visible);
    for (auto &c : New_ProgramModule::QMSCOM)
        c.reset();
}

// The setup tables define the controls from the same rows the core sends by; the zone page's
// placer gives them their places afterwards.
TEST_F(PageCanvas, SetupControlTableFromTheDefinitions)
{
    New_SetupModule::Initialize_QMSSTP();
    ASSERT_TRUE(New_SetupModule::STPPAR[1060]);
    ASSERT_TRUE(New_SetupModule::STPPAR[4160]);
    EXPECT_FALSE(New_SetupModule::STPPAR[1061]);
    EXPECT_FALSE(New_SetupModule::STPPAR[2188]);
    const QmSVirPRGCont &input = *New_SetupModule::STPPAR[40];
    EXPECT_EQ(input.caption, "Input Channel.");
    EXPECT_EQ(input.DomainType, 713);
    EXPECT_EQ(input.Group, 43);
    EXPECT_EQ(input.NRPN_p, 36);
    EXPECT_EQ(input.Param, 167);
    EXPECT_EQ(New_SetupModule::STPPAR[292]->NRPN_s, 6);
    EXPECT_EQ(New_SetupModule::STPPAR[10]->DomainType, 0);  // no definition
    EXPECT_TRUE(New_FXModule::QMSFXR[15][70]);
    EXPECT_EQ(New_FXModule::QMSFXR[15][70]->Left, 588);
    EXPECT_EQ(New_FXModule::QMSFXR[15][70]->Top, 464);
    EXPECT_EQ(New_FXModule::QMSFXR[0][11]->Left, 28);

    New_SetupModule::Initialize_QMSSTP_IF_zone();
    EXPECT_EQ(input.Left, 15);
    EXPECT_EQ(input.Top, 102);
    EXPECT_EQ(input.CntType, 0);
    EXPECT_TRUE(input.Visible);
    EXPECT_FALSE(New_SetupModule::STPPAR[93]->Visible);
    EXPECT_EQ(input.NRPN_p, 36);  // the placer leaves the definition alone
    for (auto &c : New_SetupModule::STPPAR)
        c.reset();
    for (auto &box : New_FXModule::QMSFXR)
        for (auto &c : box)
            c.reset();
}
