#include "ResizeEndLayout.h"

#include <QEvent>
#include <QWidget>

#include "controls/LiveResize.h"

ResizeEndLayout::ResizeEndLayout(QWidget &window, QWidget *area, bool atOpening, std::function<void()> layOut)
    : QObject(&window)
    , layOut_(std::move(layOut))
    , opened_(atOpening)
{
    auto *live = new LiveResize(window, area);
    connect(live, &LiveResize::Resized, this, [this] {
        if (opened_)
            layOut_();
    });
    // The window hears that it is shown after it and its contents have taken their first sizes.
    window.installEventFilter(this);
}

bool ResizeEndLayout::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show)
        opened_ = true;
    return false;
}
