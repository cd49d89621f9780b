/*
 * Runs one stored request from start to close. ShowMe and ShowMeModal store the request and offer
 * it to DoneOffLine; if that declines, the window appears and Start gets it as its progress view.
 * closeAfter then arms the timer that leads to Actions and an Accepted result, while CloseMe
 * cancels and gives Rejected. Both endings pass through done, which calls release to detach the
 * window from the dispatcher.
 */
#include "M_REC_SM.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "ProgressCloseButton.h"
#include "controls/QtColours.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "protocol/FIFOClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

M_REC_SMWindow &M_REC_SM()
{
    return SingleWindow<M_REC_SMWindow>();
}

namespace {

// clang-format off
// Where the dialog puts its widgets; the start field waits out of sight.
struct ReceivePlaces
{
    WidgetPlace start, status, progress, close;
};
// The window is 397 wide, so a left of 558 lies wholly past its right edge, while the close button
// ends at 372 + 20 = 392, just inside.
constexpr ReceivePlaces kPlaces{
    .start =    {.left = 558, .top = -4, .width = 48, .height = 22},
    .status =   {.left = 8, .top = 0, .width = 292, .height = 13},
    .progress = {.left = 8, .top = 14, .width = 292, .height = 10},
    .close =    {.left = 372, .top = 5, .width = 20, .height = 20},
};
// clang-format on

}  // namespace

M_REC_SMWindow::M_REC_SMWindow(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("M_REC_SM"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(397, 30);
    // The default button lies outside the window: never seen, it only answers Return.
    startCom_ = new QPushButton(QStringLiteral("X"), this);
    startCom_->setObjectName(QStringLiteral("StartCom"));
    Place(*startCom_, kPlaces.start);
    startCom_->setDefault(true);
    connect(startCom_, &QPushButton::clicked, this, &M_REC_SMWindow::CloseMe);
    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setObjectName(QStringLiteral("Stat"));
    Place(*stat_, kPlaces.status);
    QFont font = stat_->font();
    font.setPixelSize(11);
    stat_->setFont(font);
    SetTextColour(*stat_, Qt::black);
    bar_ = new StillProgressBar(this);
    bar_->setObjectName(QStringLiteral("PBar"));
    Place(*bar_, kPlaces.progress);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    connect(AddProgressCloseButton(this, RectOf(kPlaces.close)), &QToolButton::clicked, this,
        &M_REC_SMWindow::CloseMe);
    // Single shot, so one arming runs Actions once; another closeAfter within the 200 ms restarts
    // the wait.
    timerClose_.setSingleShot(true);
    timerClose_.setInterval(200);
    connect(&timerClose_, &QTimer::timeout, this, &M_REC_SMWindow::Actions);
}

// Covers a window destroyed without passing through done, such as one dropped after an off-line
// request.
M_REC_SMWindow::~M_REC_SMWindow() { release(); }

void M_REC_SMWindow::store(const QString &code, qint64 recType, qint64 channel, qint64 layer, qint64 number)
{
    // Kept in the window because Actions needs the same values after ShowMe has returned.
    request_ = {code, recType, channel, layer, number};
}

void M_REC_SMWindow::ShowMe(const QString &code, qint64 recType, qint64 channel, qint64 layer, qint64 number,
                            qint64, qint64)
{
    store(code, recType, channel, layer, number);
    if (M_REC_SM_Module::DoneOffLine(request_)) {
        deleteLater();  // never shown: nothing was waited for
        return;
    }
    show();
    M_REC_SM_Module::Start(request_, this);
}

void M_REC_SMWindow::ShowMeModal(const QString &code, qint64 recType, qint64 channel, qint64 layer,
                                 qint64 number, qint64, qint64)
{
    store(code, recType, channel, layer, number);
    if (M_REC_SM_Module::DoneOffLine(request_)) {
        deleteLater();
        return;
    }
    // Must precede exec, which blocks: the other way round, the request would start only after the
    // window had closed.
    M_REC_SM_Module::Start(request_, this);
    // exec deletes a WA_DeleteOnClose dialog before it returns, so no member may be touched after
    // this line.
    exec();
}

void M_REC_SMWindow::setStatusText(const QString &text) { stat_->setText(text); }
void M_REC_SMWindow::setMaximum(int maximum) { bar_->Show(&maximum, nullptr); }
void M_REC_SMWindow::setValue(int value) { bar_->Show(nullptr, &value); }
// The window's own timer decides the delay.
void M_REC_SMWindow::closeAfter(int) { timerClose_.start(); }
void M_REC_SMWindow::abandon()
{
    CloseMe();
}

void M_REC_SMWindow::Actions()
{
    // The action runs with the window hidden and detached. done comes last because it can lead to
    // deletion, and request_ is a member.
    hide();
    release();
    M_REC_SM_Module::Actions(request_);
    done(Accepted);
}

void M_REC_SMWindow::CloseMe()
{
    M_REC_SM_Module::Cancel();
    done(Rejected);
}

void M_REC_SMWindow::release()
{
    // Without this, Escape pressed 120 ms into the wait would cancel, and the action would still
    // run at 200 ms.
    timerClose_.stop();
    // The dispatcher lets go of the window before it goes, so that a late reply finds none.
    if (FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get(); fifo && fifo->STAT == this) {
        fifo->STAT = nullptr;
        fifo->TIMR_ON = false;
    }
}

void M_REC_SMWindow::done(int result)
{
    release();
    QDialog::done(result);
    close();
}

void M_REC_SMWindow::keyPressEvent(QKeyEvent *event)
{
    // The base class answers Escape with reject, which reaches done but not Cancel.
    if (event->key() == Qt::Key_Escape) {
        CloseMe();
        return;
    }
    // Return and Enter press the default button; every other key is left to others.
    QDialog::keyPressEvent(event);
}
