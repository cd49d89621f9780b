#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

// Pointer events sent straight to a drawn control, for the controls that follow a held button or
// the pointer's rest without a click.
namespace PointerEvents {

inline void Send(QWidget &w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
inline void Press(QWidget &w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    Send(w, QEvent::MouseButtonPress, at, b, b);
}
// A move with a button held, the left one unless told.
inline void DragTo(QWidget &w, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    Send(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void Release(QWidget &w, QPoint at, Qt::MouseButton b = Qt::LeftButton)
{
    Send(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}
// A move without a button.
inline void Hover(QWidget &w, QPoint at)
{
    Send(w, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}
// One wheel event; Qt counts a turn away from the user as positive.
inline void Wheel(QWidget &w, QPoint at, int angle)
{
    QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

}  // namespace PointerEvents
