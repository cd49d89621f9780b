#pragma once
#include <QtGlobal>
#include <array>

// Point and segment arithmetic of the envelope graphs, the ASR graph and the ASR sketch of the
// layer summary. Scales are worked out in double precision and held as float, as the graphs keep
// them; every position is truncated toward zero after each step.
namespace EnvelopeMath {

// numerator / denominator held as float; 0 when the denominator is 0, so a graph that is not
// set up yet draws everything at its origin instead of dividing by zero.
float Scale(double numerator, double denominator);

// Pixels per time step of the seven-segment graphs: seven segments at the largest time fill
// the picture's width less 6.
float EnvelopeScaleX(qint64 pictureWidth, qint64 maxX);
// Pixels per time step of the ASR graph: each of three segments takes a third of width less 6.
float AsrScaleX(qint64 pictureWidth, qint64 maxX);
// Pixels per level step.
float ScaleY(qint64 pictureHeight, qint64 maxY, qint64 minY);

// x of point k is the running sum of the widths of segments 1..k: xx[k] = trunc(xx[k-1] +
// value[k] * scale) for k = 1..last; xx[0] stays as it is.
template <std::size_t N>
void RunningX(const std::array<qint64, N> &value, std::array<qint64, N> &xx, std::size_t last, float scale)
{
    for (std::size_t k = 1; k <= last && k < N; ++k)
        xx[k] = qint64(double(xx[k - 1]) + double(value[k]) * double(scale));
}

// y of a level: level 0 lies 3 pixels above the bottom, higher levels higher.
qint64 LevelY(qint64 pictureHeight, qint64 level, float scaleY);

// A dragged value: start plus the pointer's travel, held within 0..max.
qint64 DragValue(qint64 start, qint64 travel, qint64 max);

// Outline of one ASR envelope in the layer summary's sketch: seven points x1, y1 ... x7, y7 in
// elements 1 to 14 (element 0 is not a coordinate). peakY is 1 for ASR 1 and 0 for ASR 2.
std::array<qint64, 15> AsrSketch(qint64 delay, qint64 attack, qint64 release, qint64 peakY);

}  // namespace EnvelopeMath
