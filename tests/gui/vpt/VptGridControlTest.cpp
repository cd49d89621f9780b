#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "vpt/VPTWindowRules.h"
#include "vpt/VptGridControl.h"

namespace {

// The table window's grid: 36-pixel rows, its nine columns, slider column 6.
struct Grid
{
    Grid(qint64 rows, int height)
    {
        g.resize(860, height);
        g.RowHeight = 36;
        g.Initialize(
            QList<qint64>(VPTWindowRules::kColumnWidths.begin(), VPTWindowRules::kColumnWidths.end()), 9);
        g.ColType[6] = 1;
        g.Rows = rows;
    }
    VptGridControl g;
};

}  // namespace

TEST(VptGridControl, PressesSelectPopOrReachTheSlider)
{
    Grid grid(20, 397);
    VptGridControl &g = grid.g;
    EXPECT_EQ(g.GetValue(), -1);
    QSignalSpy changed(&g, &VptGridControl::ValueChanged);
    QSignalSpy pop(&g, &VptGridControl::Pop);
    QSignalSpy popCell(&g, &VptGridControl::PopCell);
    QSignalSpy down(&g, &VptGridControl::Mouse_Down);

    QTest::mousePress(&g, Qt::RightButton, {}, QPoint(41, 80));
    ASSERT_EQ(pop.size(), 1);
    EXPECT_EQ(pop[0][0].toLongLong(), 2);
    EXPECT_EQ(pop[0][1].toLongLong(), 2);
    QTest::mousePress(&g, Qt::RightButton, {}, QPoint(40, 10));
    EXPECT_EQ(pop[1][1].toLongLong(), 1);

    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(changed.size(), 3);
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(changed.size(), 3);
    ASSERT_EQ(popCell.size(), 1);  // row 2 was selected already
    EXPECT_EQ(popCell[0][1].toLongLong(), 2);
    EXPECT_EQ(popCell[0][2].toLongLong(), 72);

    g.SetValue(15, true);  // pages of 11 rows: rows from 11 on
    EXPECT_EQ(g.IndexTop, 11);
    g.SetValue(20, false);
    EXPECT_EQ(g.GetValue(), -1);
    g.IndexTop = 4;
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(500 + 635 - 485, 80));
    ASSERT_EQ(down.size(), 1);
    EXPECT_EQ(down[0][0].toLongLong(), 6);
    EXPECT_EQ(down[0][1].toLongLong(), 6);
    EXPECT_EQ(down[0][2].toLongLong(), 15);
    EXPECT_EQ(down[0][3].toLongLong(), 8);
    // The drag is measured from the pressed cell as well, and follows a press of any button.
    QSignalSpy drag(&g, &VptGridControl::Mouse_Drag);
    const QPoint to(510 + 635 - 485, 120);
    for (Qt::MouseButton button : { Qt::LeftButton, Qt::MiddleButton }) {
        SCOPED_TRACE(int(button));
        drag.clear();
        QTest::mousePress(&g, button, {}, QPoint(500 + 635 - 485, 80));
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(to), Qt::NoButton, button, {});
        QApplication::sendEvent(&g, &move);
        QTest::mouseRelease(&g, button, {}, to);
        ASSERT_EQ(drag.size(), 1);
        EXPECT_EQ(drag[0][0].toLongLong(), 6);
        EXPECT_EQ(drag[0][2].toLongLong(), 25);
        EXPECT_EQ(drag[0][3].toLongLong(), 48);
    }
}

// A thumb drag on a grid of eleven 36-pixel rows with the 16 x 32 thumb (travel 364): the thumb's
// middle goes under the pointer, p = trunc(y - 16) held to 0..364, the value is trunc(p x
// Rows / 364) with that factor in single precision, and the top row is the smaller of the value
// and Rows - 11.
TEST(VptGridControl, ThumbDragTopRowFollowsTheSinglePrecisionFactor)
{
    const struct
    {
        qint64 rows;
        int y;
        qint64 value, top;
    } cases[] = {
        { 58, 198, 29, 29 },  // 182 x 58 / 364 is 29 exactly
        { 100, 198, 50, 50 },  // 182 x 100 / 364 is 50 exactly
        { 58, 100, 13, 13 },
        { 58, 400, 58, 47 },  // past the end of the travel; the last page
        { 20, 300, 15, 9 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, y " << c.y);
        Grid grid(c.rows, 396);
        VptGridControl &g = grid.g;
        const QPoint lane(850, 5), to(850, c.y);
        QTest::mousePress(&g, Qt::LeftButton, {}, lane);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&g, &move);
        QTest::mouseRelease(&g, Qt::LeftButton, {}, to);
        EXPECT_EQ(g.Suv_Value, c.value);
        EXPECT_EQ(g.IndexTop, c.top);
    }
}

TEST(VptGridControl, KeysKeepToTheRowsAndTheWheelMovesOneRow)
{
    Grid grid(3, 397);
    VptGridControl &g = grid.g;
    QSignalSpy changed(&g, &VptGridControl::ValueChanged);
    QTest::keyClick(&g, Qt::Key_Down);  // no selection: row 0
    EXPECT_EQ(g.GetValue(), 0);
    QTest::keyClick(&g, Qt::Key_Up);  // nothing above row 0
    EXPECT_EQ(changed.size(), 1);
    g.SetRow(2);
    QTest::keyClick(&g, Qt::Key_Down);  // last row: unchanged, still reported
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(g.GetValue(), 2);

    for (int i = 0; i < 5; ++i) {
        QWheelEvent down(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, -120), Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&g, &down);
    }
    EXPECT_EQ(g.IndexTop, 5);  // no stop at the last row: the three rows scroll out of sight
    EXPECT_EQ(g.Suv_Value, 0);  // the thumb stays where it was
    QWheelEvent up(
        QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&g, &up);
    EXPECT_EQ(g.IndexTop, 4);
    for (int i = 0; i < 6; ++i)
        QApplication::sendEvent(&g, &up);
    EXPECT_EQ(g.IndexTop, 0);  // nothing above the first row
    g.ResizeMe(200, 0);
    EXPECT_EQ(g.height(), 180);
}

// The grid area's outline runs round the pw x ph picture (900 - 24 by 391 - 1), its bottom and
// right lines on the picture's last row and column; the lane's rounded outline is 16 x h, from
// x0 = 900 - 18, with corners of 2 x 2 pixels. The 6-pixel strip between picture and lane, the
// row under the picture and the column right of the lane show the host behind the grid.
TEST(VptGridControl, OutlinesLieOnTheGridPictureAndTheLane)
{
    QWidget host;
    const QColor behind(200, 10, 10);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, behind);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    host.resize(900, 391);
    Grid grid(20, 391);
    VptGridControl &g = grid.g;
    g.setParent(&host);
    g.setGeometry(0, 0, 900, 391);
    const QImage shot = host.grab().toImage();
    const QColor lane(56, 58, 65);
    struct Case
    {
        const char *what;
        int x, y;
        QColor colour;
    };
    const Case cases[] = {
        { "grid bottom outline", 10, 389, g.ColorGrid },
        { "grid right outline", 875, 200, g.ColorGrid },
        { "grid left outline", 0, 200, g.ColorGrid },
        { "under the picture", 10, 390, behind },
        { "the strip's left edge", 876, 200, behind },
        { "the strip's right edge", 881, 200, behind },
        { "right of the lane", 899, 200, behind },
        { "right of the lane, bottom", 899, 390, behind },
        // A corner of 2 x 2 rounds off no more than the corner pixel itself.
        { "lane's top outline beside the corner", 883, 0, lane },
        { "lane's left outline below the corner", 882, 1, lane },
        { "lane's right outline below its corner", 882 + 15, 1, lane },
        { "lane's bottom outline beside its corner", 882 + 14, 390, lane },
        { "lane right outline", 882 + 15, 200, lane },
        { "lane's last line beside it", 882 + 16, 200, QColor(5, 5, 14) },
        { "lane bottom outline", 882 + 8, 390, lane },
        { "lane inside", 882 + 8, 389, QColor(29, 29, 38) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shot.pixelColor(c.x, c.y), c.colour);
    }
}

// The button faces a host draws with the grid's colour sets, on a picture of their own: set 2 is
// (100, 50, 200), the face 40 x 30 at (5, 3). Components past 0-255 are held at the ends.
TEST(VptGridControl, ButtonFacesShadeFromTheirColourSet)
{
    VptGridControl grid;
    grid.RGB_C[2] = { 100, 50, 200 };
    const QColor untouched(1, 2, 3);
    auto paint = [&](bool up, qint64 set) {
        QImage img(60, 40, QImage::Format_RGB32);
        img.fill(untouched);
        QPainter g(&img);
        if (up)
            grid.PicUp(g, set, 5, 3, 40, 30);
        else
            grid.PicDn(g, set, 5, 3, 40, 30);
        g.end();
        return img;
    };
    struct Case
    {
        const char *what;
        int x, y;  // from the face's corner
        QColor colour;
    };
    const Case raised[] = {
        { "row 5: +17", 10, 5, QColor(117, 67, 217) },
        { "row 5 reaches x + w", 40, 5, QColor(117, 67, 217) },
        { "below row 20 nothing", 10, 25, untouched },
        { "top edge +96", 10, 0, QColor(196, 146, 255) },
        { "inner left edge +64", 1, 10, QColor(164, 114, 255) },
        { "left outline", 0, 10, QColor(39, 39, 39) },
        { "right outline", 39, 10, QColor(39, 39, 39) },
        { "bottom outline", 10, 29, QColor(39, 39, 39) },
        { "inner right edge -64", 38, 10, QColor(36, 0, 136) },
        { "inner bottom edge -64", 10, 28, QColor(36, 0, 136) },
        { "outside", -1, 5, untouched },
    };
    const QImage up = paint(true, 2);
    for (const Case &c : raised) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(up.pixelColor(5 + c.x, 3 + c.y), c.colour);
    }
    const Case pressed[] = {
        { "face +12", 10, 5, QColor(112, 62, 212) },
        { "face +12 below row 20", 10, 25, QColor(112, 62, 212) },
        { "corner keeps row 0: +32", 0, 0, QColor(132, 82, 232) },
        { "row 5 reaches x + w", 40, 5, QColor(117, 67, 217) },
        { "bottom edge +96", 10, 29, QColor(196, 146, 255) },
        { "right edge +96", 39, 10, QColor(196, 146, 255) },
        { "left edge -96", 0, 10, QColor(4, 0, 104) },
        { "top edge -96", 10, 0, QColor(4, 0, 104) },
    };
    const QImage down = paint(false, 2);
    for (const Case &c : pressed) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(down.pixelColor(5 + c.x, 3 + c.y), c.colour);
    }
    // Set 0 is black until the host sets it; a set outside 0-5 draws nothing.
    EXPECT_EQ(paint(true, 0).pixelColor(15, 8), QColor(17, 17, 17));
    for (qint64 set : { -1, 6 }) {
        SCOPED_TRACE(set);
        const QImage none = paint(true, set);
        EXPECT_EQ(none.pixelColor(15, 8), untouched);
        EXPECT_EQ(paint(false, set).pixelColor(15, 8), untouched);
    }
}
