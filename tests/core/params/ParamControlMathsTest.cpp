/*
 * Checks the arithmetic behind the parameter controls: ranges, layout, dragging, painting and
 * stepping. The functions take plain numbers and return results, so no widget is needed. Their
 * results feed one another: SetMinMax yields the scale that the slider and knob functions take as
 * an argument, here written out by hand. Many results hinge on integer truncation or single
 * precision, so rewriting a formula into an equal-looking one can shift a control by a pixel or a
 * value by one.
 */
#include <gtest/gtest.h>

#include "params/ParamControlMaths.h"

namespace M = ParamControlMaths;

TEST(ParamControlMaths, SetMinMaxGivesRangeAndScaleByType)
{
    struct Case { const char *name; M::RangeInput in; qint64 min, max, zone, offset; float range; bool rangeSet; };
    // The inputs after the name are type, minimum, maximum, width and height; the last is the
    // label width. A vertical slider's zone is its height less 30, and its travel is the zone less
    // 43: 180 gives 150 and 107, so the scale is 127 / 107. The offset is half the width less half
    // the label, each halved on its own: 84 and 61 give 42 - 30 = 12, where (84 - 61) / 2 would
    // give 11. A travel of zero or less counts as 1.
    const Case cases[] = {
        {"LED forced to 0-1", {M::kLed, 5, 20, 60, 30, 0, 0, 0}, 0, 1, 0, 30, 0, false},
        {"vertical slider", {M::kSliderV, 0, 127, 40, 180, 14, 0, 0}, 0, 127, 150, 20, float(127.0 / 107.0), true},
        {"drawbar", {M::kDrawbar, 0, 8, 40, 180, 14, 0, 40}, 0, 8, 150, 0, float(8.0 / 107.0), true},
        {"horizontal slider", {M::kSliderH, 0, 77, 200, 30, 13, 120, 40}, 0, 77, 120, 80, 1.0f, true},
        {"knob", {M::kKnob, -64, 64, 60, 80, 0, 0, 40}, -64, 64, 0, 10, 128.0f, true},
        {"knob of one value", {M::kKnob, 3, 3, 60, 80, 0, 0, 40}, 3, 3, 0, 10, 0.0f, true},
        {"halves truncated apart", {M::kValueField, 0, 10, 84, 20, 0, 0, 61}, 0, 10, 0, 12, 0, false},
        {"label wider than control", {M::kValueField, 0, 10, 84, 20, 0, 0, 101}, 0, 10, 0, -8, 0, false},
        // too short to have a travel: still a finite scale
        {"slider of 43 pixels", {M::kSliderH, 0, 10, 60, 20, 0, 43, 0}, 0, 10, 43, 30, 10.0f, true},
        {"vertical slider with no room", {M::kSliderV, 0, 10, 40, 50, 14, 0, 0}, 0, 10, 20, 20, 10.0f, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const M::RangeGeometry g = M::SetMinMax(c.in);
        EXPECT_EQ(g.min, c.min);
        EXPECT_EQ(g.max, c.max);
        EXPECT_EQ(g.offset, c.offset);
        EXPECT_EQ(g.rangeSet, c.rangeSet);
        // The scale and the zone are compared only where the type sets them; for an LED or a value
        // field they carry no meaning.
        if (c.rangeSet) {
            EXPECT_EQ(g.range, c.range);
        }
        if (g.zoneSet) {
            EXPECT_EQ(g.sliderZone, c.zone);
        }
        EXPECT_TRUE(std::isfinite(g.range));
    }
}

TEST(ParamControlMaths, LayoutPlacesGraphicAndCaptionByType)
{
    struct Case { const char *name; M::LayoutInput in; bool bevel; qint64 knLeft, knTop, capLeft; int label; };
    // earlier positions 7, 8, 9 show which fields a layout leaves alone
    const Case cases[] = {
        {"value field 84, 7 bytes", {M::kValueField, 1, 84, 7, 60, 0, 7, 8, 9}, false, 7, 8, 22, 18},
        {"value field 30, 13 bytes", {M::kValueField, 1, 30, 13, 60, 0, 7, 8, 9}, false, 7, 8, -20, 18},
        {"knob 40", {M::kKnob, 0, 40, 0, 40, 0, 7, 8, 9}, true, -5, 8, 20, 14},
        {"knob 41", {M::kKnob, 0, 41, 0, 40, 0, 7, 8, 9}, false, -4, 8, 20, 0},
        {"knob 60, 6 bytes", {M::kKnob, 0, 60, 6, 40, 0, 7, 8, 9}, false, 5, 8, 15, 0},
        {"LED align 0, 60", {M::kLed, 0, 60, 4, 0, 0, 7, 8, 9}, false, 30, 15, 28, 0},
        {"LED align 0, 61", {M::kLed, 0, 61, 4, 0, 0, 7, 8, 9}, false, 30, 15, 29, 0},
        {"LED align 1, 60", {M::kLed, 1, 60, 4, 0, 0, 7, 8, 9}, false, 41, 4, 9, 0},
        {"LED align 2", {M::kLed, 2, 60, 4, 0, 0, 7, 8, 9}, false, 7, 8, 9, 0},
        {"slider H align 0", {M::kSliderH, 0, 200, 4, 40, 120, 7, 8, 9}, false, 80, 13, 36, 14},
        {"slider H align 1", {M::kSliderH, 1, 200, 4, 40, 120, 7, 8, 9}, true, 80, 0, 36, 14},
        {"vertical slider 40", {M::kSliderV, 0, 40, 4, 40, 120, 7, 8, 9}, false, 10, 14, 10, 0},
        {"drawbar 40", {M::kDrawbar, 0, 40, 4, 40, 120, 7, 8, 9}, true, 10, 14, 10, 14},
        {"drag label align 0", {M::kDragLabel, 0, 100, 5, 60, 0, 7, 8, 9}, false, 0, 13, 36, 14},
        {"drag label align 1", {M::kDragLabel, 1, 100, 5, 60, 0, 7, 8, 9}, false, 40, 0, 36, 14},
        {"routing button", {M::kRouting, 0, 34, 0, 0, 0, 7, 8, 9}, false, 7, 8, 9, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const M::LayoutResult r = M::Layout(c.in, c.bevel);
        EXPECT_EQ(r.knLeft, c.knLeft);
        EXPECT_EQ(r.knTop, c.knTop);
        EXPECT_EQ(r.capLeft, c.capLeft);
        EXPECT_EQ(r.labelHeight, c.label);
    }
}

TEST(ParamControlMaths, KnobFrameFollowsValue)
{
    struct Case { qint64 min, max, value, frame; };
    // There are 65 frames, 0 to 64, whatever the range. Over 0 to 127 about two values share a
    // frame, so 0 and 1 both show frame 0, and a range of 0 to 1 jumps from the first to the last.
    // Values outside the range are held at the end frames.
    const Case cases[] = {
        {0, 127, 0, 0}, {0, 127, 1, 0}, {0, 127, 2, 1}, {0, 127, 63, 31}, {0, 127, 64, 32},
        {0, 127, 126, 63}, {0, 127, 127, 64}, {0, 127, 130, 64}, {0, 127, -5, 0},
        {-64, 63, -64, 0}, {-64, 63, 0, 32}, {-64, 63, 63, 64},
        {0, 10, 1, 6}, {0, 10, 5, 32}, {0, 10, 9, 58}, {0, 1, 0, 0}, {0, 1, 1, 64},
        {3, 3, 3, 0},   // a span of nothing shows the first frame
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " at " << c.value);
        EXPECT_EQ(M::KnobFrame(c.value, c.min, float(c.max - c.min)), c.frame);
    }
}

TEST(ParamControlMaths, CircularKnobDragTurnsClockwiseFromLowerLeft)
{
    // a 60-pixel knob has its centre at (30, 30); range 127
    struct Case { const char *name; qint64 x, y, value; };
    // The angle runs clockwise from straight down, with 35 degrees left dead on either side, which
    // leaves 290 for the range. Straight left is 90 - 35 = 55 degrees, and 55 * 127 / 290 = 24.09
    // gives 24. Straight up is 145 degrees, exactly half, and 63.5 is cut to 63. In the dead zone
    // the value snaps to the nearer end.
    const Case cases[] = {
        {"straight left", 0, 30, 24}, {"straight up", 30, 0, 63}, {"straight right", 60, 30, 102},
        {"lower right end stop", 40, 59, 127}, {"lower right", 59, 59, 122}, {"dead zone left of down", 29, 59, 0},
        {"straight down", 30, 60, 0}, {"upper left", 0, 0, 43},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(M::KnobAngleValue(c.x, c.y, 60, 127.0f), c.value);
    }
    // range / 290 in single precision falls short of the top for these ranges: the end stop
    // still gives the whole range, and an angle just short of it the single-precision product
    for (float range : { 73.0f, 89.0f, 105.0f, 121.0f }) {
        SCOPED_TRACE(range);
        EXPECT_EQ(M::KnobAngleValue(40, 59, 60, range), qint64(range));
    }
    // One pixel right of straight up is about 146.9 degrees, and 146.9 * 73 / 290 = 36.98, which
    // is cut to 36 and not rounded to 37.
    EXPECT_EQ(M::KnobAngleValue(31, 0, 60, 73.0f), 36);
}

TEST(ParamControlMaths, VerticalKnobDragStepsPerDivisorPixels)
{
    struct Case { qint64 max, dx, dy, value; };
    // Moving right or up adds, moving left or down takes away, and the two are summed: 3 left and
    // 3 up cancel out. The maximum sets only how many pixels make a step, 15 for 10 and 1 for 127.
    // It does not limit the result, which is why 51 comes out with a maximum of 10.
    const Case cases[] = {
        {10, 0, -15, 51}, {10, 0, -14, 50}, {10, 30, 0, 52}, {40, 0, -2, 51},
        {40, 0, -3, 51}, {127, 0, -1, 51}, {127, 0, 5, 45}, {127, -3, -3, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << " dx " << c.dx << " dy " << c.dy);
        EXPECT_EQ(M::KnobVerticalValue(50, 100, 100, 100 + c.dx, 100 + c.dy, c.max), c.value);
    }
}

TEST(ParamControlMaths, SliderTrackAndCapPositions)
{
    // vertical slider of zone 150 (travel 107) over 0..127; horizontal of zone 120 (travel 77) over 0..77
    const float rv = float(127.0 / 107.0), rh = 1.0f;
    struct Case { qint64 p, h, v; };
    // the caller clamps what falls outside the range
    const Case cases[] = {{0, -20, 151}, {20, 0, 127}, {21, 0, 127}, {22, 1, 126}, {74, 53, 65}, {127, 106, 2},
                          {128, 107, 1}, {200, 179, -85}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(M::TrackValueH(c.p, 0, rh), c.h);
        EXPECT_EQ(M::TrackValueV(c.p, 127, rv), c.v);
    }
    EXPECT_DOUBLE_EQ(M::CapOffsetV(127, 127, rv), 0.0);
    // Going back from value to pixel divides by the scale: 127 / (127 / 107) is the full travel of
    // 107. The scale is a float, so the result is compared with a tolerance.
    EXPECT_NEAR(M::CapOffsetV(0, 127, rv), 107.0, 1e-4);
    EXPECT_DOUBLE_EQ(M::CapOffsetH(77, 0, rh), 77.0);
    EXPECT_DOUBLE_EQ(M::CapOffsetH(5, 5, 0.0f), 0.0);   // Min = Max: cap at the start
}

TEST(ParamControlMaths, DrawbarOffsets)
{
    struct Case { qint64 max, value; float offset; };
    // With a maximum of 8 each step pulls the bar 11 pixels beyond a base of 3: value 3 gives -(3
    // + 33) = -36. With 127 a step is 0.72, so 100 gives -75. A value outside the range, or any
    // other maximum such as 16, gives 0.
    const Case cases[] = {{8, 0, -3}, {8, 3, -36}, {8, 8, -91}, {8, 9, 0}, {8, -1, 0},
                          {127, 0, -3}, {127, 100, -75}, {127, 127, -float(3 + 0.72 * 127)}, {16, 5, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " " << c.value);
        EXPECT_FLOAT_EQ(M::DrawbarOffset(c.max, c.value), c.offset);
    }
    EXPECT_NEAR(M::DrawbarOffset(127, 127), -94.44f, 1e-4);
}

TEST(ParamControlMaths, ShadowAndBevelRows)
{
    const std::vector<int> shadow = M::ShadowMaskRows(18, 150, 10, 18);
    // The first eight rows hold 150, then each row adds 18 until the sum would pass 255, where it
    // is capped: 240 + 18 becomes 255.
    EXPECT_EQ(shadow, (std::vector<int>{150, 150, 150, 150, 150, 150, 150, 150, 168, 186, 204, 222, 240, 255, 255,
                                        255, 255, 255}));
    // The grey rises by 3 per row from 5 to 35 in the eleventh row, drops to 29 and then falls by
    // 3. A taller label only lengthens the fall, so the peak stays in the same row.
    EXPECT_EQ(M::BevelRowGreys(14), (std::vector<int>{5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35, 29, 26, 23}));
    const std::vector<int> tall = M::BevelRowGreys(18);
    EXPECT_EQ(std::vector<int>(tall.begin() + 10, tall.end()), (std::vector<int>{35, 29, 26, 23, 20, 17, 14, 11}));
}

TEST(ParamControlMaths, PopupWidthsAndLabelPositions)
{
    struct Case { qint64 type, labelWidth, width; };
    // Knobs and drawbars get their label width plus 40. A value field gets plus 10, so 60 gives
    // 70, but a narrow label of 30 falls back to 100. An LED has no popup width.
    const Case cases[] = {{M::kKnob, 30, 70}, {M::kValueField, 30, 100}, {M::kValueField, 60, 70},
                          {M::kRouting, 0, 100}, {M::kLed, 60, 0}, {M::kDrawbar, 40, 80}, {M::kDragLabel, 5, 100}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.labelWidth);
        EXPECT_EQ(M::PopupWidth(c.type, c.labelWidth), c.width);
    }
    // Text is reckoned at 6 pixels per byte: 5 bytes take 30, and (40 - 30) / 2 moves the start
    // from 10 to 15. Text wider than its field starts left of it.
    EXPECT_EQ(M::CentredTextX(10, 40, 5), 15);
    EXPECT_EQ(M::CentredTextX(10, 40, 8), 6);
    EXPECT_EQ(M::CentredTextX(10, 40, 0), 30);
    EXPECT_EQ(M::CentredTextX(0, 23, 5), -3);   // -7 / 2 truncates toward zero
    EXPECT_EQ(M::CentredTextX(0, 37, 5), 3);
    // The spare room here is 27 - 30 = -3, and the text moves 2 to the left. CentredTextX would
    // move it by only 1, so the two functions cannot replace each other.
    EXPECT_EQ(M::SliderHTextX(10, 27, 5), 8);
    EXPECT_EQ(M::TextBytes(QByteArray("\xC3\xA9")), 2);   // one character of two bytes
}

TEST(ParamControlMaths, SkipSearchStaysInRange)
{
    const auto namedUpTo127 = [](qint64 n) { return n >= 0 && n <= 127; };
    // The starting number itself is not tested: 127 has a name, yet a search upward from it finds
    // nothing. The search does not wrap round either.
    EXPECT_EQ(M::FindNextNamed(127, 1, 0, 255, namedUpTo127), std::nullopt);
    EXPECT_EQ(M::FindNextNamed(200, -1, 0, 255, namedUpTo127), std::optional<qint64>(127));
    const auto sparse = [](qint64 n) { return n == 130 || n == 140; };
    EXPECT_EQ(M::FindNextNamed(127, 1, 0, 255, sparse), std::optional<qint64>(130));
    EXPECT_EQ(M::FindNextNamed(135, -1, 0, 255, sparse), std::optional<qint64>(130));
    EXPECT_EQ(M::FindNextNamed(141, 1, 0, 255, sparse), std::nullopt);
    // A search without a match has to end at the limit, and a step of 0 must give up at once, even
    // if every number would match, since it could never advance.
    EXPECT_EQ(M::FindNextNamed(0, 1, 0, 1000000, [](qint64) { return false; }), std::nullopt);
    EXPECT_EQ(M::FindNextNamed(5, 0, 0, 10, [](qint64) { return true; }), std::nullopt);
}

TEST(ParamControlMaths, ClampRemapAndRoutingCycle)
{
    EXPECT_EQ(M::Clamp(130, 0, 127), 127);
    EXPECT_EQ(M::Clamp(-5, 0, 127), 0);
    EXPECT_EQ(M::Clamp(5, 10, 3), 10);   // a reversed range keeps Min
    struct Remap { qint64 in, out; };
    // Numbers in a gap move up to the next one in use: 38 to 42 become 43, and 133 becomes 252.
    // From 256 to 1000 the result is 0, but 1001 passes through unchanged.
    for (const Remap r : {Remap{37, 37}, Remap{38, 43}, Remap{42, 43}, Remap{128, 129}, Remap{133, 252},
                          Remap{255, 255}, Remap{256, 0}, Remap{1000, 0}, Remap{1001, 1001}})
        EXPECT_EQ(M::OrganSourceRemap(r.in), r.out) << r.in;
    // The second argument is the highest state. With 1 the states alternate, and an odd value like
    // 5 returns to 0. With 2 the cycle goes from 1 to 2 and then to 0, but there a 5 is left
    // alone.
    EXPECT_EQ(M::RoutingNext(0, 1), 1);
    EXPECT_EQ(M::RoutingNext(1, 1), 0);
    EXPECT_EQ(M::RoutingNext(5, 1), 0);
    EXPECT_EQ(M::RoutingNext(1, 2), 2);
    EXPECT_EQ(M::RoutingNext(2, 2), 0);
    EXPECT_EQ(M::RoutingNext(5, 2), 5);
}
