/*
 * Paints button faces and graph frames onto a caller's painter from one-pixel lines, and supplies
 * the fonts, captions and blank pictures that go with them. A face is built in layers, later
 * strokes covering earlier ones where they cross, so the order of the calls decides the corner
 * pixels. Line and Caption restore the painter's state when they finish.
 */
#include "ShadedFace.h"

#include <QFont>
#include <QPainter>

#include "controls/QtColours.h"

namespace ShadedFace {

QColor Tint::plus(qint64 n) const { return TintColour(rc, gc, bc, n); }

void Line(QPainter &g, int x1, int y1, int x2, int y2, const QColor &c)
{
    g.save();
    // An antialiased one-pixel line at whole coordinates would smear over two pixel rows.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(c, 1));
    if (x1 == x2 && y1 == y2)
        g.drawPoint(x1, y1);
    else
        g.drawLine(x1, y1, x2, y2);
    g.restore();
}

void Raised(QPainter &g, int w, int h, const Tint &t, int lastRow)
{
    // With lastRow 20 the offset falls from +32 at row 0 to -28 at row 20; rows below lastRow keep
    // what was there.
    for (int y = 0; y <= lastRow; ++y)
        Line(g, 0, y, w, y, t.plus(32 - 3 * y));
    Line(g, 0, h - 2, w - 2, h - 2, t.plus(-64));
    Line(g, w - 2, 1, w - 2, h - 2, t.plus(-64));
    const QColor outline = HexColour(0x272727);
    Line(g, 1, h - 1, w - 2, h - 1, outline);
    Line(g, w - 1, 1, w - 1, h - 2, outline);
    // Drawn after the shadow, whose bottom line starts at x 0, so the outline wins at (0, h - 2).
    Line(g, 0, 1, 0, h - 2, outline);
    Line(g, 1, 1, 1, h - 3, t.plus(64));
    Line(g, 1, 1, w - 3, 1, t.plus(64));
    Line(g, 1, 0, w - 2, 0, t.plus(96));
}

void Pressed(QPainter &g, int w, int h, const Tint &t)
{
    g.fillRect(1, 1, w - 2, h - 2, t.plus(12));
    Line(g, 1, h - 1, w - 2, h - 1, t.plus(96));
    Line(g, w - 1, 1, w - 1, h - 2, t.plus(96));
    Line(g, 0, 1, 0, h - 2, t.plus(-96));
    Line(g, 1, 0, w - 2, 0, t.plus(-96));
}

void SunkenFrame(QPainter &g, int w, int h)
{
    struct Seg
    {
        quint32 colour;
        int x1, y1, x2, y2;
    };
    // Light right and bottom edges come first, so the dark top and left lines take the shared
    // corners, such as (w - 1, 0).
    const Seg segs[] = {
        {0x303133, 1, h - 1, w - 2, h - 1}, {0x303133, w - 1, 0, w - 1, h - 1},
        {0x414244, 0, h - 2, w - 2, h - 2}, {0x414244, w - 2, 0, w - 2, h - 2},
        {0x383936, 0, h - 3, w - 3, h - 3}, {0x383936, w - 3, 0, w - 3, h - 3},
        {0x131415, 0, 0, w, 0},             {0x131415, 0, 0, 0, h - 1},
        {0x0C0C0C, 1, 1, w - 2, 1},         {0x0C0C0C, 1, 1, 1, h - 2},
        {0x0C0C0C, 2, 2, w - 3, 2},         {0x0C0C0C, 2, 2, 2, h - 3},
    };
    for (const Seg &s : segs)
        Line(g, s.x1, s.y1, s.x2, s.y2, HexColour(s.colour));
}

QFont ArialFont(qreal size, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("DejaVu Sans Condensed")});
    // Qt needs a pixel size above zero; 0.4 rounds to 0 and becomes 1.
    f.setPixelSize(qMax(1, qRound(size)));
    f.setBold(bold);
    return f;
}

QFont DefaultFont(qreal size)
{
    QFont f;
    f.setPixelSize(qMax(1, qRound(size)));
    return f;
}

void Caption(QPainter &g, int x, int y, const QString &text, const QColor &c, qreal size, bool bold)
{
    if (text.isEmpty())
        return;
    g.save();
    g.setFont(ArialFont(size, bold));
    g.setPen(c);
    g.drawText(QPoint(x, y), text);
    g.restore();
}

QImage NewPicture(int w, int h)
{
    // A zero width or height would give a null image that cannot be painted on.
    QImage img(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised.
    img.fill(Qt::transparent);
    return img;
}

void Transparent(QImage &img, int x, int y)
{
    // Points outside the picture are ignored.
    if (img.rect().contains(x, y))
        img.setPixel(x, y, qRgba(0, 0, 0, 0));
}

}  // namespace ShadedFace
