#include "../params/FreshPageModel.h"
#include <gtest/gtest.h>

#include <QTest>

#include "../params/MenuPicker.h"
#include "RecordingUserInterface.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "controls/QmsGridControl.h"
#include "controls/Visual_Par_Module.h"
#include "master/MasterDefinitions.h"
#include "master/MasterDomainHandler.h"
#include "master/MasterMenus.h"
#include "master/New_MasterModule.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PatIntEdit.h"
#include "objects/PatternSelectWindow.h"
#include "params/MasterControlTables.h"
#include "params/ParamDomain.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayMix.h"
#include "controls/SingleWindows.h"

using namespace New_MasterModule;

namespace {

// The real master control table and handler over a fresh model, a master MIDI page and a
// compressor page to click on.
class MasterMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FreshPageModel();
        New_MasterModule::Reset();
        Initialize_MSTPAR();
        MasterDomainHandler::Install();
        midi.show();
        comp.show();
    }
    void TearDown() override
    {
        ParamDomains::Clear();
        New_MasterModule::Reset();
    }

    // A click on the value field of a parameter's control on a page.
    static void clickValue(ParamPageCanvas &page, int number)
    {
        const QmSVirPRGCont *c = page.Control(number);
        ASSERT_NE(c, nullptr);
        const QPoint at = c->Align == 1 ? QPoint(int(c->Left + c->width - 8), int(c->Top + 8))
                                        : QPoint(int(c->Left + 8), int(c->Top + 22));
        QTest::mouseClick(&page, Qt::LeftButton, {}, at);
    }

    RecordingUserInterface ui;
    MenuPicker menus;
    ParamPageCanvas midi { kMasterMidiPage };
    ParamPageCanvas comp { kMasterCompPage };
};

}  // namespace

// "Destination" and "Sysex ID" warn once each before their menus open; a choice then is taken.
TEST_F(MasterMenus, CommunicationSettingsWarnFirst)
{
    MST_PAR[43] = 2;
    clickValue(midi, 43);
    EXPECT_EQ(ui.messages,
        QStringList { "Changing this setting may cause a loss of communication with the VyxK!" });
    EXPECT_TRUE(menus.shown.empty());
    EXPECT_EQ(MST_PAR[43], 2);

    menus.picks = { [](QMenu &m) { return MenuPicker::byData(m, 5); } };
    clickValue(midi, 43);
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0].size(), 7);
    EXPECT_EQ(menus.shown[0].front(), "LOCAL");
    EXPECT_EQ(MST_PAR[43], 5);
    EXPECT_EQ(ui.messages.size(), 1);

    clickValue(midi, 58);
    EXPECT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(menus.shown.size(), 1u);
    EXPECT_TRUE(WarnA);
    EXPECT_TRUE(WarnB);
}

// Switches and cycles need no menu; a dismissed menu keeps the value, a choice is applied.
TEST_F(MasterMenus, SwitchesCyclesAndMenus)
{
    struct Step
    {
        int number;
        qint64 before, after;
    };
    const Step steps[] = {
        { 233, 0, 1 },
        { 233, 1, 2 },
        { 233, 2, 0 },
        { 233, 5, 0 },  // "SC Input"
        { 48, 0, 1 },
        { 48, 1, 0 },
        { 48, 7, 0 },  // "Prog Change"
        { 231, 3, 0 },
        { 235, 0, 1 },
        { 239, 1, 2 },
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.number << " from " << s.before);
        MST_PAR[size_t(s.number)] = s.before;
        clickValue(s.number == 48 ? midi : comp, s.number);
        EXPECT_EQ(MST_PAR[size_t(s.number)], s.after);
    }
    EXPECT_TRUE(menus.shown.empty());

    MST_PAR[51] = 2;
    clickValue(midi, 51);  // dismissed
    EXPECT_EQ(MST_PAR[51], 2);
    menus.picks = { nullptr, [](QMenu &m) { return MenuPicker::at(m, 2); } };
    clickValue(midi, 51);
    ASSERT_EQ(menus.shown.size(), 2u);
    EXPECT_EQ(menus.shown[1], (QStringList { "OMNI", "POLY", "MULTI" }));
    EXPECT_EQ(MST_PAR[51], 3);
}

// The routing controls' clicks: the allocation and override switches flip, the sends do nothing;
// a chooser's value goes through the control's range.
TEST_F(MasterMenus, RoutingClicksAndChoices)
{
    MST_PAR[3000] = 5;
    MST_ShowMenu(*MSTPAR[3000], 3000, 0, 0);
    EXPECT_EQ(MST_PAR[3000], 0);
    MST_ShowMenu(*MSTPAR[3000], 3000, 0, 0);
    EXPECT_EQ(MST_PAR[3000], 1);
    MST_PAR[3167] = 2;
    MST_ShowMenu(*MSTPAR[3167], 3167, 0, 0);
    EXPECT_EQ(MST_PAR[3167], 0);
    MST_ShowMenu(*MSTPAR[3167], 3167, 0, 0);
    EXPECT_EQ(MST_PAR[3167], 1);
    MST_PAR[3305] = 7;
    MST_ShowMenu(*MSTPAR[3305], 3305, 0, 0);
    EXPECT_EQ(MST_PAR[3305], 7);
    EXPECT_TRUE(menus.shown.empty());

    // The song chooser's "none" is no song number: refused, nothing kept.
    MST_PAR[32] = 12;
    EXPECT_FALSE(MST_ApplyChoice(32, -1));
    EXPECT_EQ(MST_PAR[32], 12);
    EXPECT_TRUE(MST_ApplyChoice(32, 40));
    EXPECT_EQ(MST_PAR[32], 40);

    // General MIDI: switched, then the master settings are read again a little later.
    MSTPAR[18]->Visible = true;
    MST_ShowMenu(*MSTPAR[18], 18, 0, 0);
    EXPECT_EQ(MST_PAR[18], 1);
    EXPECT_TRUE(MasterDomainHandler::instance().RereadPending());
    MST_ShowMenu(*MSTPAR[18], 18, 0, 0);
    EXPECT_EQ(MST_PAR[18], 0);

    // A dismissed source menu is no choice: nothing applied, nothing refused.
    MST_PAR[3174] = 3;
    Diagnostics::clear();
    MST_ShowMenu(*MSTPAR[3174], 3174, 0, 0);
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(MST_PAR[3174], 3);
    EXPECT_EQ(Diagnostics::lines(), QStringList {});
}

// The table as built: hidden and LED controls, routing captions and places, nothing between.
TEST_F(MasterMenus, ControlTableAsBuilt)
{
    EXPECT_FALSE(MSTPAR[18]->Visible);
    EXPECT_FALSE(MSTPAR[284]->Visible);
    EXPECT_TRUE(MSTPAR[26]->Visible);
    EXPECT_EQ(MSTPAR[26]->CntType, 1);
    EXPECT_EQ(MSTPAR[42]->KnobType, 1);
    EXPECT_EQ(MSTPAR[42]->nValue, -999);
    EXPECT_EQ(MSTPAR[42]->DomainType, 711);
    EXPECT_EQ(MSTPAR[3309]->caption, "AUX 1 chn 10");
    EXPECT_EQ(MSTPAR[3309]->Left, 540);
    EXPECT_EQ(MSTPAR[3615]->caption, "AUX 2 chn 16");
    EXPECT_EQ(MSTPAR[3615]->Left, 894);
    EXPECT_EQ(MSTPAR[3003]->caption, "4");
    EXPECT_EQ(MSTPAR[3003]->Left, 186);
    ASSERT_NE(MSTPAR[44], nullptr);
    EXPECT_EQ(MSTPAR[44]->DomainType, 0);
    ASSERT_NE(MSTPAR[3163], nullptr);
    EXPECT_EQ(MSTPAR[3163]->Group, 0);
    for (int n = 3016; n <= 3099; ++n)
        EXPECT_EQ(MSTPAR[size_t(n)], nullptr) << n;
    EXPECT_EQ(MSTPAR[300], nullptr);
    EXPECT_EQ(MSTPAR[3616], nullptr);
}

// The windows General MIDI closes: the layer mixer by its accessor, others by their name.
TEST_F(MasterMenus, GeneralMidiWindowRequestsCloseWindows)
{
    LayMix().show();
    QWidget other;
    other.setObjectName(QStringLiteral("SetupWin"));
    other.show();
    EXPECT_TRUE(WindowOpen<LayMixWindow>());
    emit NOTIFY().windowCloseRequested(QStringLiteral("SetupWin"));
    emit NOTIFY().windowCloseRequested(QStringLiteral("LayMix"));
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(WindowOpen<LayMixWindow>());
}

// The master page's "Intonation" field opens the intonation chooser with its context, and a
// chosen table becomes the field's value.
TEST_F(MasterMenus, TheIntonationFieldOpensTheIntonationChooser)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_Program_Setup_Module::VyxOBJ()->Patt_Int(4).CopyFrom(
        QByteArray("Pure").leftJustified(20, '\0') + QByteArray(30, '\x01'));
    PatIntEdit::Install();
    ParamPageCanvas table { kMasterTablePage };
    table.show();
    MST_PAR[12] = 3;
    clickValue(table, 12);
    PatternSelectWindow &w = PatIntEdit::PatIntEdit();
    EXPECT_EQ(w.DomX, 14);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Intonation Select"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.SnGrid(), Qt::LeftButton, {}, QPoint(60, 24 + 8));
    EXPECT_EQ(MST_PAR[12], 4);
    EXPECT_TRUE(menus.shown.empty());
    w.close();
}
