/*
 * Paints into small off-screen images to check list cell colours, reading back the pen after the
 * text call, and the pixels and pen after the background call.
 */
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "controls/ListCellColours.h"

TEST(ListCellColours, TextColourFollowsModeRowAndColumn)
{
    struct Case { bool dark; qint64 row; qint64 column; QRgb expected; };
    // A colour no other case expects, so a pen the call leaves alone can't be mistaken for one set
    // to black.
    const QRgb unchanged = qRgb(1, 2, 3);
    const Case cases[] = {
        {true, 0, 0, qRgb(0xB5, 0x8B, 0x0F)}, {true, 5, 1, unchanged}, {true, 5, 2, unchanged},
        {true, 2, 3, qRgb(0x60, 0x98, 0xD7)}, {true, 2, 4, unchanged},
        {false, 2, 0, qRgb(0, 0, 0)}, {false, 2, 4, qRgb(0, 0, 0)},     // the selected row: black everywhere
        {false, 1, 0, qRgb(0xD3, 0xA4, 0x12)}, {false, 1, 1, qRgb(0xFF, 0xFF, 0xFF)},
        {false, 1, 2, qRgb(0x60, 0x98, 0xD7)}, {false, 1, 3, unchanged}, {false, 1, 4, unchanged},
    };
    QImage image(4, 4, QImage::Format_RGB32);
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "dark " << c.dark << " row " << c.row << " column " << c.column);
        QPainter g(&image);
        g.setPen(QColor(unchanged));
        // Row 2 is passed as the selected row throughout, so light row 2, column 4 turns black
        // while row 1, column 4 keeps its pen.
        Migration_Module::List_CellText(g, c.row, 2, c.column, c.dark);
        EXPECT_EQ(g.pen().color().rgb(), c.expected);
    }
}

TEST(ListCellColours, LightModeFillsTheCellBlackDarkModeDrawsNothing)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter g(&image);
        Migration_Module::List_CellBack(g, QRect(0, 0, 10, 10), true);
    }
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 255));
    {
        QPainter g(&image);
        Migration_Module::List_CellBack(g, QRect(0, 0, 10, 10), false);
        EXPECT_EQ(g.pen().color().rgb(), qRgb(0, 0, 0));
    }
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    // The rectangle spans 0 to 9 each way, so this is its last pixel.
    EXPECT_EQ(image.pixel(9, 9), qRgb(0, 0, 0));
}
