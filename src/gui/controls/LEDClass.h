#pragma once
#include <QWidget>

// A small on/off switch drawn as an LED of one of the shared LED sets. A click flips it and
// tells the host the new state; while the mouse is held on it, it shows its pressed picture.
class LEDClass : public QWidget
{
    Q_OBJECT
public:
    explicit LEDClass(QWidget *parent = nullptr) : QWidget(parent) {}

    qint64 Value = 0;
    qint64 Typex = 0;   // 0 red, 1 yellow, 2 green, 3 pink, 4 solo yellow, 5 mute red
    bool mDown = false;

    void SetValue(qint64 value);
    void reDraw(bool erase);
    void PicUP(QPainter &g);
    void PicDN(QPainter &g);

signals:
    void Click(qint64 value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
