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
    // Last made first: a window lets go of what it took from an earlier one (the main window its
    // menu bar). One deleted with another (its child) is null by the time its turn comes.
    const auto alive = std::exchange(windows(), {});
    for (auto it = alive.crbegin(); it != alive.crend(); ++it)
        delete it->data();
}

}  // namespace SingleWindows
