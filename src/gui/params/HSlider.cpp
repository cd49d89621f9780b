/*
 * Maps pointer columns to values and back: GetValueS serves DragLook, ThumbX places the thumb for
 * PaintSlidH, and both scale by Range. The wheel and right-clicks go through Increment, which
 * emits Change as DragLook does, while setValue clamps, stores and repaints silently.
 */
#include "HSlider.h"

#include <QPainter>
#include <cmath>

#include "controls/EnvelopeMath.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"
#include "controls/WholePixel.h"

// Clamps against the limits in force now; setMin and setMax do not re-clamp a stored value, so
// limits go in first.
void HSlider::setValue(qint64 v)
{
    if (v < mMin)
        v = mMin;
    if (v > mMax)
        v = mMax;
    mValue = v;
    reDraw(false);
}

float HSlider::Range() const { return EnvelopeMath::Scale(double(mMax - mMin), double(width() - 14)); }

void HSlider::Increment(qint64 step)
{
    const qint64 n = Value() + step;
    // A step past a limit is dropped, not shortened: at 98 of 100, a step of 5 does nothing.
    if (n < Min() || n > Max() || n == mValue)
        return;
    setValue(n);
    emit Change(Value());
}

qint64 HSlider::GetValueS(qint64 x) const
{
    // With limits 0 to 100 and width 114, Range is 1, so column 56 gives 50. Columns left of 6
    // fall below Min; DragLook clamps them.
    return Min() + qint64(std::floor(double(x - 6) * double(Range())));
}

qint64 HSlider::ThumbX() const
{
    const float range = Range();
    // The thumb stands on whole pixel columns: the fraction is cut off, never rounded up.
    return range == 0.0f ? 1 : WholePixel::Cut(double(mValue - Min()) / double(range) + 1.0);
}

void HSlider::reDraw(bool) { update(); }

void HSlider::PaintSlidH(QPainter &g)
{
    using ShadedFace::Line;
    const int W = width(), H = height();
    QImage pic = ShadedFace::NewPicture(W, H);
    QPainter p(&pic);
    p.fillRect(0, 0, W, H, HexColour(0x241F1C));
    const QColor dark = HexColour(0x463E40), light = HexColour(0x76676B);
    Line(p, 1, 0, W - 2, 0, dark);
    Line(p, 0, 1, 0, H - 2, dark);
    Line(p, 8, H / 2, W - 10, H / 2, dark);
    Line(p, 1, H - 1, W - 2, H - 1, light);
    Line(p, W - 1, 1, W - 1, H - 2, light);
    p.drawImage(QPoint(int(ThumbX()), 1), SkinPictures::Get(QStringLiteral("slidTinyH")));
    p.end();
    g.drawImage(0, 0, pic);
}

void HSlider::PaintLook(QPainter &g, int)
{
    PaintSlidH(g);
}

// A right-click beside the thumb steps toward it; a left press is held for the drag.
bool HSlider::PressLook(int, const QPoint &at, bool contextual)
{
    if (contextual) {
        Increment(ThumbX() + 6 > qint64(at.x()) ? -1 : 1);
        return false;
    }
    return true;
}

void HSlider::DragLook(int, const QPoint &at)
{
    qint64 v = GetValueS(qint64(at.x()));
    if (v > mMax)
        v = mMax;
    if (v < mMin)
        v = mMin;
    if (v == nValue)
        return;
    nValue = v;
    // Emitted before the value is stored, the reverse of Increment, so a directly connected slot
    // still reads the old Value().
    emit Change(v);
    setValue(v);
}

// The turn goes on to the host.
bool HSlider::WheelLook(int, const QPoint &, qint64 step)
{
    if (step)
        Increment(step);
    return false;
}
