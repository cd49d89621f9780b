#pragma once
#include <QPointer>
#include <concepts>
#include <functional>

class QMetaObject;
class QWidget;

// Every single-instance window and every hook that start-up installs for one is noted here, so
// they can all be forgotten at once: Reset() undoes the hooks and deletes the windows still
// alive, and the next use of an accessor makes its window anew, as on a fresh start. The test
// runners reset between tests, so no test sees a window or hook left by another.
namespace SingleWindows {

// Notes a window made by a single-instance accessor.
void Add(QWidget *window);
// Notes how to undo a hook that start-up installed; run once by the next Reset().
void AddUndo(std::function<void()> undo);
void Reset();
// How many windows noted here are still alive (the tests check that Reset() left none).
int Alive();

namespace detail {

// The slot of one single window: by its class, and by a key where one class makes several.
template <typename Window, auto Key> QPointer<Window> &Slot()
{
    static QPointer<Window> window;
    return window;
}

// A window that deletes itself once closed says so by Closed() while its deletion is pending;
// such a window counts as gone.
template <typename Window> bool Gone(const Window *window)
{
    if (!window)
        return true;
    if constexpr (requires {
                      { window->Closed() } -> std::same_as<bool>;
                  })
        return window->Closed();
    else
        return false;
}

template <typename Window> struct New
{
    Window *operator()() const { return new Window; }
};

}  // namespace detail

}  // namespace SingleWindows

// The single instance of a window: made by make() on first use and made anew once the previous
// one has gone (deleted, or closed and about to be deleted), and noted for the reset. Key tells
// apart several single windows of one class.
template <typename Window, auto Key = 0, typename Make = SingleWindows::detail::New<Window>>
Window &SingleWindow(Make make = {})
{
    QPointer<Window> &window = SingleWindows::detail::Slot<Window, Key>();
    if (SingleWindows::detail::Gone(window.data())) {
        window = make();
        SingleWindows::Add(window);
    }
    return *window;
}

// The single instance if it is there, else null; makes none.
template <typename Window, auto Key = 0> Window *ExistingWindow()
{
    Window *window = SingleWindows::detail::Slot<Window, Key>().data();
    return SingleWindows::detail::Gone(window) ? nullptr : window;
}

// The last single instance made, closed or not, if it is not deleted yet; makes none.
template <typename Window, auto Key = 0> Window *LastSingleWindow()
{
    return SingleWindows::detail::Slot<Window, Key>().data();
}

// Whether window is the one its accessor hands out (closed or not), and not one that a newer
// instance has replaced.
template <typename Window, auto Key = 0> bool IsSingleWindow(const Window *window)
{
    return window && LastSingleWindow<Window, Key>() == window;
}

namespace SingleWindows {

// A window says when it opens and when it closes (at the events of its kind: shown, opened,
// activated); until it says closed or is deleted it counts as the open one of its class.
void MarkOpen(QWidget *window);
void MarkClosed(const QWidget *window);
// Marks window open as one of that class (a test's substitute for a window it does not make).
void MarkOpenAs(const QMetaObject &kind, QWidget *window);
// The open window of the class of that meta-object, or null.
QWidget *OpenOf(const QMetaObject &kind);

}  // namespace SingleWindows

// Whether a window of that class is open: one marked open and not deleted.
template <typename Window> bool WindowOpen()
{
    return SingleWindows::OpenOf(Window::staticMetaObject) != nullptr;
}
// That open window of the class, or null (also for a test's substitute, which is no such window).
template <typename Window> Window *OpenWindow()
{
    return dynamic_cast<Window *>(SingleWindows::OpenOf(Window::staticMetaObject));
}
