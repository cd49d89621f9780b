#pragma once
#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>

// Runs step once the single-instance modal dialog the accessor hands out is shown, inside its
// modal loop: a test starts the command that opens it right after.
template <typename Dialog> void WhenShown(Dialog &(*dialog)(), std::function<void(Dialog &)> step)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, dialog, step] {
        Dialog &d = dialog();
        if (!d.isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step(d);
    });
    poll->start(1);
}

// Runs step once a modal dialog of that class is the active modal widget, inside its loop: for
// dialogs a window makes for itself rather than hands out.
template <typename Dialog> void WhenModalShown(std::function<void(Dialog &)> step)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, step] {
        auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step(*d);
    });
    poll->start(1);
}
