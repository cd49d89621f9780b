#pragma once
#include <QtGlobal>
#include <algorithm>
#include <cmath>

// The arithmetic of the vertical wheel strips: the thumb travels the track's height less its own,
// the maximum at the top.
namespace WheelStripMath {

// Value units per pixel of thumb travel, kept in single precision as the strip stores it.
inline float Range(qint64 min, qint64 max, int height, int thumbHeight)
{
    const int travel = std::max(1, height - thumbHeight);
    return float(double(max - min) / double(travel));
}
// Top y of the thumb for a value.
inline int ThumbTop(qint64 value, qint64 max, float range)
{
    return int(double(max - value) / double(range));
}
// The value a drag at y gives: the pointer holds the thumb 10 pixels below its top.
inline qint64 DragValue(int y, qint64 min, qint64 max, float range)
{
    const int t = std::max(0, y - 10);
    const qint64 v = max - qint64(std::floor(double(t) * double(range)));
    return std::clamp(v, min, max);
}
// The value after a step, or the value unchanged when the step would pass a limit.
inline qint64 Step(qint64 value, qint64 step, qint64 min, qint64 max)
{
    const qint64 v = value + step;
    return v < min || v > max ? value : v;
}

}  // namespace WheelStripMath
