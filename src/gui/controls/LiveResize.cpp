#include "LiveResize.h"

#include <QEvent>
#include <QWidget>

LiveResize::LiveResize(QWidget &window, QWidget *area)
    : QObject(&window)
    , window_(window)
    , area_(area == &window ? nullptr : area)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &LiveResize::Resized);
    window.installEventFilter(this);
    if (area_)
        area_->installEventFilter(this);
}

void LiveResize::Settle()
{
    if (quiet_.isActive())
        end();
}

void LiveResize::end()
{
    quiet_.stop();
    emit Resized();
}

bool LiveResize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange)
        stateChanged_ = true;
    if (event->type() != QEvent::Resize)
        return false;
    if (watched == area_) {
        // Within a resize of the window the area is sized as part of it, before the window's own
        // event comes here or after it; that event tells what kind of resize it is.
        if (!Dragging() && window_.size() == seen_)
            end();
        return false;
    }
    seen_ = window_.size();
    const bool byState
        = stateChanged_ || (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    stateChanged_ = false;
    if (event->spontaneous() && !byState) {
        emit Resizing();
        quiet_.start();
    } else {
        end();
    }
    return false;
}
