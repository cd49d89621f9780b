#include "WriteFX.h"

#include <QProgressBar>
#include <QTimer>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/GridLinesDelegate.h"
#include "controls/VyxLoadCont.h"
#include "controls/WidgetPlacement.h"
#include "dialogs/WriteDialog.h"
#include "dialogs/WriteFields.h"
#include "fx/FX_Module.h"
#include "model/Loader_declar.h"
#include "model/ObjFXChainClass.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

// The store command's type on the wire.
constexpr qint64 kFXChainType = 13;
// The stored chain's kind in the object protocol.
constexpr int kFXChainKind = 156;
// The chain IDs a place can be given: the store keeps more, but none of them is offered here.
constexpr int kChainRows = Loader_declar::OBJrange_FxcControl;

// clang-format off
// Where the dialog puts its status line and progress bar beside the write list.
struct WriteChainPlaces
{
    WidgetPlace status, progress;
};
constexpr WriteChainPlaces kPlaces{
    .status =   {.left = 361, .top = 2, .width = 222, .height = 13},
    .progress = {.left = 361, .top = 18, .width = 222, .height = 13},
};
// clang-format on

}  // namespace

WriteFXDialog &WriteFX()
{
    return WriteFields::Single<WriteFXDialog>();
}

WriteFXDialog::WriteFXDialog(QWidget *parent)
    : WriteListDialog(parent, QStringLiteral("WriteFX"), QStringLiteral("Save FX Chain to the Vyx"),
          QStringLiteral("-"))
{
    stat_ = WriteFields::label(this, QStringLiteral("Stat"), QStringLiteral("-"), RectOf(kPlaces.status), 11);
    stat_->hide();
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PBar"));
    Place(*bar_, kPlaces.progress);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->hide();
    AddNameAndButtons(34, 437, 12);
    // Solid lines between the rows, dotted ones between the columns.
    list_->setItemDelegate(new GridLinesDelegate(list_, GridLinesDelegate::RowLines::Solid));
    WriteFields::LimitTyping(name_, WriteDialog::kNameChars);
    timerReq_ = new QTimer(this);
    timerReq_->setSingleShot(true);
    timerReq_->setInterval(kReadBackDelay_ms);
    timerClose_ = new QTimer(this);
    timerClose_->setSingleShot(true);
    timerClose_->setInterval(kCloseDelay_ms);

    connect(write_, &QPushButton::clicked, this, [this] { WriteB_Action(); });
    connect(timerReq_, &QTimer::timeout, this, [this] { TimerReq_Action(); });
    connect(timerClose_, &QTimer::timeout, this, [this] { TimerClose_Action(); });
    connect(&NOTIFY(), &Notify::storeObjectChanged, this, [this](int kind, int id) {
        if (readingBack_ && kind == kFXChainKind && id == readBackId_)
            arrived_ = true;
    });
}

bool WriteFXDialog::ShowMe(qint64 id, qint64 mode, qint64 layer, const QString &name)
{
    // A dialog closed while its store waits is gone from the screen but not yet ended: it opens no
    // more.
    if (closing_)
        return false;
    TypeX = mode;
    C_Layer = layer;
    PNX = id;
    FXChain_Edit();
    if (PNX == 0)
        PNX = 1;
    destId_->setText(WriteDialog::Destination(PNX));
    name_->setText(name);
    // The dialog deletes itself on closing: only the result of the modal loop may be used after it.
    return exec() == QDialog::Accepted;
}

void WriteFXDialog::FXChain_Edit()
{
    const QSignalBlocker quiet(list_);
    list_->clear();
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    for (int id = 1; id <= kChainRows; ++id)
        WriteFields::addRow(list_,
            { QString::number(id), store ? QString::fromLatin1(store->FXXChain(id).Name()) : QString() });
}

void WriteFXDialog::WriteB_Action()
{
    if (PNX < 1 || PNX > kChainRows)
        return;
    // A press while a store waits for its answer stores the chain again once that answer is in: a
    // second wait inside the first could take the one answer meant for the other and report a
    // store the instrument took as lost.
    if (storing_) {
        if (TypeX == kStore)
            ++pressedWhileStoring_;
        return;
    }
    if (TypeX == kStore) {
        stat_->show();
        bar_->show();
        StartAction();
    } else if (TypeX == kPickForDataFile) {
        Vyx_Loader_VyxPrgC().FXcID_DST = PNX;
        accept();
    }
}

void WriteFXDialog::StartAction()
{
    pressedWhileStoring_ = 0;
    for (;;) {
        const QByteArray name = WriteDialog::WriteName(name_->text());
        const qint64 target = PNX;
        const qint64 context = ObjectModule::Cur_Chain;
        // A chain the data folder would not give back is not sent to be stored at all.
        if (!Write_Module::FXChain_Obj_ReadsBack(name, target, context)) {
            stat_->setText(QStringLiteral("Not stored: FX chain %1").arg(target));
            return;
        }
        Declaration_Module::Cur_FXChain = target;
        // The read-back and the assignment follow only a store the instrument has taken. Nothing
        // is disabled meanwhile: the list, the fields and both buttons stay usable, and a further
        // press stores the chain again and starts the read-back again. The answer echoes the chain
        // context in its index.
        const bool taken = WriteFields::StoreTaken(
            {}, storing_, kFXChainType, target, 0,
            [&] { Write_Module::Write_FXChain_Obj(name, target, context); }, context);
        if (taken)
            FX_Module::FXCHANGED = false;
        if (closing_) {
            // Closed while the store waited: the chain is stored, but neither read back nor assigned.
            setAttribute(Qt::WA_DeleteOnClose);
            done(closingResult_);
            return;
        }
        if (taken)
            timerReq_->start();
        else
            stat_->setText(QStringLiteral("Not stored: FX chain %1").arg(target));
        if (pressedWhileStoring_ == 0)
            return;
        --pressedWhileStoring_;
    }
}

void WriteFXDialog::TimerReq_Action()
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    Declaration_Module::Cur_FXChain = PNX;
    readBackId_ = PNX;
    arrived_ = false;
    // Kept so that a read-back that fails cannot leave the store without the chain it had.
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    before_ = store ? store->FXXChain(int(PNX)).DATA : QByteArray();
    readingBack_ = true;
    DumpReq_Module::ASK_ROM_FXCHAIN_WRITE(PNX, this);
}

void WriteFXDialog::TimerClose_Action()
{
    if (FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get()) {
        fifo->RecType = 0;
        fifo->TIMR_ON = false;
        fifo->FON = false;
    }
    FX_Module::SelectChain(Declaration_Module::Cur_LayerPlus, Declaration_Module::Cur_FXChannel, C_Layer,
        Declaration_Module::Cur_FXChain);
    accept();
}

void WriteFXDialog::setStatusText(const QString &text)
{
    stat_->setText(text);
}

void WriteFXDialog::setMaximum(int maximum)
{
    bar_->setMaximum(maximum);
}

void WriteFXDialog::setValue(int value)
{
    bar_->setValue(value);
}

void WriteFXDialog::closeAfter(int)
{
    readingBack_ = false;
    if (arrived_) {
        timerClose_->start();
        return;
    }
    readBackFailed();
}

void WriteFXDialog::abandon()
{
    readingBack_ = false;
    readBackFailed();
}

void WriteFXDialog::readBackFailed()
{
    // The chain is stored, but the editor cannot know what the instrument holds under that ID: the
    // store keeps the image it had and the context keeps its chain. The dialog stays open so the
    // user sees it and may write again or cancel.
    if (VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ())
        store->FXXChain(int(readBackId_)).DATA = before_;
    stat_->setText(QStringLiteral("FX chain %1 not read back").arg(readBackId_));
}

void WriteFXDialog::done(int result)
{
    if (storing_) {
        // The dialog leaves the screen at once. It ends once the store's answer is in, since the
        // wait for it runs inside the Write button's press: it must not be deleted under it.
        closing_ = true;
        closingResult_ = result;
        setAttribute(Qt::WA_DeleteOnClose, false);
        setResult(result);
        hide();
        return;
    }
    timerReq_->stop();
    timerClose_->stop();
    // A read-back still running goes on without the dialog: the store gets the chain the
    // instrument now holds under that ID, though nothing shows its progress in a window that is
    // gone and the chain is not assigned.
    if (readingBack_ && ObjectModule::I_O_I)
        ObjectModule::I_O_I->DetachControls(this);
    readingBack_ = false;
    QDialog::done(result);
}
