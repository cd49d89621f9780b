#include <QPainter>
#include <gtest/gtest.h>

#include "PaintedPaths.h"
#include "algorithm/AlgGridClass.h"
#include "controls/RoundedFrame.h"
#include "performance/DrumPadCont.h"

// Corner sizes of rounded frames are the width and height of the corner arcs: a frame with
// corners of 10 x 10 reaches its top row 5 pixels in from its left.
TEST(RoundedFrames, CornersAreDrawnAsWideAndHighAsTheyAreSized)
{
    struct Case
    {
        const char *what;
        QRectF rect;
        int corner;
    };
    const Case cases[] = {
        { "the key-click frame of the percussion panel", QRectF(525, 23, 165, 254), 10 },
        { "the mixer's toolbar frame", QRectF(8, 7, 270, 30), 8 },
        { "a pressed drum pad", QRectF(5, 5, 90, 40), 5 },
        { "a scroll bar outline", QRectF(160, 0, 16, 240), 2 },
        { "a setup group frame", QRectF(2, 8, 198, 207), 16 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PaintedPaths device;
        {
            QPainter g(&device);
            RoundedFrame::Draw(g, c.rect, c.corner, c.corner);
        }
        ASSERT_EQ(device.paths.size(), 1);
        EXPECT_EQ(device.paths[0].boundingRect(), c.rect);
        EXPECT_EQ(PaintedPaths::CornerWidth(device.paths[0], c.rect), c.corner);
    }
}

// The pressed pad fills (5, 5) to 10 short of its size with corners of 5 x 5; the algorithm list's
// scroll bar is outlined 16 wide from its head down with corners of 2 x 2.
TEST(RoundedFrames, ThePressedPadAndTheAlgorithmListScrollBar)
{
    DPadClass pad;
    pad.resize(100, 60);
    pad.Down = true;
    PaintedPaths padPaths;
    pad.render(&padPaths);
    const QRectF fill(5, 5, 90, 50);
    const QPainterPath padPath = padPaths.Outlining(fill);
    ASSERT_FALSE(padPath.isEmpty());
    EXPECT_EQ(PaintedPaths::CornerWidth(padPath, fill), 5);

    AlgGridClass grid;
    grid.resize(185, 240);
    grid.Rows = 2560;
    PaintedPaths gridPaths;
    {
        QPainter g(&gridPaths);
        grid.Suv_Repaint(g);
    }
    const QRectF bar(185 - 18, 0, 16, 240);
    const QPainterPath barPath = gridPaths.Outlining(bar);
    ASSERT_FALSE(barPath.isEmpty());
    EXPECT_EQ(PaintedPaths::CornerWidth(barPath, bar), 2);
}
