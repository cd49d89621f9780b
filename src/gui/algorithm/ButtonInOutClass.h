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
    // The text the current state shows ("1", "2", "N", "S"); empty for any other value.
    QString Face() const;

signals:
    void ChangeValue(qint64 value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
