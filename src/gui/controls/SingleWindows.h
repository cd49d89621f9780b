#pragma once
#include <QPointer>
#include <functional>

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

}  // namespace SingleWindows

// The single instance of a window class that deletes itself when closed: made on first use and
// made anew once the previous one has closed (Closed(): closed and about to be deleted).
template <typename Window> Window &SingleWindow()
{
    static QPointer<Window> window;
    if (!window || window->Closed()) {
        window = new Window;
        SingleWindows::Add(window);
    }
    return *window;
}
