#pragma once
#include <QColor>
#include <QFont>
#include <QImage>

class QPainter;

// The shaded faces the drawn buttons share, derived from a base tint (rc, gc, bc): the raised
// face with its gradient and highlights, the pressed face, and the sunken frame of the graphs.
namespace ShadedFace {

struct Tint
{
    qint64 rc = 0, gc = 0, bc = 0;
    QColor plus(qint64 n) const;
};

// Gradient rows 0..lastRow (T+32−3y), shadow, outline and highlights over a w × h face.
void Raised(QPainter &g, int w, int h, const Tint &t, int lastRow = 20);
// T+12 face with the light edge right and bottom and the dark edge left and top; the four
// corner pixels are left alone.
void Pressed(QPainter &g, int w, int h, const Tint &t);
// The five-shade sunken bevel around the envelope graphs.
void SunkenFrame(QPainter &g, int w, int h);

// A line including both end points, pixel exact.
void Line(QPainter &g, int x1, int y1, int x2, int y2, const QColor &c);

// The controls' caption font: "Arial" (or the nearest narrow sans serif the system has) at size
// points, a point being a pixel as the controls' layouts count them.
QFont ArialFont(qreal size, bool bold);
// The default font of the drawing surfaces at size points.
QFont DefaultFont(qreal size);

// Draws text with the left end of its baseline at (x, y), in "Arial" at size points.
void Caption(QPainter &g, int x, int y, const QString &text, const QColor &c, qreal size, bool bold);

// A new picture of the given size, 32 bits deep, transparent.
QImage NewPicture(int w, int h);
// Makes one pixel of a picture transparent, as a white mask pixel does.
void Transparent(QImage &img, int x, int y);

}  // namespace ShadedFace
