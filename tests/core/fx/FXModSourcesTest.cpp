/*
 * Pins the texts shown for an FX chain's modulation sources and slots. The first test fixes the
 * short source names, and the second holds the source menu against those names. The label tests
 * then place a chain in shared module state, since box names are looked up through the current
 * chain rather than passed in, and clear that state again afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/model/FXChainTestBase.h"
#include "fx/FXModSourceMenu.h"
#include "fx/FX_Fun_Module.h"
#include "params/Vyx_Labels_Module.h"

using namespace FX_Fun_Module;

TEST(FXModSources, ShortNames)
{
    struct Case
    {
        qint64 n;
        const char *name;
    };
    // The rows sit at the edges of the named ranges, with blanks expected at 133, 251 and from 256
    // up. The negative rows expect the text of the magnitude, so -56 reads "MIDI 56".
    const Case cases[] = {
        { 0, "OFF" },
        { 1, "Mod Wheel" },
        { 3, "MIDI 03" },
        { 9, "MIDI 09" },
        { 12, "MIDI 12" },
        { 35, "PWheel" },
        { 38, "FX ASR 2" },
        { 39, "FX FUN 2" },
        { 40, "FX LFO 2" },
        { 41, "Data + Mpr" },
        { 42, "FX FUN 4" },
        { 110, "FX ASR 1" },
        { 111, "ASR 2" },
        { 112, "FX FUN 1" },
        { 113, "FUN 2" },
        { 114, "FX LFO 1" },
        { 115, "FX LFO 1PH" },
        { 116, "LFO 2" },
        { 117, "Data+MP" },
        { 118, "FX FUN 3" },
        { 119, "FUN 4" },
        { 127, "ON" },
        { 128, "-ON" },
        { 132, "GHiKey" },
        { 133, "" },
        { 251, "" },
        { 252, "Roll Off" },
        { 254, "Brth+Ft" },
        { 255, "Soft Pd+ MW" },
        { 256, "" },
        { 999, "" },
        { 1000, "" },
        { -1, "MIDI 01" },
        { -56, "MIDI 56" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FXF_ModControl_norm(c.n), QString::fromUtf8(c.name)) << c.n;
        EXPECT_EQ(FXF_ModControl(c.n), FXF_ModControl_norm(c.n)) << c.n;
    }
    // The program's control sources differ only where the chain has modulators of its own.
    for (qint64 n = -5; n <= 300; ++n) {
        // These numbers are exempt from the comparison with the program's names. 117 stays outside
        // the exemption, so its "Data+MP" must match the program's text.
        const bool own = (n >= 38 && n <= 42) || (n >= 110 && n <= 116) || n == 118;
        if (!own) {
            EXPECT_EQ(FXF_ModControl_norm(n), Vyx_Labels_Module::PEPModControl(n)) << n;
        }
        // "Soft Pd+ MW" at 255 reaches this limit exactly.
        EXPECT_LE(FXF_ModControl_norm(n).size(), 11) << n;
    }
}

// 22 top-level entries, 136 sources, none twice, every one named and 128 left out.
TEST(FXModSources, MenuOffersEveryNamedSourceOnce)
{
    const std::vector<FXMenuEntry> menu = ModSourceMenu();
    // Stops the test on a wrong size, because fixed positions up to 21 are indexed further down.
    ASSERT_EQ(menu.size(), 22u);
    std::map<qint64, QString> offered;
    std::map<QString, qint64> byCaption;
    int submenus = 0;
    const auto take = [&](const FXMenuEntry &e) {
        // emplace refuses a number already present, which is how a second offer is caught across
        // submenus and top-level entries alike.
        EXPECT_TRUE(offered.emplace(e.number, e.caption).second) << e.number << " offered twice";
        byCaption[e.caption] = e.number;
    };
    for (const FXMenuEntry &e : menu) {
        if (e.isSubmenu()) {
            ++submenus;
            for (const FXMenuEntry &i : e.items) {
                EXPECT_FALSE(i.isSubmenu());
                take(i);
            }
        } else {
            take(e);
        }
    }
    EXPECT_EQ(submenus, 13);
    EXPECT_EQ(offered.size(), 136u);
    // Fails both ways, for a named source that is missing and for a blank one that is offered.
    // Numbers outside 0 to 255 would show only in the total above.
    for (qint64 n = 0; n <= 255; ++n)
        EXPECT_EQ(offered.count(n) == 1, n != 128 && !FXF_ModControl_norm(n).isEmpty()) << n;
    EXPECT_EQ(menu[0].caption, "OFF");
    EXPECT_EQ(menu[1].caption, "ON");
    EXPECT_EQ(menu[2].caption, "WHEEL");
    EXPECT_EQ(menu[14].caption, "MIDI");
    EXPECT_EQ(menu[14].items.size(), 39u);
    EXPECT_EQ(menu[21].caption, "Breath+Foot");
    // Menu captions are not the short names: 3 is "MIDI 3" here but "MIDI 03" there.
    EXPECT_EQ(offered[3], "MIDI 3");
    EXPECT_EQ(offered[12], "MIDI 12");
    EXPECT_EQ(byCaption["Data + Mpr"], 41);
    EXPECT_EQ(byCaption["Data+MP"], 117);
    EXPECT_EQ(byCaption["Pitch Wheel"], 35);
    EXPECT_EQ(byCaption["FX LFO 1 PH"], 115);
}

namespace {

class FXModLabels : public FXChainTestBase
{
protected:
    void SetUp() override
    {
        FXChainTestBase::SetUp();
        chain_.FXBOXNAME[0] = "Big Room";
        // Index 1 stays unnamed, which gives the blank "Box 2" row its case.
        chain_.FXBOXNAME[2] = "Slap Echo";
        Declaration_Module::VyxChain[kContext] = &chain_;
        ObjectModule::Cur_Chain = kContext;
    }
    void TearDown() override
    {
        // The slot points at a member of this fixture, so it must be emptied before the fixture is
        // destroyed.
        Declaration_Module::VyxChain[kContext] = nullptr;
        ObjectModule::Cur_Chain = 0;
        FXChainTestBase::TearDown();
    }
    static constexpr int kContext = 33;
    FXChainClass chain_;
};

}  // namespace

// The five columns of a modulation slot, and the LFO and ASR kinds.
TEST_F(FXModLabels, ColumnsAndKinds)
{
    struct Case
    {
        qint64 algorithm, column, display, unit, value;
        const char *text;
    };
    // Column 501 counts boxes from zero: value 2 reads FXBOXNAME[2] and shows "Box 3", while -1
    // means no box. Column 502 depends on the algorithm, 503 and 505 on display and unit. Other
    // columns, such as 0 and 506, print the plain number.
    const Case cases[] = {
        { 0, 501, 0, 0, -1, "NONE" },
        { 0, 501, 0, 0, 2, "Box 3:   Slap Echo" },
        { 0, 501, 0, 0, 1, "Box 2:   " },
        { 0, 501, 0, 0, 16, "Box 17:   " },
        { 1, 502, 0, 0, 0, "Wet/Dry" },
        { 1, 502, 0, 0, 4, "Delay Time" },
        { 1, 502, 0, 0, 5, "" },
        { 77, 502, 0, 0, 0, "" },
        { 0, 503, 22, 1, -3, "-1.5dB" },
        { 0, 505, 22, 1, -3, "-1.5dB" },
        { 0, 504, 0, 0, 3, "MIDI 03" },
        { 0, 504, 0, 0, 115, "FX LFO 1PH" },
        { 0, 0, 0, 0, 12, "12" },
        { 0, 506, 0, 0, -3, "-3" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            Let_FXMOD_VALUELAB(c.algorithm, c.column, c.display, c.unit, c.value), QString::fromUtf8(c.text))
            << c.column << " value " << c.value;

    EXPECT_EQ(Let_FXCOM_VALUELAB(87, 1), "Hold");
    EXPECT_EQ(Let_FXCOM_VALUELAB(100, 2), Vyx_Labels_Module::PEPLFOPhase(2));
    // Kind 86 takes the program's name for 110, one of the numbers exempted in ShortNames.
    EXPECT_EQ(Let_FXCOM_VALUELAB(86, 110), Vyx_Labels_Module::PEPModControl(110));
    EXPECT_EQ(Let_FXCOM_VALUELAB(94, 10), Vyx_Labels_Module::PEPASR(10));
    EXPECT_EQ(Let_FXCOM_VALUELAB(97, -1), Vyx_Labels_Module::PEPLFOMinMax(-1));
    EXPECT_EQ(Let_FXCOM_VALUELAB(99, 1), Vyx_Labels_Module::PEPLFOShape(1));
    EXPECT_EQ(Let_FXCOM_VALUELAB(50, 7), "7");
}
