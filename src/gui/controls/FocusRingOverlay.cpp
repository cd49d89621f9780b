/*
 * Moves one transparent child widget around the tracked widget that gains the focus and hides it
 * when the focus goes elsewhere. Focus changes arrive through the application's focusChanged
 * signal and end in follow.
 */
#include "FocusRingOverlay.h"
#include "FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {

constexpr int kMargin = 2;  // the ring stands this far outside the widget

}  // namespace

FocusRingOverlay::FocusRingOverlay(QWidget *host)
    : QWidget(host)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRingOverlay::Track(QWidget *widget)
{
    // geometry() is in the parent's coordinates, so follow can place the ring only around a
    // sibling.
    if (widget && widget->parentWidget() == parentWidget())
        tracked_.emplace_back(widget);
}

void FocusRingOverlay::follow(QWidget *now)
{
    // A destroyed widget leaves a null entry, which cannot equal a non-null now.
    const bool ours = now && std::any_of(tracked_.begin(), tracked_.end(), [now](const QPointer<QWidget> &w) {
        return w == now;
    });
    if (!ours) {
        ringed_ = nullptr;
        hide();
        return;
    }
    ringed_ = now;
    setGeometry(now->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    raise();
    show();
    update();
}

void FocusRingOverlay::paintEvent(QPaintEvent *)
{
    if (!ringed_)
        return;
    QPainter p(this);
    DrawFocusRing(p, *this);
}
