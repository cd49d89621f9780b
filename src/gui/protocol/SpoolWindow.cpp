#include "SpoolWindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/SingleWindows.h"
#include "objects/Write_Module.h"
#include "protocol/SpoolClass.h"

SpoolWindow::SpoolWindow(Kind kind, QWidget *parent) : QDialog(parent), kind_(kind)
{
    auto *grid = new QGridLayout(this);
    stat_ = new QLabel(this);
    stat_->setObjectName(QStringLiteral("Stat"));
    stat_->setMinimumWidth(360);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PBar"));
    bar_->setTextVisible(false);
    grid->addWidget(stat_, 0, 0, 1, 4);
    grid->addWidget(bar_, 1, 0, 1, 4);
    if (kind_ == Kind::Transfer) {
        setWindowTitle(QStringLiteral("Transmit"));
        fromLabel_ = new QLabel(QStringLiteral("From"), this);
        from_ = new QLineEdit(this);
        toLabel_ = new QLabel(QStringLiteral("To"), this);
        to_ = new QLineEdit(this);
        grid->addWidget(fromLabel_, 2, 0);
        grid->addWidget(from_, 2, 1);
        grid->addWidget(toLabel_, 2, 2);
        grid->addWidget(to_, 2, 3);
        stop_ = new QPushButton(QStringLiteral("Stop"), this);
        cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
        grid->addWidget(stop_, 3, 2);
        grid->addWidget(cancel_, 3, 3);
        connect(stop_, &QPushButton::clicked, this, [this] { StopCom_Action(); });
        connect(cancel_, &QPushButton::clicked, this, [this] { CancelCom_Action(); });
    } else {
        // No close box: Escape or a click on the status line ends it.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        stat_->installEventFilter(this);
    }
}

void SpoolWindow::setStatusText(const QString &text) { stat_->setText(text); }
void SpoolWindow::setMaximum(int maximum) { bar_->setMaximum(maximum); }
void SpoolWindow::setValue(int value) { bar_->setValue(value); }

void SpoolWindow::closeAfter(int milliseconds)
{
    QPointer<SpoolWindow> self(this);
    QTimer::singleShot(milliseconds, this, [self] {
        if (self && self->isVisible())
            self->reject();
    });
}

void SpoolWindow::showModal(bool hideRange)
{
    if (hideRange)
        Hide_FromTo();
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
}

void SpoolWindow::hideWindow() { hide(); }

void SpoolWindow::Hide_FromTo()
{
    for (QWidget *w : {static_cast<QWidget *>(fromLabel_), static_cast<QWidget *>(from_),
                       static_cast<QWidget *>(toLabel_), static_cast<QWidget *>(to_)})
        if (w)
            w->setVisible(false);
}

void SpoolWindow::StopCom_Action()
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Pause = true;
}

void SpoolWindow::CancelCom_Action()
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Finish();
    else
        reject();
}

void SpoolWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (kind_ == Kind::Transfer)
            CancelCom_Action();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SpoolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stat_ && event->type() == QEvent::MouseButtonPress) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SpoolWindow::done(int result)
{
    QDialog::done(result);
    // However it closed, the queue that waits on this window stops waiting.
    SpoolClass::ViewClosed(this);
}

namespace SpoolWindows {

SpoolWindow &M_TRN_Spool()
{
    static QPointer<SpoolWindow> window;
    if (!window) {
        window = new SpoolWindow(SpoolWindow::Kind::Transfer);
        SingleWindows::Add(window);
    }
    return *window;
}

SpoolWindow &M_BAR_PN_Spool()
{
    static QPointer<SpoolWindow> window;
    if (!window) {
        window = new SpoolWindow(SpoolWindow::Kind::Small);
        SingleWindows::Add(window);
    }
    return *window;
}

void Install()
{
    SpoolViews::M_TRN = &M_TRN_Spool();
    SpoolViews::M_BAR_PN = &M_BAR_PN_Spool();
    SingleWindows::AddUndo([] {
        SpoolViews::M_TRN = nullptr;
        SpoolViews::M_BAR_PN = nullptr;
    });
}

}  // namespace SpoolWindows
