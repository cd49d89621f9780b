#include "KitMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace KitMath {

std::optional<qint64> KnobAngleValue(qint64 width, qint64 x, qint64 y, float range)
{
    const qint64 c = width / 2;
    if (x == c && y == c)
        return std::nullopt;
    // The angle is kept in single precision at every step, as the knob has always computed it.
    float a = 0;
    if (y != c)
        a = float(std::atan(double(x - c) / double(y - c)) * 57.295828);
    if (x > c)
        a = y < c ? 180 - a : y == c ? 270.0f : 360 - a;
    else if (x == c)
        a = y < c ? 180.0f : 0.0f;
    else
        a = y > c ? -a : y < c ? 180 - a : 90.0f;
    // Clockwise from straight down; the travel starts 35 degrees in and is 290 degrees long.
    a = std::clamp(a - 35.0f, 0.0f, 290.0f);
    // range / 290 held in single precision falls just short for some ranges (73, 89, 105, 121,
    // ...): the end stop would never reach the top. Every angle short of it keeps the product.
    if (a >= 290.0f)
        return qint64(std::trunc(range));
    const float f = float(double(range) / 290.0);
    return qint64(std::trunc(float(f * a)));
}

float SliderRange(qint64 min, qint64 max, qint64 zone)
{
    const qint64 travel = zone - 43;
    if (travel <= 0)
        return 0;
    return float(double(max - min) / double(travel));
}

namespace {

// A pointer offset in whole pixels of travel: the travel starts 20.5 pixels into the slider.
qint64 travelPixels(qint64 p)
{
    return qint64(std::trunc(double(p) - 20.5));
}

}  // namespace

qint64 HSliderValue(qint64 min, float range, qint64 p)
{
    return min + qint64(std::floor(double(travelPixels(p)) * double(range)));
}

qint64 VSliderValue(qint64 max, float range, qint64 p)
{
    return max - qint64(std::floor(double(travelPixels(p)) * double(range)));
}

qint64 KnobDragStep(qint64 max)
{
    return max < 15 ? 15 : max < 60 ? 2 : 1;
}

qint64 KnobFrame(qint64 value, qint64 min, float range)
{
    if (range == 0 || !std::isfinite(range))
        return 0;
    const double d = double(value - min);
    const float s = float(290.0 / double(range));
    const float t = float(290.0 - (double(range) - d) * double(s));
    const double frame = std::trunc(double(t) / 4.5);
    return qint64(std::clamp(frame, 0.0, 64.0));
}

qint64 TargetValue(qint64 v, qint64 min, qint64 max, qint64 pmin, qint64 pmax)
{
    const double span = double(max) - double(min);
    if (span == 0)
        return pmin;
    // The far end of the control sends the far end of the target: the scale factor, kept as a
    // float, would otherwise stop it one short.
    if (v == max)
        return pmax;
    const float f = float(std::abs(double(pmax) - double(pmin)) / span);
    const double m = std::trunc(double(f) * (double(v) - double(min)));
    const double t = pmin < pmax ? double(pmin) + m : double(pmin) - m;
    return qint64(std::clamp(t, -9.2e18, 9.2e18));
}

QPoint HomeCell(qint64 n)
{
    return QPoint(int(100 * (n % 10)), int(100 * (n / 10)));
}

qint64 CanvasHeight(qint64 count)
{
    return std::max<qint64>(0, qint64(std::trunc(double(count) / 10.0 * 100.0 + 200.0)));
}

QStringList ValueMenuItems(qint64 min, qint64 max)
{
    QStringList items;
    for (qint64 v = min; v <= max && items.size() < kMenuEntries; ++v)
        items << QString::number(v + 1);
    return items;
}

}  // namespace KitMath
