#pragma once
#include <QWidget>

// The painted strip across the top of a bank browser, behind its display and function bar.
class BrowserPanel : public QWidget
{
public:
    explicit BrowserPanel(QWidget *parent) : QWidget(parent) {}

    // The display the panel frames in black.
    QWidget *Lcd = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
};
