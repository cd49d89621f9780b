/*
 * Checks the texts VPTClass gives for its table rows and info entries, the rules for adding an
 * entry, and the menus that offer numbers still free. Most tests fill the public arrays and counts
 * directly instead of decoding a block, so a row or entry counts as used only once its count
 * covers it. The menus are nested item lists that can be examined without a display. Only the last
 * test passes one through the registered menu view and gets a choice back.
 */
#include <QStringList>
#include <stdexcept>
#include <gtest/gtest.h>

#include "app/ViewRegistry.h"
#include "vpt/VPTClass.h"

namespace {

// Reads one menu level only; submenu entries and tags are left out.
QStringList texts(const VPTMenu::Items &items)
{
    QStringList out;
    for (const VPTMenu::Item &i : items)
        out << i.text;
    return out;
}

// A table whose rows carry these control IDs and controllers.
VPTClass withRows(std::initializer_list<std::pair<int, int>> rows)
{
    // Each pair is stored at the current count, which is then raised, so the arrays and the count
    // stay in step.
    VPTClass t;
    for (const auto &[control, cc] : rows) {
        t.vp_control_id[size_t(t.Item_Count_VP)] = control;
        t.vp_midi_cc[size_t(t.Item_Count_VP)] = cc;
        ++t.Item_Count_VP;
    }
    return t;
}

}  // namespace

TEST(VPTTexts, NamesControlsSubsystemsAndValues)
{
    // Numbers without a name of their own fall back to "CC# n", and this includes numbers outside
    // the controller range, such as 129 and -1.
    const std::pair<qint64, const char *> controls[]
        = { { 1, "Modwheel" }, { 2, "Breath" }, { 6, "Slider A" }, { 12, "CC# 12" }, { 13, "Slider B" },
              { 22, "Slider C" }, { 28, "Slider I" }, { 29, "Switch" }, { 64, "Switch Pedal" },
              { 128, "Description" }, { 0, "CC# 0" }, { 3, "CC# 3" }, { 129, "CC# 129" }, { -1, "CC# -1" } };
    for (const auto &[n, text] : controls)
        EXPECT_EQ(VPTClass::Description_Control(n), text) << n;
    // Unlike the controls, a number outside 0-12 gives an empty text here.
    const std::pair<qint64, const char *> subsystems[] = { { 0, "Global" }, { 4, "Prg Insert" },
        { 5, "Layer Insert 1" }, { 12, "Layer Insert 8" }, { 13, "" }, { -1, "" } };
    for (const auto &[n, text] : subsystems)
        EXPECT_EQ(VPTClass::Description_SubSystem(n), text) << n;

    VPTClass t;
    t.vp_control_id[0] = 64;
    t.vp_subsystem[0] = 4;
    EXPECT_EQ(t.Description(0), "Switch Pedal");
    EXPECT_EQ(t.Get_SubSystem(0), "Prg Insert");
    // 127 is the last value printed as a number before the dashes begin at 128; -1 lies below that
    // limit and is printed as it is.
    const std::pair<qint64, const char *> values[]
        = { { 127, "127" }, { 128, "----" }, { 255, "----" }, { 0, "0" }, { -1, "-1" } };
    for (const auto &[v, text] : values) {
        t.vp_Value[1] = v;
        EXPECT_EQ(t.Get_vpValue(1), text) << v;
    }
    // Info values have a higher limit than row values: 3199 is still a number, 3200 becomes
    // dashes.
    t.ip_Cnt_Val[2] = 3199;
    EXPECT_EQ(t.Get_ip_Cnt_Val(2), "3199");
    t.ip_Cnt_Val[2] = 3200;
    EXPECT_EQ(t.Get_ip_Cnt_Val(2), "----");
    // Outside the slots 0-256 the read fails with the out-of-range error and gives no text; within
    // them, past the count, it gives what the slot holds.
    EXPECT_THROW(t.Description(300), std::out_of_range);
    EXPECT_THROW(t.Get_SubSystem(-1), std::out_of_range);
    EXPECT_THROW(t.Get_vpValue(257), std::out_of_range);
    EXPECT_THROW(t.Get_ip_Cnt_Val(1000), std::out_of_range);
    t.vp_control_id[200] = 22;
    EXPECT_EQ(t.Description(200), "Slider C");
}

TEST(VPTTexts, DescriptionInfoSearchesInfoPagesThenTheFXLists)
{
    VPTClass t = withRows({ { 13, 0 } });
    EXPECT_EQ(t.Description_Info(0), "");
    // The lists are filled from the last one searched to the first, so each new match has to hide
    // the one found before it.
    t.fx_aux2_Cnt_No[0] = 13;
    t.fx_aux2_String[0] = "aux2";
    t.Item_Count_FX_aux2 = 1;
    EXPECT_EQ(t.Description_Info(0), "aux2");
    t.fx_ins_Cnt_No[0] = 13;
    t.fx_ins_String[0] = "insert";
    t.Item_Count_FX_ins = 1;
    EXPECT_EQ(t.Description_Info(0), "insert");
    t.Add_Parameter("info", 13);
    EXPECT_EQ(t.Description_Info(0), "info");
    // Written straight into the arrays, because Add_Parameter refuses a control that is already
    // listed.
    t.ip_Cnt_No[1] = 13;  // a second entry of the same control: the first wins
    t.ip_String[1] = "later";
    t.Item_Count_IP = 2;
    EXPECT_EQ(t.Description_Info(0), "info");
    EXPECT_THROW(t.Description_Info(300), std::out_of_range);
    // With no rows the answer is empty before the index is used, so even 300 does not throw as it
    // did above.
    t.Item_Count_VP = 0;
    EXPECT_EQ(t.Description_Info(0), "");
    EXPECT_EQ(t.Description_Info(300), "");  // nothing read
    // With all four lists empty the index is never read.
    VPTClass bare = withRows({ { 13, 0 } });
    EXPECT_EQ(bare.Description_Info(300), "");
}

TEST(VPTEntries, AddParameterAppendsFreeControlsOnly)
{
    VPTClass t;
    EXPECT_FALSE(t.ItemExists_IP(0));
    // An empty text adds no entry, and the control stays free.
    t.Add_Parameter("", 5);
    EXPECT_EQ(t.Item_Count_IP, 0);
    // These take indexes 0 to 2, so the next entry lands at index 3.
    for (int c : { 1, 2, 3 })
        t.Add_Parameter("x", c);
    t.Add_Parameter("text", 22);
    EXPECT_EQ(t.Item_Count_IP, 4);
    EXPECT_EQ(t.ip_Cnt_No[3], 22);
    EXPECT_EQ(t.ip_Cnt_Val[3], 0);
    EXPECT_EQ(t.ip_String[3], "text");
    EXPECT_FALSE(t.NotAlreadyExist_Cntr_IP(22));
    EXPECT_TRUE(t.ItemExists_IP(3));
    EXPECT_FALSE(t.ItemExists_IP(4));
    // Control 22 is taken, so neither its text nor the count changes.
    t.Add_Parameter("other", 22);
    EXPECT_EQ(t.ip_String[3], "text");
    EXPECT_EQ(t.Item_Count_IP, 4);
    // A text is cut to 256 bytes: the first fits exactly, the second loses its last 44.
    t.Add_Parameter(QByteArray(256, 'a'), 40);
    t.Add_Parameter(QByteArray(300, 'b'), 41);
    EXPECT_EQ(t.ip_String[4].size(), 256);
    EXPECT_EQ(t.ip_String[5], QByteArray(256, 'b'));

    // A full list takes nothing more.
    t.Item_Count_IP = VPTClass::kSlots;
    t.Add_Parameter("more", 500);
    EXPECT_EQ(t.Item_Count_IP, VPTClass::kSlots);
}

TEST(VPTEntries, ControlMenuOffersTheFreeControlsByKind)
{
    VPTClass t;
    VPTMenu::Items root = t.ControlIPMenu();
    EXPECT_EQ(texts(root),
        QStringList({ "Description", "SLIDER CONTROLS", "Modwheel", "Breath", "Switch", "Switch Pedal",
            "CONTROLLERS" }));
    EXPECT_EQ(root[0].tag, 128);
    EXPECT_EQ(texts(root[1].items),
        QStringList({ "Slider A", "Slider B", "Slider C", "Slider D", "Slider E", "Slider F", "Slider G",
            "Slider H", "Slider I" }));
    EXPECT_EQ(root[1].items[0].tag, 6);
    const VPTMenu::Items &controllers = root[6].items;
    // The numbers 1-127 less the 13 that have names (four single entries and nine sliders) leave
    // 114.
    ASSERT_EQ(controllers.size(), 114u);
    EXPECT_EQ(texts({ controllers[0], controllers[1], controllers[2] }),
        QStringList({ "CC# 3", "CC# 4", "CC# 5" }));
    EXPECT_EQ(controllers[3].tag, 7);  // 6 is Slider A
    EXPECT_EQ(texts(controllers).count("CC# 12"), 1);

    for (int c : { 13, 64 })
        t.Add_Parameter("x", c);
    root = t.ControlIPMenu();
    EXPECT_FALSE(texts(root[1].items).contains("Slider B"));
    EXPECT_FALSE(texts(root).contains("Switch Pedal"));
    // Both added controls have names and were never in this submenu, so its size is unchanged. It
    // is reached from the back because the missing "Switch Pedal" moved its index.
    EXPECT_EQ(root.back().items.size(), 114u);

    VPTClass named;
    // All 13 named controls are used up. The single entries disappear, but the slider submenu
    // stays, empty, and "Description" stays because 128 was not added.
    for (int c : { 1, 2, 29, 64, 6, 13, 22, 23, 24, 25, 26, 27, 28 })
        named.Add_Parameter("x", c);
    root = named.ControlIPMenu();
    EXPECT_EQ(texts(root), QStringList({ "Description", "SLIDER CONTROLS", "CONTROLLERS" }));
    EXPECT_TRUE(root[1].items.empty());

    const VPTMenu::Items types = VPTClass::AddParameterTypeMenu();
    // Subsystem 0 is not offered, so each tag checked here is its index plus one.
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types[3].text, "Prg Insert");
    EXPECT_EQ(types[3].tag, 4);
    EXPECT_EQ(types[11].tag, 12);
    EXPECT_FALSE(texts(types).contains("Global"));
}

TEST(VPTPickMenus, OfferTheNumbersNoRowUses)
{
    const VPTClass empty;
    const VPTMenu::Items root = empty.MidiCCMenu();
    // A heading, a separator and 13 ranges: 1-9, eleven ranges of ten, and 120-127.
    ASSERT_EQ(root.size(), 15u);
    EXPECT_EQ(root[0].text, "MIDII CC#");
    EXPECT_EQ(root[0].tag, VPTMenu::kNoChoice);
    EXPECT_EQ(root[1].kind, VPTMenu::Item::Kind::Separator);
    EXPECT_EQ(root[2].text, "1 - 9");
    EXPECT_EQ(root[14].text, "120 - 127");
    size_t numbers = 0;
    // Starts after the heading and the separator; the ranges add up to 9 + 110 + 8 = 127.
    for (size_t i = 2; i < root.size(); ++i)
        numbers += root[i].items.size();
    EXPECT_EQ(numbers, 127u);
    EXPECT_EQ(root[2].items.size(), 9u);
    EXPECT_EQ(root[14].items.size(), 8u);
    EXPECT_EQ(root[2].items[6].text, "CC# 7");
    EXPECT_EQ(root[2].items[6].tag, 7);

    VPTClass tens;
    for (int cc = 10; cc <= 19; ++cc)
        tens.vp_midi_cc[size_t(tens.Item_Count_VP++)] = cc;
    // A range with nothing left keeps its place, so 20-29 is still at index 4.
    EXPECT_TRUE(tens.MidiCCMenu()[3].items.empty());
    EXPECT_EQ(tens.MidiCCMenu()[4].items.size(), 10u);

    const VPTClass one = withRows({ { 5, 64 } });
    // Index 8 is the range 60-69, which loses 64.
    EXPECT_EQ(one.MidiCCMenu()[8].items.size(), 9u);
    // Controllers and control IDs are tracked apart: the row uses 5 as a control ID, so 5 is still
    // free as a controller.
    EXPECT_TRUE(one.NotAlreadyExist_MidiC_VP(5));
    EXPECT_FALSE(one.NotAlreadyExist_CntrID_VP(5));
    const VPTMenu::Items controls = one.ControlIDMenu();
    EXPECT_EQ(controls[0].text, "Control In");
    EXPECT_EQ(controls[2].items.size(), 8u);
    EXPECT_EQ(controls[2].items[3].text, "Control 4");

    // Controllers 0 and 255 lie outside the offered 1-127, so these rows take nothing away.
    const VPTClass noController = withRows({ { 0, 0 }, { 0, 255 } });
    size_t offered = 0;
    for (const VPTMenu::Item &range : noController.MidiCCMenu())
        offered += range.items.size();
    EXPECT_EQ(offered, 127u);
}

TEST(VPTPickMenus, WithoutAMenuNothingIsChosenAndTheCallIsMissing)
{
    // With no view registered the pop-up returns no choice instead of failing, and the registry
    // notes the call as missing.
    EXPECT_EQ(VPTClass().Pop_MidiCC_VP(0, 0), VPTMenu::kNoChoice);
    const QStringList missing = ViewRegistry::TakeMissing();
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].contains(QLatin1String("pop-up menu")));
    struct Menu : VPTMenu::MenuView
    {
        qint64 Pop(const VPTMenu::Items &items, qint64 x, qint64) override
        {
            seen = x;
            // Picks the first entry of the submenu at index 2. For an empty table that is number
            // 1, which the caller must get back unchanged.
            return items[2].items[0].tag;
        }
        qint64 seen = 0;
    } menu;
    ViewRegistry::Register<VPTMenu::MenuView>(menu);
    EXPECT_EQ(VPTClass().Pop_Add_Parameter(40, 0), 1);
    EXPECT_EQ(menu.seen, 40);
    // The view is local to this test, so it must be withdrawn before it goes out of scope.
    ViewRegistry::Withdraw<VPTMenu::MenuView>(menu);
}
