#include "MasterWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "params/LastEditorWindow.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/Win_Key_Down.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

MasterWindow::MasterWindow(const Form &form, QWidget *parent)
    : QDialog(parent,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint
            | (form.minimise ? Qt::WindowMinimizeButtonHint : Qt::WindowFlags()))
    , form_(form)
{
    setObjectName(QLatin1String(form.name));
    setWindowTitle(tr(form.title));
    setFixedSize(form.size);
}

void MasterWindow::addClose(QWidget *parent, QPoint at)
{
    // The editor's closing button: Style 5 captions itself "Close" when it opens.
    ExitC_ = Button_Class::Make(
        parent, tr(form_.closeCaption), QRect(at, QSize(52, 18)), 5, 11, QColor(0xEF, 0xEF, 0xEF));
    ExitC_->RC = ExitC_->GC = ExitC_->BC = 35;
    connect(ExitC_, &Button_Class::Click, this, &QWidget::close);
}

bool MasterWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The instrument's values may have changed from its panel: read them at every return.
        if (form_.block == Block::Midi)
            DumpReq_Module::ASK_MASTER_MIDI();
        else if (form_.block == Block::FX)
            DumpReq_Module::ASK_MASTER_FX();
        else
            DumpReq_Module::ASK_SETUP_FX(0);
        // Keys go to the window itself, and from there to the control the pointer chose.
        setFocus();
        if (form_.clearAddress)
            NRPN_Module::NRPN_1 = 0;
        New_ProgramModule::SetCur_Form(*this);
    }
    return QDialog::event(event);
}

void MasterWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        Open();
        Diagnostics::log(QStringLiteral("window shown: ") + QLatin1String(form_.name));
    }
    QDialog::showEvent(event);
}

void MasterWindow::Open()
{
    SingleWindows::MarkOpen(this);
    if (blocks_)
        return;
    Notify &n = NOTIFY();
    // The window shows a master block itself, in its own order; its pages do not do it first in
    // theirs.
    for (ParamPageCanvas *page : findChildren<ParamPageCanvas *>()) {
        disconnect(&n, &Notify::masterMidiChanged, page, nullptr);
        disconnect(&n, &Notify::masterFXChanged, page, nullptr);
    }
    if (form_.block == Block::Midi)
        blocks_ = connect(&n, &Notify::masterMidiChanged, this, &MasterWindow::Display);
    else if (form_.block == Block::FX)
        blocks_ = connect(&n, &Notify::masterFXChanged, this, &MasterWindow::Display);
    else
        blocks_ = connect(&n, &Notify::setupFXChanged, this, &MasterWindow::Display);
}

void MasterWindow::hideEvent(QHideEvent *event)
{
    // A minimised window stays open; any other way of closing ends it, and the next use of the
    // accessor makes a new one, laid out afresh from the values of that moment.
    if (!event->spontaneous() && SingleWindows::OpenOf(*metaObject()) == this) {
        disconnect(std::exchange(blocks_, {}));
        Event_Close();
        SingleWindows::MarkClosed(this);
        closed_ = true;
        deleteLater();
    }
    QDialog::hideEvent(event);
}

void MasterWindow::keyPressEvent(QKeyEvent *event)
{
    // The arrows, Return and Enter go to the control the pointer made the keyboard's target.
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void MasterWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(form_.background));
}
