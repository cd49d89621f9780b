#pragma once
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "shell/Win_Manage_Module.h"

// Input rules the drawn controls share.
namespace ControlInput {

// Return (13) or Enter (3): the keys that click a drawn button.
inline bool IsClickKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A press that asks for a pop-up: the secondary button, or on macOS the primary one with Control
// (Qt's Meta there), the click of a one-button mouse. Elsewhere Meta is the system key, and a
// click with it held stays a plain click.
inline bool IsContextualPress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::RightButton)
        return true;
#ifdef Q_OS_MACOS
    return button == Qt::LeftButton && modifiers.testFlag(Qt::MetaModifier);
#else
    Q_UNUSED(modifiers);
    return false;
#endif
}

inline bool IsContextualPress(const QMouseEvent *event)
{
    return IsContextualPress(event->button(), event->modifiers());
}

// A control that pops its own menu on a contextual press keeps the contextual-menu event the
// platform sends with that click, so its window does not pop its own menu over the control's. A
// contextual click the control did not take goes on to the window as before.
class ContextualClaim
{
public:
    void Press(bool tookContextualPress) { taken_ = tookContextualPress; }
    void Menu(QContextMenuEvent *event)
    {
        event->setAccepted(taken_ && event->reason() == QContextMenuEvent::Mouse);
        taken_ = false;
    }

private:
    bool taken_ = false;
};

// A press of a further button while the press of `gesture` (Qt::NoButton when none) is still held:
// Qt hands it to the widget already pressed, but the gesture stays its first button's.
inline bool IsFurtherPress(Qt::MouseButton gesture, const QMouseEvent *event)
{
    return gesture != Qt::NoButton && event->buttons().testFlag(gesture);
}

// A release point inside a control, edges included.
inline bool InsideWithEdges(qint64 x, qint64 y, qint64 w, qint64 h) { return x >= 0 && x <= w && y >= 0 && y <= h; }

// The one wheel rule of every drawn value control: the step one wheel turn gives it. `down` is
// the turn's vertical part counted positive when scrolling down (toward the user), as the wheel
// preference counts it; the step is the preference's entry itself (1 "Scroll Down to Increase
// values", -1 "Scroll Up to Increase values", or whatever the settings file held) for a turn down,
// its negative for a turn up, 0 for no vertical turn. One step per turn, whatever its size: an
// entry of 0 (an empty settings line) leaves the wheel without effect, an entry of 5 steps by 5.
inline qint64 WheelPreference() { return Win_Manage_Module::Pref_Control[0]; }

inline qint64 WheelStepDown(qint64 down)
{
    const qint64 s = WheelPreference();
    return down > 0 ? s : down < 0 ? -s : 0;
}

// The same for a wheel event: Qt counts scrolling up (away from the user) as positive.
inline qint64 WheelStep(const QWheelEvent *event)
{
    return WheelStepDown(-qint64(event->angleDelta().y()));
}

}  // namespace ControlInput
