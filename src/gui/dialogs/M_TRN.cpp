#include "M_TRN.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "RangeFields.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/ShadedFace.h"
#include "controls/SingleWindows.h"
#include "midi/MIDI_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/SpoolClass.h"

namespace {

using Sender = void (*)(VyxClass &, qint64, qint64, bool);

Sender senderFor(qint64 code)
{
    using namespace RangeDialog;
    switch (code) {
    case kProgramBank:
    case kPrograms:
        return Write_Module::SpoolProgram_ALL;
    case kSetups:
        return Write_Module::SpoolSetup_ALL;
    case kFXChains:
        return Write_Module::SpoolFXChain_ALL;
    case kAlgorithms:
        return Write_Module::SpoolAlg_ALL;
    case kSongs:
        return Write_Module::SpoolSong_ALL;
    case kShiftPatterns:
        return Write_Module::SpoolPattShift_ALL;
    case kVelocityPatterns:
        return Write_Module::SpoolPattVel_ALL;
    case kIntonationTables:
        return Write_Module::SpoolPattInt_ALL;
    case kKeyMaps:
        return Write_Module::SpoolKeyMap_ALL;
    case kSamples:
        return Write_Module::SpoolSample_ALL;
    default:
        return nullptr;
    }
}

bool queueRunsIn(const M_TRNDialog *dialog)
{
    return Write_Module::SendSpoolON && Write_Module::SendSpool && Write_Module::SendSpool->isRunning()
        && Write_Module::SendSpool->WindX == dialog;
}

}  // namespace

M_TRNDialog &M_TRN()
{
    return SingleWindow<M_TRNDialog>();
}

M_TRNDialog::M_TRNDialog(QWidget *parent)
    : RangeDialogBase(parent)
{
    setObjectName(QStringLiteral("M_TRN"));
    setWindowFlags(
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Transmit"));
    setFixedSize(409, 96);

    using namespace RangeFields;
    buildProgress(380, QRect(15, 41, 367, 15), 12);
    statT_->setFont(ShadedFace::ArialFont(12, false));
    bar_->setObjectName(QStringLiteral("PBar"));
    stat_->setObjectName(QStringLiteral("Stat"));
    stat_->setFont(ShadedFace::ArialFont(12, false));
    buildRange(64);
    cancel_ = button(this, QStringLiteral("Cancel"), QRect(195, 62, 60, 20));
    stop_ = button(this, QStringLiteral("Stop"), QRect(265, 62, 60, 20));
    start_ = button(this, QStringLiteral("Start"), QRect(335, 62, 60, 20));
    start_->setDefault(true);
    connect(cancel_, &QPushButton::clicked, this, [this] { CancelCom_Action(); });
    connect(stop_, &QPushButton::clicked, this, [this] { StopCom_Action(); });
    connect(start_, &QPushButton::clicked, this, [this] { StartCom_Action(); });
    resetForm();
}

void M_TRNDialog::resetForm()
{
    TrnType = 0;
    RTT.clear();
    IO_IDL = 1;
    IO_IDH = 2560;
    Started = false;
    defaults_.reset();
    startAsked_ = false;
    shownByShowMe_ = false;
    DropProgress();
    statT_->setText(QStringLiteral("-"));
    stat_->setText(QStringLiteral("-"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    from_->setText(QStringLiteral("1"));
    to_->setText(QStringLiteral("2560"));
    showRangeFields(true);
}

void M_TRNDialog::ShowMe(qint64 code, qint64)
{
    if (isVisible())
        return;  // a queue runs in it; one at a time
    resetForm();
    TrnType = code;
    defaults_ = RangeDialog::Transmit(code);
    if (defaults_) {
        RTT = defaults_->caption;
        IO_IDL = defaults_->first;
        IO_IDH = defaults_->last;
    }
    showRange(QStringLiteral("Transmit ") + RTT, IO_IDL, IO_IDH);
    from_->setFocus();
    from_->end(false);
    setWindowModality(Qt::ApplicationModal);
    shownByShowMe_ = true;
    show();
    raise();
    // One modal wait at a time: this one while the user has not started anything, the send
    // queue's own while it sends. Start leaves this wait and sends from here.
    const QPointer<M_TRNDialog> self(this);
    QEventLoop wait;
    while (self && isVisible()) {
        if (startAsked_) {
            startAsked_ = false;
            StartSending();
            continue;
        }
        waitForStart_ = &wait;
        wait.exec();
        if (self)
            waitForStart_ = nullptr;
    }
}

void M_TRNDialog::StartCom_Action()
{
    if (!shownByShowMe_) {
        // Opened by a queue started elsewhere: there is no range of this dialog's own to send, and
        // a queue that Stop halted stays halted, its starter waiting, until the dialog closes.
        Started = true;
        return;
    }
    if (!waitForStart_ && !queueRunsIn(this)) {
        Started = true;
        return;
    }
    if (queueRunsIn(this)) {
        // Sending or halted by Stop: that queue ends and the range goes again from its start.
        SpoolClass::ViewClosed(this);
    }
    startAsked_ = true;
    if (waitForStart_)
        waitForStart_->quit();
}

void M_TRNDialog::StartSending()
{
    Started = true;
    const Sender sender = senderFor(TrnType);
    if (!sender || !defaults_ || !Vyx_Program_Setup_Module::VyxOBJ())
        return;
    const RangeDialog::Checked range = RangeDialog::CheckTransmit(typedFrom(), typedTo(), *defaults_);
    if (!range.ok) {
        UI().message(RangeDialog::kWrongRangeText);
        return;
    }
    if (!MIDI_Module::HasOutput()) {
        // Off line nothing can go out: said as the receive dialog says it, not as an empty range.
        UI().message(MIDI_Module::NoInstrumentText());
        return;
    }
    // A range that holds nothing queues nothing: the bar and the status stay as they are.
    sender(*Vyx_Program_Setup_Module::VyxOBJ(), range.first, range.last, false);
}

void M_TRNDialog::Hide_FromTo()
{
    showRangeFields(false);
}

void M_TRNDialog::StopCom_Action()
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Pause = true;
}

void M_TRNDialog::CancelCom_Action()
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool && Write_Module::SendSpool->WindX == this)
        Write_Module::SendSpool->Finish();
    // Closed at once: whoever started the queue goes on only once the dialog is gone.
    reject();
}

void M_TRNDialog::closeAfter(int milliseconds)
{
    QPointer<M_TRNDialog> self(this);
    QTimer::singleShot(milliseconds, this, [self] {
        if (self && self->isVisible())
            self->reject();
    });
}

void M_TRNDialog::showModal(bool hideRange)
{
    if (hideRange)
        Hide_FromTo();
    if (isVisible())
        return;  // already open as the range dialog: the queue runs in it as it stands
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
}

void M_TRNDialog::hideWindow()
{
    // Opened by ShowMe it stays on the screen with its fields while its own queue runs.
    if (TrnType == 0)
        hide();
}

void M_TRNDialog::done(int result)
{
    ShowProgressNow();
    QDialog::done(result);
    // However it closed, the queue that waits in it stops waiting, and ShowMe returns.
    SpoolClass::ViewClosed(this);
    if (waitForStart_)
        waitForStart_->quit();
    resetForm();
}
