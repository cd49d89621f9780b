/*
 * Turns envelope times and levels into pixel positions; the scale functions supply the factors
 * that RunningX and LevelY multiply by.
 */
#include "EnvelopeMath.h"

namespace EnvelopeMath {

float Scale(double numerator, double denominator)
{
    if (denominator == 0.0)
        return 0.0f;
    return float(numerator / denominator);
}

float EnvelopeScaleX(qint64 pictureWidth, qint64 maxX)
{
    return Scale(double(pictureWidth - 6) / 7.0, double(maxX));
}

float AsrScaleX(qint64 pictureWidth, qint64 maxX) { return Scale(double(pictureWidth - 6) / 3.0, double(maxX)); }

float ScaleY(qint64 pictureHeight, qint64 maxY, qint64 minY)
{
    // Equal limits give scale 0, which makes LevelY put every level on the base line.
    return Scale(double(pictureHeight - 6), double(maxY - minY));
}

qint64 LevelY(qint64 pictureHeight, qint64 level, float scaleY)
{
    return qint64(double(pictureHeight - 3) - double(level) * double(scaleY));
}

qint64 DragValue(qint64 start, qint64 travel, qint64 max)
{
    qint64 v = start + travel;
    if (v > max)
        v = max;
    // Tested last, so a negative max yields 0.
    if (v < 0)
        v = 0;
    return v;
}

std::array<qint64, 15> AsrSketch(qint64 delay, qint64 attack, qint64 release, qint64 peakY)
{
    // Delay, attack and release of 100 each give x 10, 19 and 28, as each fraction is dropped
    // before the next segment is added.
    const double k = double(float(35.0 / 369.0));
    const qint64 x3 = qint64(1.0 + double(delay) * k);
    const qint64 x4 = qint64(double(x3) + double(attack) * k);
    const qint64 x5 = qint64(double(x4) + double(release) * k);
    return {0, 1, 16, 1, 12, x3, 12, x4, peakY, x5, 12, 68, 12, 68, 16};
}

}  // namespace EnvelopeMath
