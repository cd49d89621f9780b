#pragma once
#include <QWidget>

// The key range of a zone on a 128-key strip: a low handle at the left end (x 0-30) and a high
// handle at the right end (the last 31 pixels), each showing its key's name, and the range drawn
// between them. Dragging a handle sets its key from the pointer's place along the strip, the wheel
// over a handle steps it by one; the low key never passes the high one. Set_Zone shows a range
// without raising anything.
class ZoneKeyClass : public QWidget
{
    Q_OBJECT
public:
    explicit ZoneKeyClass(QWidget *parent = nullptr);

    qint64 KeyL = 0, KeyR = 127;
    qint64 mValueL = 0, mValueR = 127;

    void Set_Zone(qint64 low, qint64 high);
    // The key a place along the strip stands for.
    qint64 KeyAt(qint64 x) const;

signals:
    void ValueChangedL(qint64 key);
    void ValueChangedR(qint64 key);
    void MoveL(qint64 x, qint64 y);
    void MoveR(qint64 x, qint64 y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int handleAt(qint64 x) const;  // 0 low, 1 high, -1 none
    void setLow(qint64 key);
    void setHigh(qint64 key);
    int dragging_ = -1;
};
