#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "params/ControlText.h"

namespace {

QImage canvas()
{
    QImage img(120, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x30, 0x2C, 0x2E));
    return img;
}

}  // namespace

// The controls' kept texts put on the picture exactly what QPainter::drawText puts there, at whole
// and fractional positions, in every size and weight the pages use, drawn once or again from what
// was kept; and their widths are the font metrics' own.
TEST(ControlText, DrawsAndMeasuresAsThePainterDoes)
{
    struct Case
    {
        const char *text;
        qint64 size;
        bool bold;
        QPointF at;
    };
    const Case cases[] = {
        { "Attack 1", 11, false, { 0, 8 } },
        { "-47 %", 11, true, { 12.5, 13 } },
        { "23.500s", 10, false, { 7.328125, 27 } },
        { "Low Velocity ", 12, false, { 3.1, 12.7 } },
        { "0 deg", 9, true, { 40.25, 74 } },
        { "", 11, false, { 0, 8 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        QImage expected = canvas();
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(ControlText::Font(c.size, c.bold));
            p.setPen(QColor(0xBB, 0xF3, 0xFD));
            p.drawText(c.at, text);
        }
        for (int round = 0; round < 2; ++round) {
            QImage drawn = canvas();
            {
                QPainter p(&drawn);
                p.setRenderHint(QPainter::TextAntialiasing);
                p.setPen(QColor(0xBB, 0xF3, 0xFD));
                ControlText::Draw(p, c.at, text, c.size, c.bold);
            }
            EXPECT_TRUE(drawn == expected) << "round " << round;
        }
        EXPECT_EQ(ControlText::Width(text, c.size, c.bold),
            QFontMetricsF(ControlText::Font(c.size, c.bold)).horizontalAdvance(text));
    }
}
