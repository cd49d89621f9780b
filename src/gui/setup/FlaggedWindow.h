#pragma once
#include <QColor>
#include <QWidget>

// A small single-instance window of the setup editor: filled with one colour, counted as open
// (WindowOpen) from when it says so until it closes, ended when it closes.
class FlaggedWindow : public QWidget
{
    Q_OBJECT
protected:
    FlaggedWindow(const char *name, const QColor &background);
    ~FlaggedWindow() override;

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QColor background_;
};
