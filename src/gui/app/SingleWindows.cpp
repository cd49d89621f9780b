#include "SingleWindows.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace SingleWindows {

namespace {

QList<QPointer<QWidget>> &windows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

QList<std::function<void()>> &undos()
{
    static QList<std::function<void()>> list;
    return list;
}

}  // namespace

void Add(QWidget *window)
{
    if (window)
        windows().append(window);
}

void AddUndo(std::function<void()> undo)
{
    if (undo)
        undos().append(std::move(undo));
}

void Reset()
{
    // Hooks first, so nothing a window does while it goes reaches a hook that points at it.
    const auto pendingUndos = std::exchange(undos(), {});
    for (auto it = pendingUndos.crbegin(); it != pendingUndos.crend(); ++it)
        (*it)();
    const auto alive = std::exchange(windows(), {});
    for (const QPointer<QWidget> &window : alive)
        delete window.data();  // a window deleted with an earlier one (its child) is null by now
}

}  // namespace SingleWindows
