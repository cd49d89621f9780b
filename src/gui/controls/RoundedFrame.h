#pragma once
#include <QRect>
#include <QRectF>

class QPainter;

// A rectangle with rounded corners, sized as the skin gives it: each corner arc is cornerWidth
// wide and cornerHeight high (a corner of 10 x 10 is a quarter circle of radius 5). Drawn with
// the painter's pen and brush.
namespace RoundedFrame {

void Draw(QPainter &g, const QRectF &r, qreal cornerWidth, qreal cornerHeight);

// The one-pixel outline of such a rectangle on the pixels of r: its four edges are r's first and
// last columns and rows. (A stroke along r's own edges would put the right and bottom edges one
// pixel outside, lost from a picture exactly r's size.) Drawn with the painter's pen colour.
void Outline(QPainter &g, const QRect &r, qreal cornerWidth, qreal cornerHeight);

}  // namespace RoundedFrame
