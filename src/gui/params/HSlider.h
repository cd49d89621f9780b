#pragma once
#include "params/LookPage.h"

// A small horizontal slider for a whole number between two limits: the user drags the thumb,
// turns the wheel over it or right-clicks beside the thumb to step it, and every change the user
// makes is reported through Change. Values set by the host raise nothing. One look on a page of
// the canvas, which hands it the pointer and the wheel.
class HSlider : public LookPage
{
    Q_OBJECT
public:
    explicit HSlider(QWidget *parent = nullptr) : LookPage(parent) { }

    qint64 mValue = 0;
    qint64 mMin = 0;
    qint64 mMax = 0;
    qint64 nValue = 0;

    qint64 Max() const { return mMax; }
    void setMax(qint64 v) { mMax = v; }
    qint64 Min() const { return mMin; }
    void setMin(qint64 v) { mMin = v; }
    qint64 Value() const { return mValue; }
    void setValue(qint64 v);

    // Values per pixel of thumb travel, from the limits and the width the slider has now;
    // 0 while there is no travel or no range, so nothing ever divides by it.
    float Range() const;

    void Increment(qint64 step);
    qint64 GetValueS(qint64 x) const;
    void SetValue(qint64 value) { setValue(value); }
    void PaintSlidH(QPainter &g);
    void reDraw(bool erase);
    // The pixel column of the thumb's left edge.
    qint64 ThumbX() const;

signals:
    void Change(qint64 value);

protected:
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;
};
