#pragma once
#include <QWidget>

// An on/off switch shown as an LED; it toggles when pressed.
class msCheckClass : public QWidget
{
    Q_OBJECT
public:
    explicit msCheckClass(QWidget *parent = nullptr);

    bool mValue = false;
    // Sets the state silently (no Clicked).
    void SetValue(bool value);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool opened_ = false;
};
