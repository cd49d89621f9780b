#include <gtest/gtest.h>

#include "templatekit/KitMath.h"
#include "templatekit/KitValue.h"

using namespace KitMath;

TEST(KitMath, CircularKnobReadsTheAngleFromStraightDown)
{
    // A 59-pixel knob turns around (29, 29); its travel of 290 degrees starts 35 degrees past down.
    struct Case
    {
        int x, y;
        qint64 value;
    };
    const Case cases[] = {
        { 29, 0, 50 },  // straight up
        { 0, 29, 18 },  // straight left
        { 58, 29, 81 },  // straight right
        { 29, 58, 0 },  // straight down
        { 23, 58, 0 },  // up to 35 degrees clockwise from down: the start of the travel
        { 35, 58, 100 },  // up to 35 degrees anticlockwise from down: its end
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(KnobAngleValue(59, c.x, c.y, 100), c.value);
    }
    EXPECT_FALSE(KnobAngleValue(59, 29, 29, 100).has_value());
    // range / 290 in single precision falls short of the top for these ranges: the end of the
    // travel still gives the whole range
    for (float range : { 73.0f, 89.0f, 105.0f, 121.0f }) {
        SCOPED_TRACE(range);
        EXPECT_EQ(KnobAngleValue(59, 35, 58, range), qint64(range));
    }
}

TEST(KitMath, SlidersMapThePointerAlongTheirTravel)
{
    const float range = SliderRange(0, 100, 100);
    EXPECT_FLOAT_EQ(range, float(100.0 / 57.0));
    struct Case
    {
        qint64 p, h;
    };
    const Case cases[] = { { 20, 0 }, { 21, 0 }, { 22, 1 }, { 78, 99 }, { 79, 101 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(HSliderValue(0, range, c.p), c.h);
        EXPECT_EQ(VSliderValue(100, range, c.p), 100 - c.h);
    }
    // A slider without travel stands still instead of dividing by nothing.
    EXPECT_EQ(SliderRange(0, 100, 43), 0.0f);
    EXPECT_EQ(HSliderValue(5, SliderRange(5, 100, 40), 70), 5);
}

TEST(KitMath, KnobDragStepAndFilmFrame)
{
    struct Step
    {
        qint64 max, step;
    };
    for (const Step &s : { Step { 10, 15 }, Step { 14, 15 }, Step { 15, 2 }, Step { 40, 2 }, Step { 59, 2 },
             Step { 60, 1 }, Step { 100, 1 } }) {
        SCOPED_TRACE(s.max);
        EXPECT_EQ(KnobDragStep(s.max), s.step);
    }
    struct Frame
    {
        qint64 value, min;
        float range;
        qint64 frame;
    };
    const Frame frames[] = {
        { 0, 0, 100, 0 }, { 100, 0, 100, 64 }, { 50, 0, 100, 32 }, { -20, 0, 100, 0 }, { 300, 0, 100, 64 },
        { 10, 10, 0, 0 },  // a knob without range shows its first frame
    };
    for (const auto &f : frames) {
        SCOPED_TRACE(f.value);
        EXPECT_EQ(KnobFrame(f.value, f.min, f.range), f.frame);
    }
}

// The target runs from pmin at the control's Min toward pmax by a factor kept as a float, cut
// toward pmin; the control's Max sends pmax itself, where the float would stop one short.
TEST(KitMath, TargetsFollowTheFloatScaleAndReachTheirFarEnd)
{
    struct Case
    {
        qint64 v, min, max, pmin, pmax, sent;
    };
    const Case cases[] = {
        { 127, 0, 127, 0, 100, 100 },  // one short by the float alone: 99
        { 127, 0, 127, 100, 0, 0 },  // likewise 1
        { 127, 0, 127, 0, 127, 127 }, { 100, 0, 100, 10, 20, 20 }, { 126, 0, 127, 0, 100, 99 },
        { 0, 0, 127, 127, 0, 127 }, { 64, 0, 127, 0, 100, 50 },
        { 3, 0, 6, 0, 100, 49 },  // 100 / 6 as a float lies just below 16.67: 49.99 cut to 49
        { 50, 0, 100, 127, 0, 64 },  // cut toward the minimum's side
        { 5, 5, 5, 30, 90, 30 },  // no range: the minimum's value, no division by zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
            << c.v << " of " << c.min << ".." << c.max << " to " << c.pmin << ".." << c.pmax);
        EXPECT_EQ(TargetValue(c.v, c.min, c.max, c.pmin, c.pmax), c.sent);
    }
}

TEST(KitMath, HomeCellsCanvasHeightAndValueMenu)
{
    EXPECT_EQ(HomeCell(0), QPoint(0, 0));
    EXPECT_EQ(HomeCell(9), QPoint(900, 0));
    EXPECT_EQ(HomeCell(10), QPoint(0, 100));
    EXPECT_EQ(HomeCell(19), QPoint(900, 100));
    EXPECT_EQ(CanvasHeight(1), 210);
    EXPECT_EQ(CanvasHeight(2), 220);
    EXPECT_EQ(CanvasHeight(10), 300);
    EXPECT_EQ(CanvasHeight(11), 310);
    EXPECT_EQ(CanvasHeight(-500), 0);
    EXPECT_EQ(ValueMenuItems(0, 3), QStringList({ "1", "2", "3", "4" }));
    EXPECT_EQ(ValueMenuItems(5, 7), QStringList({ "6", "7", "8" }));
    EXPECT_TRUE(ValueMenuItems(3, 2).isEmpty());
    EXPECT_EQ(ValueMenuItems(0, 5000).size(), kMenuEntries);
}

TEST(KitValue, ValuesReadAsNumbersAndWriteAsTheyWereStored)
{
    struct Case
    {
        QVariant value;
        qint64 number;
        const char *text;
    };
    const Case cases[] = {
        { QVariant(), 0, "" },
        { QVariant(QStringLiteral("60.9")), 60, "60.9" },
        { QVariant(QStringLiteral("")), 0, "" },
        { QVariant(QStringLiteral("-5")), -5, "-5" },
        { QVariant(QStringLiteral("abc")), 0, "abc" },
        { QVariant(QStringLiteral("0.5")), 0, "0.5" },
        { QVariant(qint64(42)), 42, "42" },
        { QVariant(3.0), 3, "3" },
        { QVariant(2.75), 2, "2.75" },
        { QVariant(QStringLiteral("99999999999999999999999")), std::numeric_limits<qint64>::max(),
            "99999999999999999999999" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KitValue::ToInt(c.value), c.number);
        EXPECT_EQ(KitValue::Text(c.value), QByteArray(c.text));
    }
}
