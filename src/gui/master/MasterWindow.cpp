/*
 * Gives the master windows their shared behaviour and their drawn page its own mouse rules.
 * Activation requests the window's block; when Notify announces a changed block, its signal runs
 * the Display that the derived window supplies. That connection is made on show and cut on hide,
 * so a hidden window does not redraw. On the page, pointer moves record a point in moved_ and the
 * wheel later acts on that point; presses and wheel turns that hit no control are dropped.
 */
#include "MasterWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/Win_Key_Down.h"
#include "params/QmSVirPRGCont.h"
#include "program/ProgramControlTables.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

MasterPageCanvas::MasterPageCanvas(
    const ParamPage &page, std::initializer_list<Caption> captions, QWidget *parent)
    : ParamPageCanvas(page, parent)
    , captions_(captions)
{
}

void MasterPageCanvas::paintEvent(QPaintEvent *event)
{
    // The base must finish first: Qt lets one painter at a time work on a widget, and captions
    // drawn afterwards lie on top of the controls.
    ParamPageCanvas::paintEvent(event);
    QPainter p(this);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    for (const Caption &c : captions_) {
        p.setPen(QColor(c.colour));
        p.drawText(c.x, c.y, tr(c.text));
    }
}

bool MasterPageCanvas::strictHit(QPoint at) const
{
    // With Left 10 and width 20, columns 11 to 29 hit while 10 and 30 miss; rows follow the same
    // rule. Hidden controls are passed over.
    for (int i = 0; i < count(); ++i) {
        const QmSVirPRGCont *c = At(i);
        if (c->Visible && c->Left < at.x() && at.x() < c->Left + c->width && c->Top < at.y()
            && at.y() < c->Top + c->Height)
            return true;
    }
    return false;
}

void MasterPageCanvas::mousePressEvent(QMouseEvent *event)
{
    if (strictHit(event->position().toPoint()))
        ParamPageCanvas::mousePressEvent(event);
}

void MasterPageCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // A drag with the left button leaves moved_ alone, so the wheel keeps the target it had before
    // the press.
    if (!(event->buttons() & Qt::LeftButton)) {
        moved_ = event->position().toPoint();
        // Over a gap no control is the keyboard's target any more.
        if (!strictHit(moved_))
            New_ProgramModule::ACT_READY = false;
    }
    ParamPageCanvas::mouseMoveEvent(event);
}

void MasterPageCanvas::wheelEvent(QWheelEvent *event)
{
    // Accepted before the hit test, so that a turn over a gap does not travel on to the parent
    // widget.
    event->accept();
    if (!strictHit(moved_))
        return;
    // The copy names the remembered point and keeps the vertical turn; a sideways turn becomes 0.
    QWheelEvent at(QPointF(moved_), event->globalPosition(), event->pixelDelta(),
        QPoint(0, event->angleDelta().y()), event->buttons(), event->modifiers(), event->phase(),
        event->inverted());
    ParamPageCanvas::wheelEvent(&at);
}

MasterWindow::MasterWindow(const Form &form, QWidget *parent)
    : QDialog(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
            | Qt::CustomizeWindowHint)
    , form_(form)
{
    setObjectName(QLatin1String(form.name));
    setWindowTitle(tr(form.title));
    setFixedSize(form.size);
}

void MasterWindow::addClose(QWidget *parent, QPoint at)
{
    ExitC_ = new QPushButton(tr("Close"), parent);
    ExitC_->setGeometry(at.x(), at.y(), 52, 18);
    ExitC_->setFocusPolicy(Qt::NoFocus);
    connect(ExitC_, &QPushButton::clicked, this, &QWidget::close);
}

bool MasterWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The instrument's values may have changed from its panel: read them at every return.
        if (form_.block == Block::Midi)
            DumpReq_Module::ASK_MASTER_MIDI();
        else
            DumpReq_Module::ASK_MASTER_FX();
        if (auto *first = findChild<ParamPageCanvas *>())
            first->setFocus();
        // A form with clearAddress off leaves NRPN_1 as it was when the window is activated.
        if (form_.clearAddress)
            NRPN_Module::NRPN_1 = 0;
    }
    return QDialog::event(event);
}

void MasterWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        *form_.openFlag = 1;
        Diagnostics::log(QStringLiteral("window shown: ") + QLatin1String(form_.name));
        if (!blocks_) {
            Notify &n = NOTIFY();
            blocks_ = form_.block == Block::Midi
                ? connect(&n, &Notify::masterMidiChanged, this, &MasterWindow::Display)
                : connect(&n, &Notify::masterFXChanged, this, &MasterWindow::Display);
        }
    }
    QDialog::showEvent(event);
}

void MasterWindow::hideEvent(QHideEvent *event)
{
    // A minimised window stays open; any other way of closing ends it.
    if (!event->spontaneous() && *form_.openFlag) {
        // Emptying blocks_ while cutting the connection makes the test in showEvent succeed next
        // time, so the window connects again, and once.
        disconnect(std::exchange(blocks_, {}));
        Closed();
        *form_.openFlag = 0;
    }
    QDialog::hideEvent(event);
}

void MasterWindow::keyPressEvent(QKeyEvent *event)
{
    // Keys without text, such as the arrows, keep QDialog's handling. Keys with text go to the
    // editor's handler instead and so miss QDialog's own shortcuts.
    if (event->text().isEmpty()) {
        QDialog::keyPressEvent(event);
        return;
    }
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event->text().toLatin1());
}

void MasterWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(form_.background));
}
