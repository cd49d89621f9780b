/*
 * Passes the Qt events of one widget on to the hosted control, adding the two context numbers from
 * Initialize to each call and repainting after those that may change its picture. A press the
 * control takes starts a drag that lasts until the release. Without a control, paint, pointer and
 * wheel events do nothing.
 */
#include "QmsVirCan.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "KeyText.h"
#include "app/Win_Key_Down.h"
#include "params/QmSVirPRGCont.h"

QmsVirCan::QmsVirCan(QWidget *parent) : QWidget(parent)
{
    // Moves without a button held must arrive too: they feed EH_MouseMove and the position the
    // wheel uses.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void QmsVirCan::Initialize(QmSVirPRGCont *control, qint64 c1, qint64 c2)
{
    control_ = control;
    c1_ = c1;
    c2_ = c2;
    if (control_)
        setFixedSize(int(control_->width), int(control_->Height));
}

void QmsVirCan::paintEvent(QPaintEvent *)
{
    if (!control_ || !isVisible())
        return;
    QPainter p(this);
    p.drawImage(0, 0, control_->ImageX(c1_, c2_));
}

void QmsVirCan::mousePressEvent(QMouseEvent *event)
{
    if (!control_)
        return;
    const QPoint at = event->position().toPoint();
    // On macOS Qt reports the Control key as Meta, so Control-click counts as a right click there.
    const bool contextual =
        event->button() == Qt::RightButton || (event->modifiers() & Qt::MetaModifier);
    // The control's answer decides whether the drag and the release that follow are handed on.
    pressed_ = control_->EH_MouseDown(c1_, c2_, at.x() + control_->Left, at.y() + control_->Top, contextual);
    if (pressed_)
        update();
}

void QmsVirCan::mouseMoveEvent(QMouseEvent *event)
{
    if (!control_)
        return;
    const QPoint at = event->position().toPoint();
    if (pressed_ && (event->buttons() & Qt::LeftButton)) {
        control_->EH_MouseDrag(c1_, c2_, at.x() + control_->Left, at.y() + control_->Top);
        update();
        return;
    }
    // Remembered in widget coordinates for wheelEvent, which reports the turn at the last plain
    // move. Drag steps return earlier and leave it unchanged.
    lastX_ = at.x();
    lastY_ = at.y();
    control_->EH_MouseMove(c1_, c2_, at.x() + control_->Left, at.y() + control_->Top);
}

void QmsVirCan::mouseReleaseEvent(QMouseEvent *event)
{
    if (!control_ || !pressed_)
        return;
    pressed_ = false;
    const QPoint at = event->position().toPoint();
    control_->EH_MouseUp(c1_, c2_, at.x() + control_->Left, at.y() + control_->Top);
    update();
}

void QmsVirCan::wheelEvent(QWheelEvent *event)
{
    if (!control_)
        return;
    control_->EH_MouseWheel(c1_, c2_, lastX_ + control_->Left, lastY_ + control_->Top, event->angleDelta().y());
    update();
    event->accept();
}

void QmsVirCan::keyPressEvent(QKeyEvent *event)
{
    // Keys go to the shared handler with the window and context numbers, not to control_ directly.
    Win_Manage_Module::Win_Key_Down(window(), c1_, c2_, KeyText(event->key(), event->text()));
    update();
}

void QmsVirCan::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (control_)
        control_->EH_GotFocus(c1_, c2_);
    update();
}

void QmsVirCan::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (control_)
        control_->EH_LostFocus(c1_, c2_);
    update();
}
