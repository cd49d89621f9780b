/*
 * Checks the arithmetic behind envelope graphs. The scale functions turn a graph's size and value
 * range into pixels per unit; RunningX and LevelY then use those scales to place points, so a
 * scale must come from the same graph size as the points. DragValue limits an edited value, and
 * AsrSketch builds a small outline directly from its arguments.
 */
#include <gtest/gtest.h>

#include "controls/EnvelopeMath.h"

using namespace EnvelopeMath;

TEST(EnvelopeMath, ScalesOfTheLayerWindowAndAsrGraphs)
{
    // Six pixels of the width are kept free and the rest is shared by seven segments: (437 - 6) /
    // 7 / 255. AsrScaleX shares its 190 pixels among three.
    EXPECT_EQ(EnvelopeScaleX(437, 255), float(431.0 / 7.0 / 255.0));
    EXPECT_FLOAT_EQ(EnvelopeScaleX(437, 255), 0.24145658f);
    EXPECT_EQ(ScaleY(91, 100, 0), float(0.85));
    EXPECT_EQ(ScaleY(91, 200, 0), float(0.425));
    EXPECT_FLOAT_EQ(AsrScaleX(196, 249), 0.2543507f);
    EXPECT_FLOAT_EQ(ScaleY(39, 100, 0), 0.33f);
    // A graph the host has not set up divides by nothing: every point stays at its origin.
    EXPECT_EQ(EnvelopeScaleX(437, 0), 0.0f);
    // A maximum equal to the minimum is an empty range and also gives scale 0.
    EXPECT_EQ(ScaleY(91, 50, 50), 0.0f);
    EXPECT_EQ(AsrScaleX(196, 0), 0.0f);
}

TEST(EnvelopeMath, PointsRunAsTruncatedSums)
{
    // Each step is cut to whole pixels before the next is added: 255 * 0.2415 = 61.57 adds 61, so
    // the second point is 122, not 123. With last = 3, points 4 to 7 must keep their initial zero.
    struct Case { std::array<qint64, 13> times; float scale; std::size_t last; std::array<qint64, 8> xx; };
    const float env = EnvelopeScaleX(437, 255), asr = AsrScaleX(196, 249);
    const Case cases[] = {
        {{0, 255, 255, 255, 255, 255, 255, 255}, env, 10, {0, 61, 122, 183, 244, 305, 366, 427}},
        {{0, 4, 4, 4, 4, 4, 4, 4}, env, 10, {0, 0, 0, 0, 0, 0, 0, 0}},   // up to 4 steps add no pixel
        {{0, 249, 249, 249}, asr, 3, {0, 63, 126, 189}},
        {{0, 100, 50, 10}, asr, 3, {0, 25, 37, 39}},
    };
    for (const Case &c : cases) {
        std::array<qint64, 13> xx{};
        RunningX(c.times, xx, c.last, c.scale);
        for (std::size_t k = 0; k < c.xx.size(); ++k)
            EXPECT_EQ(xx[k], c.xx[k]) << "point " << k;
    }
}

TEST(EnvelopeMath, LevelsAndDrags)
{
    // Y grows downwards, so level 0 lies near the bottom at 88 and the full level at 2. Doubling
    // maxY halves the scale, so level 100 of 200 lands on 45 just as 50 of 100 does.
    struct Case { qint64 height, maxY, level, y; };
    const Case cases[] = {
        {91, 100, 0, 88}, {91, 100, 50, 45}, {91, 100, 100, 2},
        {91, 200, 0, 88}, {91, 200, 100, 45}, {91, 200, 200, 2},
        {39, 100, 100, 2}, {39, 100, 0, 36},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LevelY(c.height, c.level, ScaleY(c.height, c.maxY, 0)), c.y) << c.maxY << " " << c.level;

    EXPECT_EQ(DragValue(10, 10, 255), 20);
    EXPECT_EQ(DragValue(250, 10, 255), 255);
    EXPECT_EQ(DragValue(5, -10, 255), 0);
    // An upper limit of 0 forces the value to 0 even without any movement.
    EXPECT_EQ(DragValue(5, 0, 0), 0);
}

TEST(EnvelopeMath, AsrSketchOfTheLayerSummary)
{
    // Entries 5, 7 and 9 are running sums that start from 1, with the first three arguments scaled
    // down and truncated: 10, 50, 200 add 0, 4 and 18, giving 1, 5, 23. Entry 8 is the peak; the
    // other entries are the same in every row.
    struct Case { qint64 d, a, r, peak; std::array<qint64, 15> ax; };
    const Case cases[] = {
        {0, 0, 0, 1, {0, 1, 16, 1, 12, 1, 12, 1, 1, 1, 12, 68, 12, 68, 16}},
        {0, 0, 0, 0, {0, 1, 16, 1, 12, 1, 12, 1, 0, 1, 12, 68, 12, 68, 16}},
        {100, 100, 100, 1, {0, 1, 16, 1, 12, 10, 12, 19, 1, 28, 12, 68, 12, 68, 16}},
        {10, 50, 200, 0, {0, 1, 16, 1, 12, 1, 12, 5, 0, 23, 12, 68, 12, 68, 16}},
        {369, 369, 369, 1, {0, 1, 16, 1, 12, 36, 12, 71, 1, 106, 12, 68, 12, 68, 16}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.a << " " << c.r);
        EXPECT_EQ(AsrSketch(c.d, c.a, c.r, c.peak), c.ax);
    }
}
