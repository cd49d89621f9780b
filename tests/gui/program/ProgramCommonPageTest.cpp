#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/PopupMenu.h"
#include "controls/Visual_Par_Module.h"
#include "fx/FXSelect.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "program/ProgramCommonHandlers.h"
#include "program/SharedLayoutRows.h"
#include "vpt/VP_Module.h"
#include "controls/SingleWindows.h"
#include "fx/FXSelectWindow.h"

using namespace New_ProgramModule;

namespace {

// The real common, layer and organ control tables and their handlers over a fresh model.
class ProgramCommonPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        ParamDomains::Clear();
        ParamDomain::Reset();
        ResetProgramCommonValues();
        ResetOrganValues();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::Qrn_MODE = {};
        Initialize_QMSCOM_vyx();
        Initialize_QMSLAY();
        Initialize_QMSQrn();
        InstallProgramCommonHandlers();
    }
    void TearDown() override
    {
        ParamDomains::Clear();
        PopupMenu::Runner = nullptr;
        FXSelect::ShowMe = nullptr;
        Declaration_Module::Qrn_MODE = {};
    }
};

// What a layout sets on a control.
struct Look
{
    qint64 left, top, width, height, min, max, group, kind, label, align, slider, knob;
    QByteArray caption;
    bool bevel, visible;
    bool operator==(const Look &) const = default;
};

// The visibility of the controls whose group alone follows the layout follows "Globals" instead.
Look lookOf(const QmSVirPRGCont &c, bool relaid = true)
{
    return { c.Left, c.Top, c.width, c.Height, c.Min, c.Max, c.Group, c.CntType, c.ValueLabWidth, c.Align,
        c.SliderSize, c.KnobType, c.caption, c.HasBevel, !relaid || c.Visible };
}

QmSVirPRGCont &shared(int domain, int number)
{
    return domain == 701 ? *QMSCOM[size_t(number)] : *QMSLAY[size_t(number)];
}

struct Shared
{
    QmSVirPRGCont *control;
    bool relaid;
    Look look;
};

std::vector<Shared> sharedLooks()
{
    std::vector<Shared> all;
    for (const SharedRow &r : kOrganLayoutRows)
        all.push_back({ &shared(r.domain, r.def.number), true, lookOf(shared(r.domain, r.def.number)) });
    for (const SharedGroupRun &r : kSharedGroupRuns)
        for (int n = r.first; n <= r.last; ++n)
            all.push_back({ &shared(r.domain, n), false, lookOf(shared(r.domain, n), false) });
    return all;
}

}  // namespace

// An organ program moves the shared controls onto the organ window's panels; a normal program
// gives every one its start-up definition back; a repeat touches nothing.
TEST_F(ProgramCommonPage, SharedControlsFollowTheKindOfProgram)
{
    const auto atStart = sharedLooks();
    EXPECT_EQ(atStart.size(), 92u);
    const std::array<qint64, 201> values {};
    Declaration_Module::Qrn_MODE[0] = true;
    APL_PrgCom(0, values);
    EXPECT_EQ(QMSCOM[37]->caption, "Bend Range Up");
    EXPECT_EQ(QMSCOM[37]->width, 160);
    EXPECT_EQ(QMSCOM[57]->caption, "OutPan Mode");
    EXPECT_EQ(QMSCOM[58]->KnobType, 2);
    EXPECT_EQ(QMSLAY[2]->Min, -168);
    EXPECT_EQ(QMSLAY[2]->Max, 87);
    EXPECT_EQ(QMSLAY[76]->CntType, 5);
    EXPECT_EQ(QMSLAY[218]->caption, "");
    EXPECT_EQ(QMSCOM[61]->Group, 115);
    EXPECT_EQ(QMSLAY[96]->Group, 357);
    EXPECT_EQ(QMSCOM[100]->Group, 101);
    QMSCOM[37]->nValue = 5;
    APL_PrgCom(0, values);  // the organ layout stands
    EXPECT_EQ(QMSCOM[37]->nValue, 5);

    Declaration_Module::Qrn_MODE[0] = false;
    Declaration_Module::Qrn_MODE[1] = true;
    APL_PrgCom(1, values);  // another channel's organ program leaves the edited one's layout
    EXPECT_EQ(QMSCOM[37]->nValue, 5);
    APL_PrgCom(0, values);
    for (const Shared &s : atStart) {
        SCOPED_TRACE(testing::Message() << s.control->DomainType << " " << s.control->xIndex);
        EXPECT_TRUE(lookOf(*s.control, s.relaid) == s.look);
    }
    EXPECT_EQ(QMSCOM[37]->caption, "Pitch Bend Range Up");
    // The four controls an organ program moved furthest, as the normal layout defines them.
    const QmSVirPRGCont &level = *QMSLAY[76];
    EXPECT_EQ(level.caption, "Output");
    EXPECT_EQ(level.CntType, 4);
    EXPECT_EQ(QRect(int(level.Left), int(level.Top), int(level.width), int(level.Height)), QRect(24, 10, 60, 183));
    EXPECT_EQ(level.Min, -96);
    EXPECT_EQ(level.Max, 24);
    EXPECT_EQ(level.Group, 365);
    EXPECT_EQ(QMSLAY[228]->caption, "Output");
    EXPECT_EQ(QMSLAY[228]->Left, 163);
    EXPECT_EQ(QMSLAY[228]->Top, 329);
    EXPECT_EQ(QPoint(int(QMSLAY[22]->Left), int(QMSLAY[22]->Top)), QPoint(434, 58));
    EXPECT_EQ(QPoint(int(QMSLAY[23]->Left), int(QMSLAY[23]->Top)), QPoint(434, 80));
    EXPECT_EQ(QMSLAY[0]->caption, "Key Map 1");
    EXPECT_EQ(QMSLAY[0]->Min, 0);
    EXPECT_EQ(QMSLAY[0]->Max, 5120);
    QMSCOM[37]->nValue = 5;
    APL_PrgCom(0, values);
    EXPECT_EQ(QMSCOM[37]->nValue, 5);
}

// A switch flips, a three-state control steps, the chains open the chain selector; a choice takes
// the control's road to the store.
TEST_F(ProgramCommonPage, CommonMenus)
{
    struct Case
    {
        int parameter;
        qint64 before, after;
    };
    const Case cases[] = {
        { 100, 1, 0 },
        { 100, 0, 1 },
        { 100, 5, 0 },
        { 176, 0, 1 },
        { 40, 0, 1 },
        { 40, 1, 2 },
        { 40, 2, 0 },
        { 40, 3, 3 },
        { 62, 2, 0 },
        { 37, 4, 4 },
        { 55, 4, 4 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " from " << c.before);
        PRG_COM[0][size_t(c.parameter)] = c.before;
        PCMN_ShowMenu(0, c.parameter, 0, 0);
        EXPECT_EQ(PRG_COM[0][size_t(c.parameter)], c.after);
    }

    QList<QList<qint64>> opened;
    FXSelect::ShowMe = [&](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        opened << QList<qint64> { context, channel, layer, chain };
    };
    PRG_COM[3][84] = 130;
    PRG_COM[3][96] = 7;
    PRG_COM[3][108] = 9;
    for (int p : { 84, 96, 108 })
        PCMN_ShowMenu(3, p, 0, 0);
    EXPECT_EQ(opened, (QList<QList<qint64>> { { 503, 3, 0, 130 }, { 501, 3, 0, 7 }, { 502, 3, 0, 9 } }));

    // The LFO shape takes the layer's shape list; the choice is a common value.
    PopupMenu::Runner = [](QMenu &menu, const QPoint &) { return menu.actions().at(4); };
    PCMN_ShowMenu(0, 75, 0, 0);
    EXPECT_EQ(PRG_COM[0][75], 4);
    PopupMenu::Runner = [](QMenu &, const QPoint &) { return nullptr; };
    PCMN_ShowMenu(0, 75, 0, 0);
    EXPECT_EQ(PRG_COM[0][75], 4);
}

// Installed as the editor installs it, a chain control of the common page opens the FX chain
// selector on its place, with the chain the control holds.
TEST_F(ProgramCommonPage, TheChainControlOpensTheFXChainSelector)
{
    FXSelect::Install();
    PRG_COM[3][84] = 130;
    PCMN_ShowMenu(3, 84, 0, 0);
    ASSERT_TRUE(WindowOpen<FXSelectWindow>());
    QWidget *selector = FXSelect::Window();
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->windowTitle(), QStringLiteral("Program Chn: 4  Select FX Chain for Insert"));
    EXPECT_EQ(Declaration_Module::Cur_FXChain, 130);
    EXPECT_EQ(Declaration_Module::Cur_LayerPlus, 503);
    selector->close();
    EXPECT_FALSE(WindowOpen<FXSelectWindow>());
}

// An organ switch flips; other organ controls pop their values.
TEST_F(ProgramCommonPage, OrganMenus)
{
    Program_Banks_Module::VyxEDIT[0]->DAT_K = QByteArray(kOrganBlockSize, '\0');
    QrnL_ShowMenu(0, 8, 0, 0);
    EXPECT_EQ(PRG_Qrn[0][8], 1);
    QrnL_ShowMenu(0, 8, 0, 0);
    EXPECT_EQ(PRG_Qrn[0][8], 0);
    int items = 0;
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) {
        items = int(menu.actions().size());
        return menu.actions().at(100);
    };
    QrnL_ShowMenu(0, 12, 0, 0);
    EXPECT_EQ(items, 193);
    EXPECT_EQ(PRG_Qrn[0][12], 100);
    // The drawbars take the channel's range when drawn.
    PRG_Qrn_MAX_8[0] = 127;
    ParamDomains::Find(707)->FetchValue(*QMSQrn[72], 0, 0);
    EXPECT_EQ(QMSQrn[72]->Max, 127);
}
