/*
 * Checks the VPT pick menus without a user: a picker answers each menu that pops up and records
 * its entries. The fixture installs the menus before each test and resets the view registry
 * afterwards. One test compares returned tags and recorded entries; the other follows a modulation
 * change to its layer menu.
 */
#include <gtest/gtest.h>

#include "app/ViewRegistry.h"

#include "../params/MenuPicker.h"
#include "app/Diagnostics.h"
#include "controls/Visual_Par_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "program/LayerDomainHandler.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/VPTClass.h"
#include "vpt/VPTMenus.h"

namespace {

class VPTMenusTest : public ::testing::Test
{
protected:
    void SetUp() override { VPTMenus::Install(); }
    void TearDown() override { ViewRegistry::Reset(); }
    MenuPicker picker;
};

}  // namespace

TEST_F(VPTMenusTest, PickMenusPopAsTheirTreeAndGiveTheChosenTag)
{
    VPTClass t;
    t.Add_Parameter("taken", 1);
    // Picks are used in call order, one per menu, so they must match the four Pop calls below; the
    // null third one dismisses its menu, which is still recorded.
    picker.picks
        = { [](QMenu &m) { return MenuPicker::byData(m, 4); }, [](QMenu &m) { return MenuPicker::at(m, 0); },
              nullptr, [](QMenu &m) { return MenuPicker::byData(m, 70); } };
    EXPECT_EQ(VPTClass::Pop_Add_Parameter_Type(10, 20), 4);  // "Prg Insert"
    EXPECT_EQ(t.Pop_Control_IP(0, 0), 128);  // "Description"
    EXPECT_EQ(t.Pop_MidiCC_VP(0, 0), VPTMenu::kNoChoice);  // dismissed
    EXPECT_EQ(t.Pop_ControlID_VP(0, 0), 70);
    ASSERT_EQ(picker.shown.size(), 4u);
    EXPECT_EQ(picker.shown[0].size(), 12);
    EXPECT_EQ(
        picker.shown[1].mid(0, 4), QStringList({ "Description", "SLIDER CONTROLS/", "Breath", "Switch" }));
    EXPECT_EQ(picker.shown[2].mid(0, 3), QStringList({ "MIDII CC#", "-", "1 - 9/" }));
    EXPECT_EQ(picker.shown[2].size(), 15);
}

TEST_F(VPTMenusTest, ChangeModValueOpensTheLayerParametersMenu)
{
    Visual_Par_Module::LoadAllControlSupport();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    ParamDomains::Clear();
    ParamDomain::Reset();
    New_ProgramModule::Initialize_QMSLAY();
    LayerDomainHandler::Install();
    ModToVP_module::ChangeModValue(9, 0, 0, 0, 0);  // dismissed: nothing changes
    EXPECT_EQ(picker.shown.size(), 1u);
    // Emptied so that the single line counted below can only come from the 1001 call, which opens
    // no menu.
    Diagnostics::clear();
    ModToVP_module::ChangeModValue(1001, 0, 0, 0, 0);
    EXPECT_EQ(picker.shown.size(), 1u);
    EXPECT_EQ(Diagnostics::lines().filter("layer parameter 1001 has no control").size(), 1);
    // TearDown resets only the view registry, so the domains are cleared here.
    ParamDomains::Clear();
}
