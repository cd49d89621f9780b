#include "IOClass.h"

#include <algorithm>
#include <limits>

#include "ClockWin.h"
#include "MessageSender.h"
#include "ObjectKinds.h"
#include "ObjectMessages.h"
#include "ObjectModule.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/ProgressView.h"
#include "app/UserInterface.h"
#include "midi/MIDI_Module.h"
#include "model/Loader_declar.h"
#include "model/MIDI_codec_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjectMessages;

namespace {

// The names table covers the highest ID of every kind.
constexpr int kNameEntries = Loader_declar::OBJrange_Fxc + 1;

// The name's own bytes travel in the message; one of 80h or above would end it early, so such
// bytes go out as spaces.
QByteArray nameField(const QByteArray &name)
{
    QByteArray field = MacModule::FixName(name);
    for (char &c : field)
        if (uchar(c) >= 0x80)
            c = ' ';
    return field;
}

}  // namespace

IOClass::IOClass() : oName(kNameEntries) {}

IOClass::~IOClass() = default;

QString IOClass::noReplyText() { return QStringLiteral("The instrument did not answer. Receiving stopped."); }

// --- Builders

QByteArray IOClass::PPREPARE_OBJECT(qint64 type, qint64 id, qint64 size, const QByteArray &name) const
{
    QByteArray m = Head(kPrepare, type, id);
    appendSeptets(m, size, 3);
    // An algorithm has no name part: it is always prepared as "Alg".
    m += nameField(type == ObjectKinds::kAlgorithm ? QByteArrayLiteral("Alg") : name);
    m.append(char(0xF7));
    return m;
}

qint64 IOClass::MakeCheckSum(const QByteArray &block) { return CheckSum(block); }

QByteArray IOClass::Format_Object(const QByteArray &chunk, qint64 offset, qint64 type, qint64 id) const
{
    const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(chunk);
    QByteArray m = Head(kWrite, type, id);
    appendSeptets(m, offset, 3);
    appendSeptets(m, chunk.size(), 3);
    m += packed;
    appendSeptets(m, MakeCheckSum(packed), 2);
    m.append(char(0xF7));
    return m;
}

QByteArray IOClass::SAVE_OBJECT(qint64 type, qint64 id) const { return Head(kSave, type, id) + char(0xF7); }

QByteArray IOClass::SAVE_OBJECT_AS(qint64 type, qint64 id, const QByteArray &name) const
{
    return Head(kSaveAs, type, id) + nameField(name) + char(0xF7);
}

QByteArray IOClass::DELETE_OBJECT(qint64 type, qint64 id)
{
    Action_Type = kActionDelete;
    deletedType_ = type;
    deletedId_ = id;
    return Head(kDelete, type, id) + char(0xF7);
}

QString IOClass::Open_Object_Test(qint64 type, qint64 id)
{
    const QByteArray m = OpenRequest(type, id);
    MessageSender::Send(m);
    QString text;
    for (const char c : m)
        text += QStringLiteral("%1  ").arg(uchar(c), 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString IOClass::Open_Object(qint64 type, qint64 id)
{
    if (!Receive_ON)
        return {};
    if (id > Range_Hi) {
        STOP_RECEIVE();
        RepeatReqestCancel();
        return QStringLiteral("Done");
    }
    mOb_Type = Ob_Type;
    mOb_ID = Ob_ID;
    MessageSender::Send(OpenRequest(type, id));
    return {};
}

QString IOClass::Get_Opened_Obj(qint64 offset, qint64 size)
{
    Ob_Offs = offset;
    readOffset_ = offset;
    readSize_ = size;
    readPending_ = true;
    MessageSender::Send(ReadRequest(Ob_Type, Ob_ID, offset, size));
    return {};
}

// --- Retry

void IOClass::RepeatReqest()
{
    RepeatReq = true;
    ClockWin().TimerRR().start(ClockWinClass::TimerRR_Period_ms);
}

void IOClass::RepeatReqestCancel()
{
    if (!RepeatReq)
        return;
    RepeatReq = false;
    ClockWin().TimerRR().stop();
}

// --- Controls

void IOClass::PREPARE_CONTROLS(ProgressView *view, int closeDelay_ms)
{
    view_ = view;
    closeDelay_ = closeDelay_ms;
    Controls_ON = view != nullptr;
}

void IOClass::DetachControls(ProgressView *view)
{
    if (view_ != view || !view)
        return;
    // Only the window goes: the receive still counts as one its starter watches, so a refusal
    // that comes in after the window closed still empties the slot of an object the instrument
    // no longer has, as it would have with the window open.
    view_ = nullptr;
    if (!Receive_ON)
        Controls_ON = false;
}

void IOClass::setStatus(const QString &text)
{
    status_ = text;
    if (Controls_ON && view_)
        view_->setStatusText(text);
}

void IOClass::setProgress(qint64 id)
{
    if (Controls_ON && view_)
        view_->setValue(int(id - Range_Lo));
}

QString IOClass::receivingText(qint64 id) const
{
    const QByteArray name = id >= 0 && id < oName.size() ? oName.at(id) : QByteArray();
    return QStringLiteral("Receiving... ") + QString::number(id).rightJustified(4, QLatin1Char('0'))
           + QStringLiteral("  ") + QString::fromLatin1(name);
}

// --- The walk

void IOClass::startReceive(qint64 action, qint64 type, qint64 first, qint64 last, qint64 offset, qint64 length)
{
    // A range reaching past the store's IDs is cut to them: no reply may index outside the store.
    const qint64 highest = ObjectKinds::HighestId(type);
    if (!ObjectKinds::Known(type) || first < 0 || first > highest) {
        Diagnostics::log(QStringLiteral("object receive refused: kind %1, IDs %2 to %3").arg(type).arg(first).arg(last));
        Receive_ON = true;  // so that the stop below fires the starter's completion timer
        Range_Lo = Range_Hi = first;
        STOP_RECEIVE();
        MES = QStringLiteral("Done");
        return;
    }
    if (!MIDI_Module::HasOutput()) {
        // Off line no request can reach the instrument: said at once instead of waiting for it.
        Diagnostics::log(QStringLiteral("object receive of kind %1 not started: no MIDI output").arg(type));
        Receive_ON = true;
        Range_Lo = Range_Hi = first;
        STOP_RECEIVE();
        MES = QStringLiteral("Stopped");
        UI().message(MIDI_Module::NoInstrumentText());
        return;
    }
    Receive_ON = true;
    Ob_ID = first;
    Ob_Type = type;
    Ob_Offs = offset;
    RQ_Len = length;
    Range_Lo = first;
    Range_Hi = qMin(last, highest);
    Expected_Size = 0;
    refusals_.clear();
    Repeats = 0;
    // The bar spans the range asked for, so a range cut at the store's end shows unfilled where
    // the walk stopped.
    if (Controls_ON && view_)
        view_->setMaximum(int(std::clamp<qint64>(
            last - Range_Lo, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    Action_Type = action;
    // The first request is guarded like every other: a silent instrument is asked again.
    RepeatReqest();
    MES = Open_Object(Ob_Type, Ob_ID);
}

void IOClass::REQUEST_ROM_BANK(qint64 type, qint64 first, qint64 last, qint64 offset, qint64 length)
{
    startReceive(kActionBank, type, first, last, offset, length);
}

void IOClass::REQUEST_ROM_ONE(qint64 type, qint64 first, qint64 last, qint64 offset, qint64 length)
{
    startReceive(kActionOne, type, first, last, offset, length);
}

void IOClass::STOP_RECEIVE()
{
    // A bank receive stores without telling the windows object by object: they hear of the
    // whole range once, here.
    const bool bankEnded = Receive_ON && Action_Type == kActionBank;
    RepeatReqestCancel();
    Receive_ON = false;
    ClockWin().TimerRR().stop();
    Expected_Size = 0;
    readPending_ = false;
    if (!refusals_.isEmpty()) {
        const QStringList lines = refusals_;
        refusals_.clear();
        UI().message(lines.join(QLatin1Char('\n')));
    }
    if (Controls_ON) {
        Controls_ON = false;
        if (view_)
            view_->closeAfter(closeDelay_);
    }
    if (bankEnded)
        emit NOTIFY().storeObjectsChanged(int(Ob_Type), int(Range_Lo), int(Range_Hi));
}

void IOClass::nextObject()
{
    ++Ob_ID;
    Repeats = 0;
    // After a stop no open request goes out, so there is nothing to repeat.
    if (Receive_ON)
        RepeatReqest();
    MES = Open_Object(Ob_Type, Ob_ID);
}

void IOClass::finishObject()
{
    Expected_Size = 0;
    readPending_ = false;
    if (Action_Type == kActionBank)
        nextObject();
    else if (Action_Type == kActionOne)
        STOP_RECEIVE();
}

bool IOClass::awaited(qint64 type, qint64 id) const { return type == Ob_Type && id == Ob_ID; }

bool IOClass::walking() const
{
    return Receive_ON && (Action_Type == kActionBank || Action_Type == kActionOne);
}

bool IOClass::namesAwaited(const QByteArray &reply) const
{
    return Receive_ON && Names(reply, Ob_Type, Ob_ID);
}

void IOClass::Clean_Object(qint64 type, qint64 id)
{
    if (Vyx_Program_Setup_Module::VyxOBJ()
        && !ObjectKinds::Clean(*Vyx_Program_Setup_Module::VyxOBJ(), type, id))
        Diagnostics::log(QStringLiteral("no store slot to empty: kind %1, ID %2").arg(type).arg(id));
}
