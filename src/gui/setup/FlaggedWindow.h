#pragma once
#include <QColor>
#include <QPointer>
#include <QWidget>

#include "controls/SingleWindows.h"

// A small single-instance window of the setup editor: filled with one colour, with an open flag
// that other code reads (1 while the window is open, 0 once it closed), ended when it closes.
class FlaggedWindow : public QWidget
{
    Q_OBJECT
protected:
    FlaggedWindow(const char *name, const QColor &background, qint64 *openFlag);
    ~FlaggedWindow() override;

    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    qint64 *openFlag_;

private:
    QColor background_;
};

// The window in slot, made on first use and noted among the single windows.
template <class W> W &SingleInstance(QPointer<W> &slot)
{
    if (!slot) {
        slot = new W;
        SingleWindows::Add(slot);
    }
    return *slot;
}
