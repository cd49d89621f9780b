#pragma once
#include <QImage>
#include <QRect>
#include <array>
#include <gtest/gtest.h>
#include <string>

// The middle pixel of each straight edge of a one-pixel outline that covers the pixels of r: the
// top row y, the bottom row y + h - 1, the left column x and the right column x + w - 1.
inline std::array<QPoint, 4> OutlineEdgeMiddles(const QRect &r)
{
    return { QPoint(r.x() + r.width() / 2, r.y()), QPoint(r.x() + r.width() / 2, r.y() + r.height() - 1),
        QPoint(r.x(), r.y() + r.height() / 2), QPoint(r.x() + r.width() - 1, r.y() + r.height() / 2) };
}

// Every straight edge of the outline over the pixels of r is drawn in the colour, at full strength.
inline void ExpectOutline(const QImage &shown, const QRect &r, QRgb colour, const std::string &what)
{
    for (const QPoint at : OutlineEdgeMiddles(r))
        EXPECT_EQ(shown.pixel(at) & 0xFFFFFF, colour & 0xFFFFFF) << what << " " << at.x() << "," << at.y();
}
