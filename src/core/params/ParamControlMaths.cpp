#include "ParamControlMaths.h"

#include <cmath>

#include "controls/ParControlRowMath.h"

namespace ParamControlMaths {

namespace {

// Travel of a slider in pixels; a strip too short for its cap still gets one pixel, so the
// scale never divides by zero.
qint64 Travel(qint64 zone)
{
    return zone - 43 > 0 ? zone - 43 : 1;
}

// A real truncated to a 32-bit integer, as the caption positions have always been computed.
qint64 T32(double x)
{
    return qint64(qint32(std::trunc(x)));
}

}  // namespace

RangeGeometry SetMinMax(const RangeInput &in)
{
    RangeGeometry g;
    g.min = in.min;
    g.max = in.max;
    g.offset = in.width / 2 - in.valueLabWidth / 2;
    switch (in.type) {
    case kLed:
        g.min = 0;
        g.max = 1;
        break;
    case kKnob:
        g.rangeSet = true;
        g.range = float(g.max - g.min);
        break;
    case kSliderV:
    case kDrawbar:
        g.zoneSet = g.rangeSet = true;
        g.sliderZone = in.height - in.knTop - 16;
        g.range = float(double(g.max - g.min) / double(Travel(g.sliderZone)));
        break;
    case kSliderH:
        g.zoneSet = g.rangeSet = true;
        g.sliderZone = in.sliderSize;
        g.range = float(double(g.max - g.min) / double(Travel(g.sliderZone)));
        break;
    default:
        break;
    }
    return g;
}

LayoutResult Layout(const LayoutInput &in, bool hasBevel)
{
    LayoutResult r { in.knLeft, in.knTop, in.capLeft, false, 0 };
    const qint64 n = in.captionBytes;
    switch (in.type) {
    case kValueField:
        r.labelHeight = 18;
        r.capLeft = T32(double(in.width) - double(n) * 5.5) / 2;
        break;
    case kLed:
        r.setsRange = true;
        if (in.align == 0) {
            r.knTop = 15;
            r.knLeft = qint64(std::trunc((in.width + 19) / 2.0 - 9.5));
            r.capLeft = qint64(std::trunc((in.width + 19) / 2.0 - double(T32(double(n) * 5.5) / 2)));
        } else if (in.align == 1) {
            r.knTop = 4;
            r.knLeft = in.width - 19;
        }
        break;
    case kKnob:
        r.setsRange = true;
        r.labelHeight = hasBevel ? 14 : 0;
        r.knLeft = (in.width - 50) / 2;
        r.capLeft = (in.width - 5 * n) / 2;
        break;
    case kSliderH:
        r.setsRange = true;
        r.labelHeight = 14;
        r.knLeft = in.width - in.sliderSize;
        r.capLeft = r.knLeft - in.valueLabWidth - 4;
        if (in.align == 0)
            r.knTop = 13;
        else if (in.align == 1)
            r.knTop = 0;
        break;
    case kSliderV:
    case kDrawbar:
        r.setsRange = true;
        r.knTop = 14;
        r.knLeft = (in.width - 19) / 2;
        r.capLeft = (in.width - 5 * n) / 2;
        r.labelHeight = hasBevel ? 14 : 0;
        break;
    case kDragLabel:
        r.labelHeight = 14;
        r.knLeft = 0;
        r.capLeft = T32(double(in.width) - double(n) * 5.5) / 2;
        if (in.align == 0) {
            r.knTop = 13;
        } else if (in.align == 1) {
            r.knLeft = in.width - in.valueLabWidth;
            r.knTop = 0;
        }
        break;
    default:
        break;
    }
    return r;
}

qint64 KnobFrame(qint64 value, qint64 min, float range)
{
    if (range == 0.0f)
        return 0;
    const double d = double(value - min);
    const float t = float(290.0 / double(range));
    const float u = float(290.0 - (double(range) - d) * double(t));
    const double frame = std::trunc(double(u) / 4.5);
    if (!(frame >= 0))
        return 0;
    return frame > 64 ? 64 : qint64(frame);
}

qint64 KnobAngleValue(qint64 x, qint64 y, qint64 width, float range)
{
    const qint64 c = width / 2;
    const qint64 dx = x - c, dy = y - c;
    const float d = dy != 0 ? float(std::atan(double(dx) / double(dy)) * 57.295828) : 0.0f;
    float a = 0;
    if (dx > 0)
        a = dy < 0 ? 180 - d : dy == 0 ? 270 : 90 - d + 270;
    else if (dx == 0)
        a = dy < 0 ? 180 : 0;  // the very centre has no angle: taken as straight down
    else
        a = dy > 0 ? -d : dy < 0 ? 90 - d + 90 : 90;
    a -= 35;
    if (a < 0)
        a = 0;
    if (a > 290)
        a = 290;
    return ParControlRowMath::KnobSweepOffset(a, range);
}

qint64 KnobDragDivisor(qint64 max)
{
    return max < 15 ? 15 : max < 60 ? 2 : 1;
}

qint64 KnobVerticalValue(qint64 backValue, qint64 pressX, qint64 pressY, qint64 x, qint64 y, qint64 max)
{
    const double d = double(KnobDragDivisor(max));
    return backValue - qint64(std::trunc(double(y - pressY) / d))
        + qint64(std::trunc(double(x - pressX) / d));
}

qint64 TrackValueH(qint64 p, qint64 min, float range)
{
    return min + qint64(std::floor(std::trunc(double(p) - 20.5) * double(range)));
}

qint64 TrackValueV(qint64 p, qint64 max, float range)
{
    return max - qint64(std::floor(std::trunc(double(p) - 20.5) * double(range)));
}

double CapOffsetV(qint64 value, qint64 max, float range)
{
    return range == 0.0f ? 0.0 : double(max - value) / double(range);
}

double CapOffsetH(qint64 value, qint64 min, float range)
{
    return range == 0.0f ? 0.0 : double(value - min) / double(range);
}

float DrawbarOffset(qint64 max, qint64 value)
{
    if (max == 8) {
        constexpr float kSteps[] = { -3, -14, -25, -36, -46, -55, -67, -78, -91 };
        return value >= 0 && value <= 8 ? kSteps[value] : 0.0f;
    }
    if (max == 127)
        return -float(3 + 0.72 * double(value));
    return 0.0f;
}

std::vector<int> ShadowMaskRows(qint64 h, qint64 startLevel, qint64 steps, qint64 step)
{
    std::vector<int> rows(size_t(h > 0 ? h : 0), int(startLevel));
    qint64 g = startLevel;
    for (qint64 i = 0; i <= steps; ++i) {
        g = g + step > 255 ? 255 : g + step;
        for (qint64 r = h - steps + i; r < h - steps + i + 2; ++r)
            if (r >= 0 && r < h)
                rows[size_t(r)] = int(g);
    }
    return rows;
}

std::vector<int> BevelRowGreys(qint64 h)
{
    std::vector<int> rows(size_t(h > 0 ? h : 0), 2);
    int c = 35;
    for (qint64 y = 10; y <= 20; ++y) {
        c -= 3;
        if (y < h)
            rows[size_t(y)] = c;
    }
    for (qint64 y = 0; y <= 10; ++y) {
        c += 3;
        if (y < h)
            rows[size_t(y)] = c;
    }
    return rows;
}

qint64 PopupWidth(qint64 type, qint64 valueLabWidth)
{
    qint64 w = 0;
    switch (type) {
    case kLed:
        return 0;
    case kValueField:
        w = valueLabWidth + 10;
        break;
    case kSliderH:
    case kKnob:
    case kSliderV:
    case kDragLabel:
    case kDrawbar:
        w = valueLabWidth + 40;
        break;
    default:
        break;
    }
    return w < 50 ? 100 : w;
}

qint64 CentredTextX(qint64 offset, qint64 valueLabWidth, qint64 textBytes)
{
    return offset + qint64(std::trunc(double(valueLabWidth - 6 * textBytes) / 2));
}

qint64 SliderHTextX(qint64 capLeft, qint64 valueLabWidth, qint64 textBytes)
{
    return qint64(std::trunc(double(capLeft) + double(valueLabWidth - 6 * textBytes) / 2));
}

qint64 Clamp(qint64 value, qint64 min, qint64 max)
{
    if (value > max)
        value = max;
    if (value < min)
        value = min;
    return value;
}

std::optional<qint64> FindNextNamed(
    qint64 value, qint64 step, qint64 min, qint64 max, const std::function<bool(qint64)> &named)
{
    if (step == 0)
        return std::nullopt;
    for (qint64 n = value + step; n >= min && n <= max; n += step)
        if (named(n))
            return n;
    return std::nullopt;
}

qint64 OrganSourceRemap(qint64 n)
{
    if (n >= 38 && n <= 42)
        return 43;
    if (n == 128)
        return 129;
    if (n >= 133 && n <= 251)
        return 252;
    if (n >= 256 && n <= 1000)
        return 0;
    return n;
}

qint64 RoutingNext(qint64 value, qint64 max)
{
    if (max == 2)
        return value == 0 ? 1 : value == 1 ? 2 : value == 2 ? 0 : value;
    return value == 0 ? 1 : 0;
}

}  // namespace ParamControlMaths
