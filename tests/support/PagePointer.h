#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

// The pointer over a drawn page, as a test drives it: a press, a move with the button held, a
// move without, and a wheel notch, each at a point of the page.
namespace PagePointer {

inline void press(QWidget &w, QPoint at)
{
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, at);
}
inline void drag(QWidget &w, QPoint at)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
inline void hover(QWidget &w, QPoint at)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
inline void wheel(QWidget &w, QPoint at, int delta)
{
    QWheelEvent e(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

}  // namespace PagePointer
