/*
 * Shows a queue's progress in a modal window that the queue drives through the SmallSpoolView
 * interface. The user's ways out and the delayed close all call reject, which ends in done, and
 * done reports the closing to SpoolClass. hideWindow only hides, so it sends no such report.
 */
#include "SpoolWindow.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include "ProgressCloseButton.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "dialogs/M_TRN.h"
#include "protocol/SpoolClass.h"

SpoolWindow::SpoolWindow(QWidget *parent)
    : QDialog(parent)
{
    auto *grid = new QGridLayout(this);
    stat_ = new QLabel(this);
    stat_->setObjectName(QStringLiteral("Stat"));
    stat_->setMinimumWidth(360);
    bar_ = new StillProgressBar(this);
    bar_->setObjectName(QStringLiteral("PBar"));
    bar_->setTextVisible(false);
    grid->addWidget(stat_, 0, 0);
    grid->addWidget(bar_, 1, 0);
    // The grid sets the button's final geometry; the rectangle is only a starting value.
    QToolButton *close = AddProgressCloseButton(this, QRect(0, 0, 20, 20));
    grid->addWidget(close, 0, 1);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    // No close box of the frame: Escape, the close button or a click on the status line ends it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    stat_->installEventFilter(this);
}

void SpoolWindow::setStatusText(const QString &text)
{
    stat_->setText(text);
}
void SpoolWindow::setMaximum(int maximum)
{
    bar_->Show(&maximum, nullptr);
}
void SpoolWindow::setValue(int value)
{
    bar_->Show(nullptr, &value);
}

void SpoolWindow::closeAfter(int milliseconds)
{
    QPointer<SpoolWindow> self(this);
    // If showing 3 asks for a close and showModal runs again before the delay ends, showings_ is 4
    // and the call does nothing. The isVisible test skips a window already closed, which would
    // otherwise report its closing twice.
    QTimer::singleShot(milliseconds, this, [self, showing = showings_] {
        if (self && self->isVisible() && self->showings_ == showing)
            self->reject();
    });
}

void SpoolWindow::showModal(bool)
{
    ++showings_;
    // Set before show, since Qt ignores a change of modality on a visible window. show, unlike
    // exec, returns at once.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
}

void SpoolWindow::hideWindow()
{
    hide();
}

void SpoolWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool SpoolWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A QLabel has no clicked signal, so the filter watches for the press itself.
    if (watched == stat_ && event->type() == QEvent::MouseButtonPress) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SpoolWindow::done(int result)
{
    // The base call comes first, so the window is already hidden when SpoolClass hears of it.
    QDialog::done(result);
    // However it closed, the queue that waits on this window stops waiting.
    SpoolClass::ViewClosed(this);
}

namespace SpoolWindows {

SpoolWindow &M_BAR_PN_Spool()
{
    return SingleWindow<SpoolWindow>();
}

void Install()
{
    TransferSpoolView *transfer = &M_TRN();
    SmallSpoolView *small = &M_BAR_PN_Spool();
    ViewRegistry::Register<TransferSpoolView>(*transfer);
    ViewRegistry::Register<SmallSpoolView>(*small);
    SingleWindows::AddUndo([transfer, small] {
        ViewRegistry::Withdraw<TransferSpoolView>(*transfer);
        ViewRegistry::Withdraw<SmallSpoolView>(*small);
    });
}

}  // namespace SpoolWindows
