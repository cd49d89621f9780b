#pragma once
#include <QKeyEvent>
#include <QWheelEvent>

// Input rules the drawn controls share.
namespace ControlInput {

// Return (13) or Enter (3): the keys that click a drawn button.
inline bool IsClickKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A release point inside a control, edges included.
inline bool InsideWithEdges(qint64 x, qint64 y, qint64 w, qint64 h) { return x >= 0 && x <= w && y >= 0 && y <= h; }

// The wheel's vertical delta with the sign the controls step by: positive when scrolling down.
inline int WheelDown(const QWheelEvent *event) { return -event->angleDelta().y(); }

}  // namespace ControlInput
