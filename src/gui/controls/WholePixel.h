#pragma once
#include <QPoint>
#include <algorithm>
#include <cmath>

// Pictures stand on whole pixels. A painter that works out a picture's place in real numbers
// (a thumb along its track, a picture centred in a box) puts it on the pixel the place falls in,
// the fraction cut off toward zero, as the hit tests that read the same place do. Qt's drawImage
// at a QPointF would round to the nearest pixel instead and move half the places one further.
namespace WholePixel {

// A place far outside any picture (a value far past its range) is held where it still fits an int.
inline int Cut(double v)
{
    return int(std::clamp(std::trunc(v), -1.0e6, 1.0e6));
}

inline QPoint At(double x, double y)
{
    return { Cut(x), Cut(y) };
}

}  // namespace WholePixel
