#pragma once
#include <QApplication>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

#include "controls/LiveResize.h"

// A resize the user drags, as the window system delivers it: the window's platform window takes
// the new size and its resize reaches the widget as a spontaneous event, unlike QWidget::resize.
namespace UserResize {

// One step of the drag, to the window size given (the whole window, a menu bar included).
inline void Step(QWidget &window, QSize size)
{
    window.windowHandle()->resize(size);
    QApplication::processEvents();
}

// The same for the size of the area under the window's menu bar (a main window's central widget).
inline void StepArea(QWidget &window, const QWidget &area, QSize size)
{
    Step(window, size + window.size() - area.size());
}

// The drag's quiet time runs out: the window hears that the drag has ended (a window that lays
// out at every step has nothing to wait for).
inline void End(QWidget &window)
{
    if (auto *live = window.findChild<LiveResize *>())
        live->Settle();
}

}  // namespace UserResize
