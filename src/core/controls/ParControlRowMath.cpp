#include "ParControlRowMath.h"

#include <algorithm>
#include <cmath>

namespace ParControlRowMath {

qint64 FindIndex(qint64 x, qint64 pitch)
{
    if (pitch <= 0 || x < 0)
        return -1;
    const qint64 q = x / pitch;
    return x - q * pitch > 7 ? q : -1;
}

qint64 KnobOffset(qint64 x, qint64 y, qint64 c, float range)
{
    double theta = 0.0;
    if (y == c) {
        if (x == c)
            return 0;  // the pivot has no angle: the knob's lower end
        theta = x < c ? 90.0 : 270.0;
    } else if (x == c) {
        theta = y < c ? 180.0 : 0.0;
    } else {
        const float a = float(std::atan(double(x - c) / double(y - c)) * 57.295828);
        if (y < c)
            theta = 180.0 - a;
        else
            theta = x < c ? -double(a) : 360.0 - double(a);
    }
    return KnobSweepOffset(std::clamp(theta - 35.0, 0.0, 290.0), range);
}

qint64 KnobSweepOffset(double angle, float range)
{
    // For some ranges (73, 89, 105, 121, ...) range / 290 held in single precision falls just
    // short, and 290 times it stays below the range: the end of the sweep would never reach the
    // maximum. Every angle short of the end keeps the single-precision product.
    if (angle >= 290.0)
        return qint64(std::trunc(range));
    const float k = float(double(range) / 290.0);
    const float product = k * float(angle);
    return qint64(std::trunc(product));
}

qint64 VerticalDrag(qint64 backValue, qint64 dx, qint64 dy, qint64 max)
{
    const qint64 f = max < 15 ? 15 : max < 60 ? 2 : 1;
    return backValue - dy / f + dx / f;
}

qint64 SliderSteps(qint64 p, float range)
{
    return qint64(std::floor(std::trunc(double(p) - 20.5) * double(range)));
}

double SliderRange(qint64 min, qint64 max, qint64 zone)
{
    if (zone <= 43 || max <= min)
        return 0;
    return float(double(max - min) / double(zone - 43));
}

qint64 KnobFrame(qint64 value, qint64 min, float range)
{
    if (range == 0.0f)
        return 0;
    const float k = float(290.0 / double(range));
    const float t = float(290.0 - (double(range) - double(value - min)) * double(k));
    return qint64(std::clamp(std::trunc(double(t) / 4.5), 0.0, 64.0));
}

QString ValueText(qint64 paramType, qint64 value, bool percent)
{
    const QString dB = QStringLiteral(" dB");
    switch (paramType) {
    case 0:
        return QString::number(value);
    case 1:
        return QString::number(value) + dB;
    case 2:
        if (percent)
            return QString::number(value) + QStringLiteral(" %");
        return value == 0 ? QStringLiteral("OFF") : QString::number(value - 96) + dB;
    case 3:
        return value == -1 ? QStringLiteral("PRG") : QString::number(value - 96) + dB;
    default:
        return {};
    }
}

}  // namespace ParControlRowMath
