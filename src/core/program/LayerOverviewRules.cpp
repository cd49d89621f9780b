#include "LayerOverviewRules.h"

#include <algorithm>
#include <cmath>

#include "params/ParamControlMaths.h"

namespace LayerOverviewRules {

qint64 Hold(qint64 n, qint64 min, qint64 max)
{
    return ParamControlMaths::Clamp(n, min, max);
}

namespace {

bool SkipsGaps(qint64 paramType)
{
    switch (paramType) {
    case 9:
    case 14:
    case 17:
    case 83:
    case 86:
    case 91:
    case 98:
    case 104:
        return true;
    default:
        return false;
    }
}

// The values 38-42, 128, 133-251 and 256 up have no meaning for these parameters.
qint64 PastGap(qint64 n, bool up)
{
    if (n >= 38 && n <= 42)
        return up ? 43 : 37;
    if (n == 128)
        return up ? 129 : 127;
    if (n >= 133 && n <= 251)
        return up ? 252 : 132;
    if (n >= 256 && n <= 1000)
        return up ? 0 : 255;
    return n;
}

}  // namespace

std::optional<qint64> Increment(
    qint64 value, qint64 step, qint64 min, qint64 max, qint64 domain, qint64 paramType)
{
    qint64 n = value + step;
    if (n < min || n > max || n == value)
        return std::nullopt;
    if (domain == 0 && SkipsGaps(paramType))
        n = PastGap(n, step > 0);
    return n;
}

bool IncrementReports(qint64 domain, qint64 paramType)
{
    return domain != 0 || paramType != 300;
}

std::optional<qint64> CatalogueWalk(qint64 n, int d, const std::function<bool(qint64)> &named)
{
    for (qint64 looked = 0; looked <= kCatalogueLast + 1; ++looked) {
        if (n < 0 || n > kCatalogueLast)
            return std::nullopt;
        if (named(n))
            return n;
        if (d == 0)
            return std::nullopt;
        n += d;
        if (n < 0)
            return std::nullopt;
        if (n > kCatalogueLast)
            n = 2;
    }
    return std::nullopt;
}

std::optional<qint64> WheelSearch(
    qint64 value, int s, qint64 min, qint64 max, const std::function<bool(qint64)> &hasText)
{
    qint64 n = value + s;
    if (n < min || n > max)
        return std::nullopt;
    for (qint64 looked = 0; looked <= max - min; ++looked) {
        if (hasText(n))
            return n;
        if (s == 0)
            return std::nullopt;
        n += s;
        if (n < min)
            return std::nullopt;
        if (n > max)
            n = min;
    }
    return std::nullopt;
}

qint64 VerticalDrag(
    qint64 backValue, qint64 pressX, qint64 pressY, qint64 x, qint64 y, qint64 min, qint64 max)
{
    const double d = max < 15 ? 15.0 : (max < 60 ? 2.0 : 1.0);
    const auto up = static_cast<qint64>(std::trunc(double(y - pressY) / d));
    const auto right = static_cast<qint64>(std::trunc(double(x - pressX) / d));
    return Hold(backValue - up + right, min, max);
}

qint64 DialOffset(qint64 x, qint64 y, qint64 width, float range)
{
    const qint64 c = width / 2;
    const qint64 dx = x - c;
    const qint64 dy = y - c;
    float a = 0;
    if (dx == 0) {
        // At the centre itself the dial reads as pointing down: the minimum.
        a = dy < 0 ? 180 : 0;
    } else if (dy == 0) {
        a = dx > 0 ? 270 : 90;
    } else {
        const auto t = static_cast<float>(std::atan(double(dx) / double(dy)) * 57.295828);
        if (dx > 0)
            a = dy < 0 ? 180 - t : 360 - t;
        else
            a = dy > 0 ? -t : 180 - t;
    }
    a = std::clamp(a - 35.0F, 0.0F, 290.0F);
    const float factor = range / 290.0F;
    return static_cast<qint64>(std::trunc(factor * a));
}

std::optional<qint64> CircularDrag(qint64 x, qint64 y, qint64 width, qint64 min, qint64 max, qint64 shown)
{
    const qint64 n = Hold(min + DialOffset(x, y, width, float(max - min)), min, max);
    const double mid = (double(max) + double(min)) / 2.0;
    if ((shown == max && double(n) < mid) || (shown == min && double(n) > mid))
        return std::nullopt;
    return n;
}

float SliderRange(qint64 min, qint64 max, qint64 pixels)
{
    // A slider too short for its track has no span; it then holds the value at one end.
    if (pixels <= 0)
        return 0.0F;
    return static_cast<float>(double(max - min) / double(pixels));
}

namespace {
qint64 Offset(qint64 position, float range)
{
    const auto p = static_cast<qint64>(std::trunc(double(position) - 20.5));
    return static_cast<qint64>(std::floor(double(p) * double(range)));
}
}  // namespace

qint64 ValueH(qint64 position, qint64 min, float range)
{
    return min + Offset(position, range);
}

qint64 ValueV(qint64 position, qint64 max, float range)
{
    return max - Offset(position, range);
}

qint64 KnobFrame(qint64 value, qint64 min, qint64 max)
{
    const qint64 range = max - min;
    if (range <= 0)
        return 0;
    const auto f = static_cast<float>(290.0 / double(range));
    const auto u = static_cast<float>(290.0 - double(range - (value - min)) * double(f));
    const auto frame = static_cast<qint64>(std::trunc(double(u) / 4.5));
    return std::clamp<qint64>(frame, 0, kKnobFrames - 1);
}

std::array<qint64, kLayers> GroupChange(
    const std::array<qint64, kLayers> &snapshot, qint64 snapshotMaster, qint64 master, qint64 min, qint64 max)
{
    std::array<qint64, kLayers> out {};
    for (int i = 0; i < kLayers; ++i)
        out[i] = Hold(snapshot[i] + (master - snapshotMaster), min, max);
    return out;
}

}  // namespace LayerOverviewRules
