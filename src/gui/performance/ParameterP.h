#pragma once
#include "params/LookPage.h"

// A vertical wheel strip of the virtual piano: a track with a thumb, the maximum at the top. A
// drag, a wheel turn or an arrow key changes Value and raises ValueChanged; SetValue shows a
// value without raising it. The pitch wheel (kind 31) starts at the centre, 64. One look on a
// page of the canvas, which hands it the pointer, the wheel and the keys.
class ParameterP : public LookPage
{
    Q_OBJECT
public:
    static constexpr qint64 kModulation = 30;
    static constexpr qint64 kPitch = 31;

    // Takes the track picture's size, as the strip does when it opens.
    ParameterP(qint64 cntType, qint64 min, qint64 max, QWidget *parent = nullptr);

    qint64 Value = 0;
    qint64 Min = 0;
    qint64 Max = 0;
    qint64 mValue = -99;
    float Range = 0.0f;
    qint64 CntType = 0;

    void SetMinMax(qint64 min, qint64 max);
    void Increment(qint64 step);
    void SetValue(qint64 v);
    // Top y of the thumb as drawn.
    int ThumbTop() const;

signals:
    void ValueChanged();
    void MouseUp();

protected:
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    void ReleaseLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;
    bool KeyLook(int index, const QByteArray &key) override;
};
