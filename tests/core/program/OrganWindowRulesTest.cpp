/*
 * Pins down pure lookup functions with fixed tables: which panel a changed value is drawn on,
 * which graph point it moves, where a panel's controls sit, and how the window is arranged by
 * width. The first three tests share a fixture that puts the organ layout in force. The last one
 * is a plain test and runs without it. Values are told apart by a table letter or domain as well
 * as by number, so a number alone identifies nothing.
 */
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

#include "program/OrganWindowRules.h"
#include "program/SharedLayout.h"

using namespace OrganWindowRules;

namespace {

// The organ layout of the shared controls, as an organ program puts it in force.
class OrganWindowRulesTest : public ::testing::Test
{
protected:
    // The flag is global to the process, so TearDown lowers it again; a test that ran next would
    // otherwise start with the organ layout in force.
    void SetUp() override { New_ProgramModule::Initialize_QMSLAY_Qrn_OK = true; }
    void TearDown() override { New_ProgramModule::Initialize_QMSLAY_Qrn_OK = false; }
};

}  // namespace

// Each changed value is drawn on the panel of its group, and nowhere for a group the window
// does not show.
TEST_F(OrganWindowRulesTest, ValuesRouteByGroup)
{
    struct Case
    {
        char table;
        int number;
        Panel panel;
    };
    // The same number can lead to different panels: 64 is EQ in K but ASR in C, and 22 is DrawBar
    // in K but Misc in L. Panel::None is the expected answer for numbers that have no panel here.
    const Case cases[] = {
        { 'K', 7, Panel::DrawBar },
        { 'K', 72, Panel::DrawBar },
        { 'K', 22, Panel::DrawBar },
        { 'K', 5, Panel::Misc },
        { 'K', 87, Panel::Misc },
        { 'K', 85, Panel::ToneWheel },
        { 'K', 23, Panel::ToneWheel },
        { 'K', 64, Panel::EQ },
        { 'K', 41, Panel::None },
        { 'K', 9, Panel::None },
        { 'C', 61, Panel::ASR },
        { 'C', 64, Panel::ASR },
        { 'C', 68, Panel::Fun },
        { 'C', 84, Panel::FX },
        { 'C', 177, Panel::FX },
        { 'C', 73, Panel::LFO2 },
        { 'C', 100, Panel::ToneWheel },
        { 'C', 37, Panel::ToneWheel },
        { 'C', 57, Panel::DrawBar },
        { 'C', 1, Panel::None },
        { 'L', 86, Panel::ASR },
        { 'L', 95, Panel::ASR },
        { 'L', 115, Panel::Fun },
        { 'L', 98, Panel::LFO1 },
        { 'L', 103, Panel::LFO2 },
        { 'L', 22, Panel::Misc },
        { 'L', 76, Panel::ModWin },
        { 'L', 228, Panel::ModWin },
        { 'L', 2, Panel::ToneWheel },
        { 'L', 106, Panel::None },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.table) + std::to_string(c.number));
        // Letters other than K and C fall through to RouteL, so a new table needs its own branch
        // here.
        const Panel p = c.table == 'K' ? RouteK(c.number)
            : c.table == 'C'           ? RouteC(c.number)
                                       : RouteL(c.number);
        EXPECT_EQ(p, c.panel);
    }
}

// The ASR graphs: which point a value moves, and which control a dragged point edits.
TEST_F(OrganWindowRulesTest, AsrGraphPoints)
{
    EXPECT_EQ(GraphPointC(64)->point, 2);
    EXPECT_EQ(GraphPointC(64)->graph, 1);
    // 61 is drawn on the ASR panel, as the routing test shows, yet moves no graph point: the two
    // lookups answer separately.
    EXPECT_FALSE(GraphPointC(61));
    EXPECT_EQ(GraphPointL(88)->graph, 0);
    EXPECT_EQ(GraphPointL(88)->point, 1);
    EXPECT_EQ(GraphPointL(95)->point, 3);
    EXPECT_FALSE(GraphPointL(91));
    // The way back from the lookups above: 64 moves point 2 of graph 1, and dragging that point
    // edits 64 in domain 701. With the last argument false the same point edits 94 in domain 709
    // instead.
    EXPECT_EQ(GraphTarget(1, 2, true).number, 64);
    EXPECT_EQ(GraphTarget(1, 2, true).domain, 701);
    EXPECT_EQ(GraphTarget(1, 2, false).number, 94);
    EXPECT_EQ(GraphTarget(1, 2, false).domain, 709);
    EXPECT_EQ(GraphTarget(0, 1, true).number, 88);
}

// The panels' slot lists and sizes, with the borrowed controls at their organ-layout places.
TEST_F(OrganWindowRulesTest, PanelsAndTheirPlaces)
{
    struct Case
    {
        Panel panel;
        int width, height, slots;
    };
    const Case cases[] = {
        { Panel::ToneWheel, 327, 210, 10 },
        { Panel::EQ, 611, 210, 12 },
        { Panel::Misc, 611, 210, 10 },
        { Panel::DrawBar, 938, 280, 23 },
        { Panel::ModWin, 611, 210, 20 },
        { Panel::Perc, 710, 351, 29 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(Spec(c.panel).name);
        EXPECT_EQ(Spec(c.panel).width, c.width);
        EXPECT_EQ(Spec(c.panel).height, c.height);
        const std::vector<ParamPlace> places = Places(c.panel);
        // A wrong count must end the test here, because the indexing after the loop relies on the
        // 10 tone wheel places and on a draw bar list that is not empty.
        ASSERT_EQ(int(places.size()), c.slots);
        for (const ParamPlace &p : places) {
            // A place may end exactly on the panel's edge. On the 210 high tone wheel panel, the
            // control at top 170 can be at most 40 high.
            EXPECT_LE(p.left + p.width, c.width) << p.number;
            EXPECT_LE(p.top + p.height, c.height) << p.number;
        }
    }
    const std::vector<ParamPlace> tone = Places(Panel::ToneWheel);
    EXPECT_EQ(tone[1].number, 2);
    EXPECT_EQ(tone[1].domain, 709);
    EXPECT_EQ(tone[1].top, 170);
    EXPECT_EQ(tone[6].number, 85);
    EXPECT_EQ(tone[6].domain, 0);
    EXPECT_EQ(Places(Panel::DrawBar).back().domain, 701);
}

TEST(OrganWindowLayout, WidthsAndPages)
{
    EXPECT_EQ(WidthFor(1399), 945);
    EXPECT_EQ(WidthFor(1400), 1420);
    EXPECT_EQ(Lower(false).drawBarLeft, -1500);
    EXPECT_EQ(Lower(true).lfo2.top, 168);
    // The rearranging moves the LFO pages only: each stays 470 x 103 in either arrangement.
    struct Case
    {
        bool drawbars;
        Rect lfo1, lfo2;
    };
    // The right edges are 945 + 470 = 1415 and 474 + 470 = 944, which stay just inside the two
    // window widths 1420 and 945.
    const Case cases[] = {
        { true, { 945, 62, 470, 103 }, { 945, 168, 470, 103 } },
        { false, { 474, 276, 470, 103 }, { 474, 383, 470, 103 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.drawbars);
        // Only the first element spells out std::pair; the list's type is deduced from it, so the
        // second can be plain braces. Comparing tuples needs no equality operator on Rect.
        for (const auto &[got, want] :
            { std::pair { Lower(c.drawbars).lfo1, c.lfo1 }, { Lower(c.drawbars).lfo2, c.lfo2 } })
            EXPECT_EQ(std::tuple(got.left, got.top, got.width, got.height),
                std::tuple(want.left, want.top, want.width, want.height));
    }
    EXPECT_EQ(Parked(Panel::Fun).left, -50);
    EXPECT_EQ(kDisplayKB.back(), 83);
    EXPECT_EQ(kDisplayKB.size(), 74u);
}
