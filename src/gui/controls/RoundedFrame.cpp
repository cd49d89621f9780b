#include "RoundedFrame.h"

#include <QPainter>

namespace RoundedFrame {

void Draw(QPainter &g, const QRectF &r, qreal cornerWidth, qreal cornerHeight)
{
    // The drawing context takes the radii: half the arc's width and height.
    g.drawRoundedRect(r, cornerWidth / 2, cornerHeight / 2);
}

}  // namespace RoundedFrame
