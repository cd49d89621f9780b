#include <gtest/gtest.h>

#include "controls/ParControlRowMath.h"

using namespace ParControlRowMath;

// The first 8 pixels of each 59-pixel cell are a gap that belongs to no cell.
TEST(ParControlRowMath, FindIndexLeavesAGapAtTheStartOfEachCell)
{
    struct Case
    {
        qint64 x, index;
    };
    const Case cases[] = { { 0, -1 }, { 7, -1 }, { 8, 0 }, { 58, 0 }, { 59, -1 }, { 66, -1 }, { 67, 1 },
        { 15 * 59 + 8, 15 }, { 16 * 59 - 1, 15 }, { -3, -1 } };
    for (const Case &c : cases)
        EXPECT_EQ(FindIndex(c.x, 59), c.index) << c.x;
}

// The hosts' circular knob (-1..120, cell 52 wide, pivot at 26): straight below the pivot is the
// knob's lower end, straight above half way, beyond the end of the sweep the top.
TEST(ParControlRowMath, CircularKnobFollowsThePointerAngle)
{
    struct Case
    {
        const char *where;
        qint64 x, y, value;
    };
    const Case cases[] = {
        { "below the pivot", 26, 50, -1 },
        { "above the pivot", 26, 0, 59 },
        { "lower right past the sweep", 40, 50, 120 },
        { "lower left before the sweep", 20, 50, -1 },
        { "on the pivot", 26, 26, -1 },
        { "level to the left", 0, 26, 21 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(KnobOffset(c.x, c.y, 26, 121.0f) - 1, c.value) << c.where;
    // A percent cell sweeps 0-100.
    EXPECT_EQ(KnobOffset(26, 0, 26, 100.0f), 50);
    // The end of the sweep reaches the end of every range, also of those whose factor
    // range / 290 in single precision falls short of it.
    for (const float range : { 73.0f, 89.0f, 105.0f, 121.0f, 2558.0f })
        EXPECT_EQ(KnobOffset(40, 50, 26, range), qint64(range)) << range;
}

// An angle into the sweep gives trunc(k x angle), k = range / 290 in single precision and the
// product in single precision: 75 / 290 x 58 is held just below 15. Only the end of the sweep,
// 290, gives the whole range where that product falls short of it.
TEST(ParControlRowMath, SweepAngleTimesTheSinglePrecisionFactor)
{
    struct Case
    {
        float range;
        double angle;
        qint64 value;
    };
    const Case cases[] = { { 120, 55, 22 }, { 120, 145, 60 }, { 120, 235, 97 }, { 120, 290, 120 },
        { 75, 58, 14 }, { 150, 232, 119 }, { 45, 174, 26 }, { 100, 145, 50 }, { 121, 0, 0 }, { 73, 289, 72 },
        { 73, 290, 73 }, { 89, 290, 89 }, { 105, 290, 105 }, { 121, 290, 121 }, { 2558, 290, 2558 } };
    for (const Case &c : cases)
        EXPECT_EQ(KnobSweepOffset(c.angle, c.range), c.value) << c.range << " at " << c.angle;
}

// Vertical drag: one unit per pixel from 60 up, per 2 pixels below, per 15 below 15; up and
// right raise, down and left lower.
TEST(ParControlRowMath, VerticalDragScalesByTheMaximum)
{
    struct Case
    {
        qint64 back, dx, dy, max, value;
    };
    const Case cases[] = {
        { 10, 0, -5, 120, 15 },
        { 10, 5, 0, 120, 15 },
        { 10, -3, 3, 120, 4 },
        { 10, 0, -5, 40, 12 },
        { 5, 0, -14, 10, 5 },
        { 5, 0, -15, 10, 6 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(VerticalDrag(c.back, c.dx, c.dy, c.max), c.value) << c.max << " " << c.dy;
}

TEST(ParControlRowMath, ValueTexts)
{
    struct Case
    {
        qint64 type, value;
        bool percent;
        const char *text;
    };
    const Case cases[] = {
        { 3, -1, false, "PRG" },
        { 3, 0, false, "-96 dB" },
        { 3, 96, false, "0 dB" },
        { 3, 120, false, "24 dB" },
        { 2, 0, false, "OFF" },
        { 2, 97, false, "1 dB" },
        { 2, 50, true, "50 %" },
        { 1, -3, false, "-3 dB" },
        { 0, 42, false, "42" },
        { 7, 42, false, "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueText(c.type, c.value, c.percent).toStdString(), c.text) << c.type << " " << c.value;
}

TEST(ParControlRowMath, KnobFramesAndSliderScale)
{
    EXPECT_EQ(KnobFrame(-1, -1, 121.0f), 0);
    EXPECT_EQ(KnobFrame(120, -1, 121.0f), 64);
    EXPECT_EQ(KnobFrame(-5, -1, 121.0f), 0);
    EXPECT_EQ(KnobFrame(100, 0, 100.0f), 64);
    EXPECT_EQ(KnobFrame(3, 3, 0.0f), 0);  // an empty range divides nothing
    EXPECT_EQ(SliderRange(0, 127, 43), 0.0);
    EXPECT_EQ(SliderRange(5, 5, 200), 0.0);
    EXPECT_FLOAT_EQ(float(SliderRange(0, 100, 143)), 1.0f);
}
