#pragma once
#include <QImage>
#include <QString>

#include "params/LookPage.h"

// A velocity range on an upright bar under a caption, the high velocity on the top plate and the
// low one on the bottom plate. A press on a plate (y 19-32 top, 130-145 bottom) grabs that end and
// dragging moves it a velocity per pixel (1-127); the wheel moves the end whose plate the pointer
// rests on (0-127). The low end may meet the high end but never pass it, and each step is
// announced before the bar shows it. Set_Zone shows a range without raising anything.
class ZoneVelClass : public LookPage
{
    Q_OBJECT
public:
    explicit ZoneVelClass(QWidget *parent = nullptr);

    qint64 VelB = 0;
    qint64 VelT = 0;
    bool TOne = false;
    qint64 mValueT = 0;
    qint64 mValueB = 0;
    qint64 BackValue = 0;
    qint64 knobindex = 0;
    qint64 nValue = 0;
    QString Caption;
    QImage LabP;
    QString BorT;

    void Set_Zone(qint64 low, qint64 high);
    void reDraw(bool erase);
    // The 20 × 130 bar, lit over the range.
    QImage SetVelZone() const;

signals:
    void Click();
    void Pop();
    void ValueChangedT(qint64 value);
    void ValueChangedB(qint64 value);

protected:
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    void ReleaseLook(int index, const QPoint &at) override;
    void HoverLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;

private:
    void Set_VelZone(QPainter &g, qint64 low, qint64 high);
    void step(bool top, qint64 v);
    bool held_ = false;
};
