#pragma once
#include <QKeyEvent>
#include <QWheelEvent>

#include "shell/Win_Manage_Module.h"

// Input rules the drawn controls share.
namespace ControlInput {

// Return (13) or Enter (3): the keys that click a drawn button.
inline bool IsClickKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A release point inside a control, edges included.
inline bool InsideWithEdges(qint64 x, qint64 y, qint64 w, qint64 h) { return x >= 0 && x <= w && y >= 0 && y <= h; }

// The step a wheel event gives a control: the user's wheel setting (1 when scrolling down
// increases values, −1 when scrolling up does) with the direction of the turn; 0 for none.
inline qint64 WheelStep(const QWheelEvent *event)
{
    const int down = -event->angleDelta().y();
    const qint64 s = Win_Manage_Module::Pref_Control[0];
    return down > 0 ? s : down < 0 ? -s : 0;
}

}  // namespace ControlInput
