#include "M_REC.h"

#include <QPointer>
#include <QTimer>

#include "RangeFields.h"
#include "app/OpenViews.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "controls/CloseHold.h"
#include "controls/SingleWindows.h"
#include "files/Vyx_File_Module.h"
#include "fx/FX_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "controls/ShadedFace.h"

namespace {

constexpr int kCloseDelay_ms = 200;

}  // namespace

M_RECDialog &M_REC()
{
    return SingleWindow<M_RECDialog>();
}

M_RECDialog::M_RECDialog(QWidget *parent)
    : RangeDialogBase(parent)
{
    setObjectName(QStringLiteral("M_REC"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Receive"));
    setFixedSize(397, 94);

    buildProgress(367, QRect(15, 41, 367, 16), 11);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    stat_->setFont(ShadedFace::ArialFont(11, false));
    stat_->setStyleSheet(QStringLiteral("color: #001020;"));
    buildRange(62);
    cancel_ = RangeFields::button(this, QStringLiteral("Cancel"), QRect(220, 61, 75, 20));
    start_ = RangeFields::button(this, QStringLiteral("Start"), QRect(307, 61, 75, 20));
    start_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelCom_Action(); });
    connect(start_, &QPushButton::clicked, this, [this] { StartCom_Action(); });

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kCloseDelay_ms);
    connect(timer_, &QTimer::timeout, this, [this] { TimerClose_Action(); });
}

M_RECDialog::~M_RECDialog()
{
    if (ObjectModule::I_O_I)
        ObjectModule::I_O_I->DetachControls(this);
}

void M_RECDialog::ShowMe(qint64 code, qint64 bank, qint64)
{
    RecType = code;
    Vyx_MIDI_Declarations_Module::Reset_IOI();
    if (const auto d = RangeDialog::Receive(code, bank)) {
        RTT = d->caption;
        IO_Type = d->kind;
        IO_ID = d->first;
        IO_Rec_Type = d->last;
        IO_Ofs = 0;
        IO_RegLen = d->length;
    }
    showRange(QStringLiteral("Receive ") + RTT, IO_ID, IO_Rec_Type);
    exec();
}

void M_RECDialog::StartCom_Action()
{
    if (ReceiveStarted)
        return;
    const RangeDialog::Checked range = RangeDialog::CheckReceive(typedFrom(), typedTo(), IO_ID, IO_Rec_Type);
    if (!range.ok) {
        UI().message(RangeDialog::kWrongRangeText);
        return;
    }
    from_->setText(QString::number(range.first));
    to_->setText(QString::number(range.last));
    ReceiveStarted = true;
    start_->setEnabled(false);
    IO_ID = range.first;
    IO_Rec_Type = range.last;
    IOClass &io = *ObjectModule::I_O_I;
    io.PREPARE_CONTROLS(this, kCloseDelay_ms);
    io.REQUEST_ROM_BANK(IO_Type, IO_ID, IO_Rec_Type, IO_Ofs, IO_RegLen);
}

void M_RECDialog::CancelCom_Action()
{
    if (ReceiveStarted && ObjectModule::I_O_I)
        ObjectModule::I_O_I->STOP_RECEIVE();
    else
        timer_->start(kCloseDelay_ms);
}

void M_RECDialog::TimerClose_Action()
{
    CloseActions();
}

void M_RECDialog::CloseActions()
{
    runClosingActions();
    accept();
}

void M_RECDialog::runClosingActions()
{
    if (closeActionsDone_)
        return;
    closeActionsDone_ = true;
    // The data file's save may tell the user of a refusal and wait for the answer: the dialog
    // stays until it is given, a close sent meanwhile refused.
    const CloseHold held(*this);
    if (ObjectModule::I_O_I) {
        ObjectModule::I_O_I->DetachControls(this);
        ObjectModule::I_O_I->STOP_RECEIVE();
    }
    // The lists hear of the received objects from the transfer itself; the small kinds also live
    // in their data files, which must hold what arrived.
    if (const int kind = RangeDialog::ReceiveSaveKind(RecType))
        Vyx_File_Module::FILE_OBJ_SAVE(kind);
    // The FX chain selector's found and sorted views list the chains the store held when they
    // were built: an open selector builds its next view with the chains received.
    if (RecType == RangeDialog::kFXChains && VIEWS().IsOpen(OpenViews::FXSelect))
        if (FX_Module::ChainSelectorView *view
            = ViewRegistry::Require<FX_Module::ChainSelectorView>("the FX chain selector"))
            view->ListChainsAgain();
}

void M_RECDialog::done(int result)
{
    timer_->stop();
    ShowProgressNow();
    // Closed by its close box or Escape: the receive stops as with Cancel and what arrived is kept.
    runClosingActions();
    QDialog::done(result);
}

void M_RECDialog::closeAfter(int milliseconds)
{
    timer_->start(milliseconds);
}
