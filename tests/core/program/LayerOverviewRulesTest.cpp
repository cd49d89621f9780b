/*
 * Checks how stepping, catalogue walking, wheel turns and group edits pick their next value. The
 * three searches return an empty optional when there is nowhere to go, which callers must keep
 * apart from a valid 0. Group edits instead clamp each layer and always give a full array.
 */
#include <gtest/gtest.h>

#include "params/GEN_StrLayer_Module.h"
#include "program/LayerOverviewRules.h"

using namespace LayerOverviewRules;

TEST(LayerOverviewRulesTest, IncrementSkipsTheGapsInTheStepsDirection)
{
    struct Case
    {
        qint64 param;
        qint64 from;
        qint64 step;
        std::optional<qint64> to;
    };
    // Parameter 9 jumps from 37 to 43, 127 to 129 and 132 to 252, and 255 steps up to 0 although
    // max is 1000.
    const Case cases[] = {
        { 9, 37, 1, 43 }, { 9, 127, 1, 129 }, { 9, 132, 1, 252 }, { 9, 255, 1, 0 },
        { 9, 43, -1, 37 },  // down through the gap, not back onto 43
        { 9, 129, -1, 127 }, { 9, 252, -1, 132 }, { 104, 37, 1, 43 },
        { 10, 37, 1, 38 },  // no gaps for other parameters
        { 9, 255, 0, std::nullopt },  // no move
        { 9, 0, -1, std::nullopt },  // below min
        { 9, 1000, 1, std::nullopt },  // above max
    };
    for (const auto &c : cases)
        EXPECT_EQ(Increment(c.from, c.step, 0, 1000, 0, c.param), c.to)
            << c.param << " " << c.from << " " << c.step;
    EXPECT_EQ(Increment(37, 1, 0, 1000, 99, 9), 38) << "gaps belong to domain 0 only";
    EXPECT_FALSE(IncrementReports(0, 300));
    EXPECT_TRUE(IncrementReports(99, 300));
    EXPECT_TRUE(IncrementReports(0, 76));
}

TEST(LayerOverviewRulesTest, CatalogueWalkWrapsToTwoAndStopsAtTheEnds)
{
    GEN_StrLayer_Module::LoadKLYRLabels();
    // This does no range check of its own, so it relies on CatalogueWalk to pass only numbers
    // inside the label table.
    const auto named = [](qint64 n) { return !GEN_StrLayer_Module::LR_Label[n].isEmpty(); };
    EXPECT_EQ(CatalogueWalk(327, 1, named), 2);
    EXPECT_EQ(CatalogueWalk(501, 1, named), std::nullopt);
    EXPECT_EQ(CatalogueWalk(-1, -1, named), std::nullopt);
    EXPECT_EQ(CatalogueWalk(78, -1, named), 76);
    EXPECT_EQ(CatalogueWalk(76, 0, named), 76);
    EXPECT_EQ(CatalogueWalk(77, 0, named), std::nullopt);
    EXPECT_EQ(CatalogueWalk(3, 1, [](qint64) { return false; }), std::nullopt)
        << "a catalogue without names ends after one pass";
}

TEST(LayerOverviewRulesTest, WheelSearchSkipsEmptyTextsAndWrapsOnlyUpwards)
{
    const auto even = [](qint64 n) { return n % 2 == 0; };
    EXPECT_EQ(WheelSearch(2, 1, 0, 10, even), 4);
    // The wrap needs an empty entry passed on the way: 11 is within max and skipped, then 12
    // restarts at 0. With max 10, the first step already leaves the range and the search ends.
    EXPECT_EQ(WheelSearch(10, 1, 0, 11, even), 0);  // 11 empty, wraps to min
    EXPECT_EQ(WheelSearch(2, -1, 1, 10, even), std::nullopt);  // 1 empty, stops below min
    EXPECT_EQ(WheelSearch(10, 1, 0, 10, even), std::nullopt);  // beyond max at once
    EXPECT_EQ(WheelSearch(4, 0, 0, 10, even), 4);  // a horizontal turn re-puts the value
    EXPECT_EQ(WheelSearch(3, 1, 0, 10, [](qint64) { return false; }), std::nullopt);
}

TEST(LayerOverviewRulesTest, GroupChangeShiftsEveryLayerFromTheSnapshot)
{
    std::array<qint64, kLayers> snapshot {};
    snapshot[0] = -10;
    snapshot[2] = 20;
    const auto up = GroupChange(snapshot, 0, 6, -96, 24);
    EXPECT_EQ(up[0], -4);
    EXPECT_EQ(up[1], 6);
    EXPECT_EQ(up[2], 24);  // held at max
    EXPECT_EQ(up[31], 6);
    // Layer 2 was held at 24, yet returns to 20 because each change starts from the snapshot.
    // Working from the clamped result would lose the offsets between layers.
    const auto back = GroupChange(snapshot, 0, 0, -96, 24);
    EXPECT_EQ(back[0], -10);
    EXPECT_EQ(back[2], 20);
    EXPECT_EQ(GroupChange(snapshot, 0, -200, -96, 24)[2], -96);
}
