#include "CloseHold.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

CloseHold::CloseHold(QWidget &window)
    : window_(&window)
    , handle_(window.windowHandle())
{
    // The window manager's close reaches the native window; a close of the widget itself comes
    // through the widget.
    window.installEventFilter(this);
    if (handle_)
        handle_->installEventFilter(this);
}

CloseHold::~CloseHold()
{
    if (window_)
        window_->removeEventFilter(this);
    if (handle_)
        handle_->removeEventFilter(this);
}

bool CloseHold::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && (watched == window_ || watched == handle_)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
