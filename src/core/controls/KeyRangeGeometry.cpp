#include "KeyRangeGeometry.h"

#include <algorithm>

namespace KeyRangeGeometry {

namespace {

// Left edge of each pitch class inside an octave of the piano picture, and the last x mod 49 of
// each pitch class's drag band.
constexpr qint64 kOffset[12] = { 3, 8, 11, 15, 19, 25, 28, 32, 35, 38, 42, 47 };
constexpr qint64 kBandEnd[12] = { 5, 9, 13, 16, 21, 26, 30, 33, 36, 40, 44, 48 };

}  // namespace

qint64 PianoKeyX(qint64 key)
{
    // A key below 0 would take its pitch class from outside the table; a stored high key of the
    // layer's unsigned byte stands where its octave puts it (as the strips, far off at most).
    if (key <= 0)
        return 0;
    key = ClampOffStrip(key);
    if (key == 127)
        return 521;
    return kOctave * (key / 12) + kOffset[key % 12];
}

qint64 PianoKeyAt(qint64 x)
{
    x = std::max<qint64>(x, 0);
    const qint64 rest = x % kOctave;
    qint64 pitch = 0;
    while (rest > kBandEnd[pitch])
        ++pitch;
    return std::min<qint64>(12 * (x / kOctave) + pitch, 127);
}

qint64 PianoControlHeight(qint64 rows)
{
    return kRowPitch * rows + 42;
}

qint64 PianoRowAt(qint64 y)
{
    return y < kRowsTop ? -1 : (y - kRowsTop) / kRowPitch;
}

qint64 ClampOffStrip(qint64 v)
{
    return std::clamp<qint64>(v, -kFarOff, kFarOff);
}

qint64 VelocityRow(qint64 velocity)
{
    return 128 - ClampOffStrip(velocity);
}

qint64 PlateTextX(qint64 characters)
{
    return 24 + (32 - 6 * characters) / 2;
}

}  // namespace KeyRangeGeometry
