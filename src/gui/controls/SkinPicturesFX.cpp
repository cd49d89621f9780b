/*
 * Checks the name before allocating, then paints one framed, vertically shaded box.
 */
#include "SkinPicturesFX.h"

#include <QLinearGradient>
#include <QPainter>

namespace SkinPicturesFX {

QImage Draw(const QString &name)
{
    if (name != QLatin1String("FXBoxSlot"))
        return {};
    QImage image(60, 18, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners and side margins stay unpainted, so
    // they must be cleared first.
    image.fill(Qt::transparent);
    QPainter g(&image);
    QLinearGradient face(0, 0, 0, 18);
    face.setColorAt(0, QColor(0xD8, 0xDC, 0xE4));
    face.setColorAt(1, QColor(0x9C, 0xA2, 0xAE));
    g.setPen(QColor(0x30, 0x32, 0x38));
    g.setBrush(face);
    g.drawRoundedRect(QRectF(2.5, 0.5, 55, 17), 3, 3);
    return image;
}

}  // namespace SkinPicturesFX
