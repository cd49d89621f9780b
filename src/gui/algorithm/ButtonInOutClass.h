#pragma once
#include <QWidget>

// The two-state picture button of the algorithm window: a click toggles Value between 0 and 1
// and raises ChangeValue; SetValue shows a value without telling the host. OutMod buttons show
// the output modes N and S, the others the counts 1 and 2.
class ButtonInOutClass : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonInOutClass(QWidget *parent = nullptr);

    qint64 Value = 0;
    bool OutMod = false;
    bool mDown = false;

    void SetValue(qint64 v);
    void reDraw(bool erase);
    // The skin picture the current state shows, released or pressed; empty for a value other
    // than 0 and 1, which shows nothing.
    QString Face() const;

signals:
    void ChangeValue(qint64 value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
