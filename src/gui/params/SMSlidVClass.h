#pragma once
#include <QList>
#include <utility>
#include <vector>

#include "params/LookPage.h"

// A small drawn slider, horizontal or vertical, that can move a group of other values by the
// distance it travelled since the press: the host gives the group at the press (SetGroups) and
// applies the moved values during the drag (GroupChanged). One look on a page of the canvas,
// which hands it the pointer, the wheel and the keys.
class SMSlidVClass : public LookPage
{
    Q_OBJECT

public:
    explicit SMSlidVClass(QWidget *parent = nullptr);

    qint64 mValue = 0;
    qint64 Min = 0;  // left end, or bottom
    qint64 Max = 0;  // right end, or top
    float Range = 0;  // value units per pixel of track, set by SetMinMax
    qint64 nValue = 0;  // the value of the last drag step
    qint64 CntType = 0;  // 0 vertical, any other horizontal
    std::vector<qint64> HSMem;  // the group's values at the press
    // Each member's own range; a member without one is kept within the slider's range.
    std::vector<std::pair<qint64, qint64>> HSMemRange;
    qint64 HSMemX = 0;  // the slider's value at the press
    bool GroupON = false;
    qint64 Index = -1;  // place in the host's control array; -1 ignores the wheel
    // The platform's focus ring around the slider while it holds the keyboard focus.
    bool FocusRing = true;

    qint64 Value() const { return mValue; }
    void setValue(qint64 v);
    void SetValue(qint64 v) { setValue(v); }
    void SetMinMax(qint64 min, qint64 max);
    void GroupChange();
    void reDraw(bool erase);
    void Increment(qint64 step);
    qint64 GetValueH(qint64 x) const;
    qint64 GetValueV(qint64 y) const;

signals:
    void Change(qint64 value);
    void SetGroups();
    void GroupChanged(const QList<qint64> &values);

protected:
    void showEvent(QShowEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
    void ReleaseLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;
    bool KeyLook(int index, const QByteArray &key) override;

private:
    bool horizontal() const { return CntType != 0; }
    // The thumb's leading edge along the track.
    double thumbAt() const;
    bool opened_ = false;
    bool dragging_ = false;
};
