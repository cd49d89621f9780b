#pragma once
#include <QList>
#include <QWidget>
#include <utility>
#include <vector>

// A small drawn slider, horizontal or vertical, that can move a group of other values by the
// distance it travelled since the press: the host gives the group at the press (SetGroups) and
// applies the moved values during the drag (GroupChanged).
class SMSlidVClass : public QWidget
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
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool horizontal() const { return CntType != 0; }
    // The thumb's leading edge along the track.
    double thumbAt() const;
    bool opened_ = false;
    bool dragging_ = false;
};
