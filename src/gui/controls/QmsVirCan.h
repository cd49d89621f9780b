#pragma once
#include <QWidget>

class QmSVirPRGCont;

// A canvas that hosts one drawn parameter control, for windows that show a parameter by itself.
// Its own coordinates start at the control's corner, so it adds the control's Left and Top to
// every pointer position it hands on; keys go through the editor windows' shared key handling.
class QmsVirCan : public QWidget
{
public:
    explicit QmsVirCan(QWidget *parent = nullptr);

    // Keeps the control and the two context numbers and takes the control's size.
    void Initialize(QmSVirPRGCont *control, qint64 c1, qint64 c2);
    QmSVirPRGCont *control() const { return control_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QmSVirPRGCont *control_ = nullptr;
    qint64 c1_ = 0, c2_ = 0;
    qint64 lastX_ = 0, lastY_ = 0;
    bool pressed_ = false;
};
