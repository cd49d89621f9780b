#pragma once
#include <QRectF>

class QPainter;

// A rectangle with rounded corners, sized as the skin gives it: each corner arc is cornerWidth
// wide and cornerHeight high (a corner of 10 x 10 is a quarter circle of radius 5). Drawn with
// the painter's pen and brush.
namespace RoundedFrame {

void Draw(QPainter &g, const QRectF &r, qreal cornerWidth, qreal cornerHeight);

}  // namespace RoundedFrame
