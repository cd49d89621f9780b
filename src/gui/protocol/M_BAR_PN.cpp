#include "M_BAR_PN.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include "ProgressCloseButton.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "protocol/FIFOClass.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

M_BAR_PNWindow &M_BAR_PN()
{
    return SingleWindow<M_BAR_PNWindow>();
}

namespace {

// clang-format off
// Where the window puts its widgets.
struct ProgressPlaces
{
    WidgetPlace status, progress, close;
};
constexpr ProgressPlaces kPlaces{
    .status =   {.left = 6, .top = 3, .width = 270, .height = 20},
    .progress = {.left = 3, .top = 23, .width = 292, .height = 10},
    .close =    {.left = 278, .top = 2, .width = 20, .height = 20},
};
// clang-format on

}  // namespace

M_BAR_PNWindow::M_BAR_PNWindow(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("M_BAR_PN"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 36);
    stat_ = new QLabel(QStringLiteral("-"), this);
    stat_->setObjectName(QStringLiteral("Stat"));
    Place(*stat_, kPlaces.status);
    QFont font = stat_->font();
    font.setPixelSize(11);
    stat_->setFont(font);
    stat_->installEventFilter(this);
    bar_ = new StillProgressBar(this);
    bar_->setObjectName(QStringLiteral("PBar"));
    Place(*bar_, kPlaces.progress);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    connect(
        AddProgressCloseButton(this, RectOf(kPlaces.close)), &QToolButton::clicked, this, &QDialog::reject);
    timerClose_.setSingleShot(true);
    timerClose_.setInterval(20);
    connect(&timerClose_, &QTimer::timeout, this, &M_BAR_PNWindow::Actions);
}

M_BAR_PNWindow::~M_BAR_PNWindow() { release(); }

void M_BAR_PNWindow::ShowRecR(qint64 functionX, qint64 recType, qint64 chanX, qint64 layerX, qint64 prNo)
{
    request_ = {functionX, recType, chanX, layerX, prNo};
    if (M_BAR_PN_Module::DoneOffLine(request_)) {
        released_ = true;
        deleteLater();  // never shown: nothing was waited for
        return;
    }
    released_ = false;
    bar_->hide();
    M_BAR_PN_Module::Start(request_, this);
    if (stat_->text() == QStringLiteral("-"))
        stat_->setText(QStringLiteral("Receiving..."));
    setFocus();
    exec();
}

void M_BAR_PNWindow::setStatusText(const QString &text) { stat_->setText(text); }
void M_BAR_PNWindow::setMaximum(int maximum) { bar_->Show(&maximum, nullptr); }
void M_BAR_PNWindow::setValue(int value) { bar_->Show(nullptr, &value); }
// The window's own close timer runs the action, whatever delay the request names.
void M_BAR_PNWindow::closeAfter(int) { timerClose_.start(); }
void M_BAR_PNWindow::abandon()
{
    reject();
}

void M_BAR_PNWindow::Actions()
{
    release();
    M_BAR_PN_Module::Actions(request_);
    accept();
}

void M_BAR_PNWindow::release()
{
    if (released_)
        return;
    released_ = true;
    timerClose_.stop();
    // The requests hold this window as their progress view: they let go of it before it goes, so a
    // late completion finds no window and runs no action. A read the user walked away from runs
    // on until the protocol ends it, and what it brings in is stored.
    if (IOClass *io = ObjectModule::I_O_I.get())
        io->DetachControls(this);
    if (FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get(); fifo && fifo->STAT == this) {
        fifo->STAT = nullptr;
        fifo->TIMR_ON = false;
    }
}

void M_BAR_PNWindow::done(int result)
{
    release();
    QDialog::done(result);
}

void M_BAR_PNWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    event->ignore();
}

bool M_BAR_PNWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == stat_ && event->type() == QEvent::MouseButtonPress)
        reject();
    return QDialog::eventFilter(watched, event);
}
