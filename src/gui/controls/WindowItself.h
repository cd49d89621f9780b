#pragma once
#include <QPoint>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

#include "controls/WindowMenuBar.h"

// Whether a point of a window (window coordinates) lies on the window itself: on its own
// background, the contents area below its menu bar, or one of the widgets given that only carry
// that background (a scroll area and its view of the contents), and not on a control or a page
// standing there. A press a control lets go of goes on to the window, and a contextual click
// always does: the window's own handling of them looks where they landed.
inline bool OnWindowItself(
    QWidget &window, const QPoint &at, std::initializer_list<const QWidget *> background = {})
{
    const QWidget *under = window.childAt(at);
    return !under || under == &WindowMenuBar::Contents(window)
        || std::find(background.begin(), background.end(), under) != background.end();
}
