#pragma once
#include <QWidget>

// A learn button of the setup pages: a picture button whose backdrop is "Set_Img_Up" at rest and
// "Set_Img_Dn" while pressed, by any button. The action (Released) runs on the release,
// wherever the pointer is released.
class LearnButton : public QWidget
{
    Q_OBJECT
public:
    explicit LearnButton(QWidget *parent = nullptr);
    bool Down() const { return down_; }

signals:
    void Released();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool down_ = false;
};
