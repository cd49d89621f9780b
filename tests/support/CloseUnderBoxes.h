#pragma once
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <functional>

// Answers every message box with OK as it shows, after sending the window that target names (if
// any) the close a window manager sends to its native window. Keeps the boxes' texts and counts
// the closes that left that window on the screen: a window that waits for the box in its close
// refuses them.
class CloseUnderBoxes
{
public:
    explicit CloseUnderBoxes(std::function<QWidget *()> target)
        : target_(std::move(target))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answer(); });
        poll_.start(1);
    }

    QStringList shown;
    int refused = 0;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown << box->text();
        const QPointer<QWidget> window = target_();
        if (window && window->windowHandle()) {
            QCloseEvent close;
            QApplication::sendEvent(window->windowHandle(), &close);
            refused += window && window->isVisible() && window->windowHandle()->isVisible();
        }
        box->button(QMessageBox::Ok)->click();
    }

    std::function<QWidget *()> target_;
    QTimer poll_;
};
