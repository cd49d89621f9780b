#pragma once
#include <QImage>
#include <QString>

#include "params/LookPage.h"

// A key range 0-127 on a 128-key strip, lit from the low to the high key, between two plates
// carrying the two keys' names. A press on a plate (x 0-32 left, 303-335 right) grabs that end and
// dragging moves it a key per pixel; the wheel moves the end whose plate the pointer rests on. The
// low end may meet the high end but never pass it, and each step is announced before the strip
// shows it. Set_Zone shows a range without raising anything.
class ZoneKeyClass : public LookPage
{
    Q_OBJECT
public:
    explicit ZoneKeyClass(QWidget *parent = nullptr);

    qint64 KeyL = 0;
    qint64 KeyR = 0;
    qint64 mValueR = 0;
    qint64 nValue = 0;
    qint64 mValueL = 0;
    qint64 knobindex = 0;
    qint64 BackValue = 0;
    bool Rone = false;
    QImage LabP;
    QString LorR;

    void Set_Zone(qint64 low, qint64 high);
    // end 0 sets the low key, 1 the high key, and announces it after storing it.
    void PutValue(qint64 end, qint64 value);
    void reDraw(bool erase);
    // The 269 × 18 strip, lit over the range.
    QImage SetKeyZone() const;

signals:
    void Click();
    void Pop();
    void ValueChangedL(qint64 value);
    void ValueChangedR(qint64 value);
    void MoveL(qint64 x, qint64 y);
    void MoveR(qint64 x, qint64 y);

protected:
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    void ReleaseLook(int index, const QPoint &at) override;
    void HoverLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;

private:
    void Set_KeyZone(QPainter &g, qint64 low, qint64 high);
    // Moves the right (true) or left end to v when the order allows.
    void step(bool right, qint64 v);
    bool held_ = false;
};
