#pragma once
#include <QString>
#include <QWidget>

// The velocity range of a zone on an upright strip, caption at the top: the bottom velocity's
// handle and the top velocity's, 1-127. A press takes the nearer handle and dragging moves it; the
// bottom never passes the top. Set_Zone shows a range without raising anything.
class ZoneVelClass : public QWidget
{
    Q_OBJECT
public:
    explicit ZoneVelClass(QWidget *parent = nullptr);

    QString Caption;
    qint64 VelB = 1, VelT = 127;
    qint64 mValueB = 1, mValueT = 127;

    void Set_Zone(qint64 bottom, qint64 top);
    // The velocity a height on the strip stands for, and back.
    qint64 VelocityAt(qint64 y) const;
    qint64 YOf(qint64 velocity) const;

signals:
    void ValueChangedB(qint64 velocity);
    void ValueChangedT(qint64 velocity);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int dragging_ = -1;  // 0 bottom, 1 top
};
