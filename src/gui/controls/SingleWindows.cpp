#include "SingleWindows.h"

#include <QHash>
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

// The open window of each class, by the class's meta-object.
QHash<const QMetaObject *, QPointer<QWidget>> &open()
{
    static QHash<const QMetaObject *, QPointer<QWidget>> byKind;
    return byKind;
}

}  // namespace

void MarkOpen(QWidget *window)
{
    if (window)
        MarkOpenAs(*window->metaObject(), window);
}

void MarkOpenAs(const QMetaObject &kind, QWidget *window)
{
    open()[&kind] = window;
}

void MarkClosed(const QWidget *window)
{
    // By the window itself, not its class: a base class's destructor closes it too.
    open().removeIf([window](const auto &entry) { return entry.value().data() == window; });
}

QWidget *OpenOf(const QMetaObject &kind)
{
    return open().value(&kind).data();
}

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

int Alive()
{
    int n = 0;
    for (const QPointer<QWidget> &window : windows())
        n += window ? 1 : 0;
    return n;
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
