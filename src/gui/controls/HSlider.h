#pragma once
#include <QWidget>

// A small horizontal slider for a whole number between two limits: the user drags the thumb,
// turns the wheel over it or right-clicks beside the thumb to step it, and every change the user
// makes is reported through Change. Values set by the host raise nothing.
class HSlider : public QWidget
{
    Q_OBJECT
public:
    explicit HSlider(QWidget *parent = nullptr) : QWidget(parent) {}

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
    // Left edge of the thumb.
    double ThumbX() const;

signals:
    void Change(qint64 value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
