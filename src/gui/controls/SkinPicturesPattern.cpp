/*
 * Paints the step editor's small pictures in code and serves them from a table shared by all
 * callers. A request looks in the table first; on a miss the name is matched against a fixed list,
 * the arrow or light is painted, and the result is stored before it is handed out. Names that
 * match nothing take the same path and are stored too.
 */
#include "SkinPicturesPattern.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace SkinPicturesPattern {

namespace {

// Arrows fit the 10-pixel rows, 13 wide like the step's bar; a pressed one is lighter and sunk.
QImage arrow(bool up, bool pressed)
{
    QImage img(13, 10, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath p;
    // Pressing moves only the tip, by one pixel towards the base: the up arrow's tip goes from y =
    // 1 to 2 while its base stays at 9, and the down arrow's from 9 to 8.
    const qreal dy = pressed ? 1 : 0;
    if (up) {
        p.moveTo(6.5, 1 + dy);
        p.lineTo(12, 9);
        p.lineTo(1, 9);
    } else {
        p.moveTo(1, 1);
        p.lineTo(12, 1);
        p.lineTo(6.5, 9 - dy);
    }
    p.closeSubpath();
    g.fillPath(p, pressed ? QColor(0xFF, 0xD0, 0x80) : QColor(0xE8, 0x8A, 0x1A));
    g.setPen(QColor(0x60, 0x38, 0x08));
    g.drawPath(p);
    return img;
}

// A round light of 16 pixels in an 18-pixel cell; "off" is a dark lens.
QImage led(QColor colour, bool lit)
{
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    // The glow is centred at (6, 6), up and left of the circle's own centre (8, 8), so the
    // highlight looks lit from the top left.
    QRadialGradient glow(QPointF(6, 6), 8);
    glow.setColorAt(0, lit ? colour.lighter(170) : QColor(0x40, 0x40, 0x40));
    glow.setColorAt(1, lit ? colour : QColor(0x18, 0x18, 0x18));
    g.setBrush(glow);
    g.setPen(QColor(0x10, 0x10, 0x10));
    g.drawEllipse(QRectF(2, 2, 12, 12));
    return img;
}

QImage make(const QString &name)
{
    if (name == QLatin1String("ArrOrangUp"))
        return arrow(true, false);
    if (name == QLatin1String("ArrOrangUpB"))
        return arrow(true, true);
    if (name == QLatin1String("ArrOrangDn"))
        return arrow(false, false);
    if (name == QLatin1String("ArrOrangDnB"))
        return arrow(false, true);
    // The invalid colour is harmless here, as an unlit lens never reads it.
    if (name == QLatin1String("patLedNil"))
        return led(QColor(), false);
    if (name == QLatin1String("patLedGn"))
        return led(QColor(0x20, 0xC0, 0x30), true);
    if (name == QLatin1String("patLedOg"))
        return led(QColor(0xF0, 0x80, 0x10), true);
    if (name == QLatin1String("patLedYe"))
        return led(QColor(0xF0, 0xE0, 0x20), true);
    // One clear pixel rather than a null image, so the result can be painted like any other.
    QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    return none;
}

}  // namespace

const QImage &Get(const QString &name)
{
    static QHash<QString, QImage> kept;
    auto it = kept.find(name);
    if (it == kept.end())
        it = kept.insert(name, make(name));
    return *it;
}

}  // namespace SkinPicturesPattern
