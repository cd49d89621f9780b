#include "RoundedFrame.h"

#include <QPainter>

namespace RoundedFrame {

void Draw(QPainter &g, const QRectF &r, qreal cornerWidth, qreal cornerHeight)
{
    // The drawing context takes the radii: half the arc's width and height.
    g.drawRoundedRect(r, cornerWidth / 2, cornerHeight / 2);
}

void Outline(QPainter &g, const QRect &r, qreal cornerWidth, qreal cornerHeight)
{
    // Half a pixel in, the line runs along the pixel centres of r's edges.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::NoBrush);
    Draw(g, QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), cornerWidth, cornerHeight);
    g.restore();
}

}  // namespace RoundedFrame
