#include <QImage>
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
// scroll bar is outlined on 16 columns from its head down with corners of 2 x 2.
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
    const QRectF bar(185 - 18 + 0.5, 0.5, 15, 239);  // along the centres of the lane's edge pixels
    const QPainterPath barPath = gridPaths.Outlining(bar);
    ASSERT_FALSE(barPath.isEmpty());
    EXPECT_EQ(PaintedPaths::CornerWidth(barPath, bar), 2);
}

namespace {

// The columns and rows of an image whose pixel at the middle of each edge line is the colour c.
struct Edges
{
    int left, right, top, bottom;
};
Edges edgesOf(const QImage &image, const QRect &around, const QColor &c)
{
    Edges e { -1, -1, -1, -1 };
    const int midY = around.center().y(), midX = around.center().x();
    for (int x = around.left(); x <= around.right(); ++x)
        if (image.pixelColor(x, midY) == c) {
            (e.left < 0 ? e.left : e.right) = x;
        }
    for (int y = around.top(); y <= around.bottom(); ++y)
        if (image.pixelColor(midX, y) == c) {
            (e.top < 0 ? e.top : e.bottom) = y;
        }
    return e;
}

}  // namespace

// An outline of w x h lies on w columns and h rows: the key-click frame at 525, 23, 165 x 254
// takes columns 525 and 689 and rows 23 and 276; the scroll bar's 16 x 240 at 160 takes columns
// 160 and 175 and rows 0 and 239.
TEST(RoundedFrames, OutlinesLieOnTheirOwnEdgePixels)
{
    const struct
    {
        const char *what;
        QRect rect;
        int corner;
    } cases[] = {
        { "the key-click frame of the percussion panel", QRect(525, 23, 165, 254), 10 },
        { "a scroll bar outline", QRect(160, 0, 16, 240), 2 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QImage image(800, 300, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            QPainter g(&image);
            g.setPen(Qt::white);
            RoundedFrame::Outline(g, c.rect, c.corner, c.corner);
        }
        const Edges e = edgesOf(image, c.rect.adjusted(-3, 0, 3, 3), QColor(Qt::white));
        EXPECT_EQ(e.left, c.rect.left());
        EXPECT_EQ(e.right, c.rect.left() + c.rect.width() - 1);
        EXPECT_EQ(e.top, c.rect.top());
        EXPECT_EQ(e.bottom, c.rect.top() + c.rect.height() - 1);
    }
}

// The algorithm list's picture is W - 24 by H - 1 and drawn at x 3: its outline takes the picture's
// last row, H - 2; the scroll bar's outline, 16 wide from x W - 18, ends on column W - 3 and row
// H - 1.
TEST(RoundedFrames, TheAlgorithmListOutlinesKeepTheirLastRowAndColumn)
{
    AlgGridClass grid;
    grid.resize(185, 240);
    grid.SetStoreLook(2560);
    const QImage shot = grid.grab().toImage();
    const QColor gridColour(0x4E, 0x4E, 0x4E), barColour(0x38, 0x3A, 0x41);
    EXPECT_EQ(shot.pixelColor(100, 238), gridColour);
    EXPECT_NE(shot.pixelColor(100, 239), gridColour);
    EXPECT_EQ(shot.pixelColor(185 - 3, 120), barColour);
    EXPECT_NE(shot.pixelColor(185 - 2, 120), barColour);
    EXPECT_EQ(shot.pixelColor(185 - 10, 239), barColour);
}
