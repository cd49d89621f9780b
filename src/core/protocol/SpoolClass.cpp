#include "SpoolClass.h"

#include <QEventLoop>
#include <vector>

#include "EditHeader.h"
#include "Error_Handlers.h"
#include "FIFOClass.h"
#include "BlockKeepers.h"
#include "ObjectMessages.h"
#include "SendSpool.h"
#include "SpoolView.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

constexpr int kObjectProtocol = 0x5A;
constexpr int kObjectProtocolReply = 0x5B;
constexpr int kStored = 0x20;
constexpr int kHeaderSize = EditHeader::kSize;

int byteAt(const QByteArray &m, int i) { return uchar(m.at(i)); }

// The queues waiting in their windows, the innermost last.
QList<SpoolClass *> waiting;

struct SummaryLine { qint64 kind; const char *label; };
// The labels are the system's own, blanks included.
constexpr SummaryLine kSummaryLines[] = {
    {155, "Multi: "},
    {138, "Programs "},
    {156, "FXChains    "},
    {112, "Songs: "},
    {163, "Shift Patterns   "},
    {164, "Velocity Patterns:    "},
    {103, "Intonation  Tables  "},
    {133, "Keymaps:    "},
    {158, "Samples :"},
    {149, "Algs:    "},
};

}  // namespace

SpoolClass::SpoolClass() = default;

SpoolClass::~SpoolClass()
{
    waiting.removeOne(this);
    if (loop_)
        loop_->quit();
}

QString SpoolClass::noReplyText()
{
    return QStringLiteral("The instrument did not answer. Sending stopped.");
}

void SpoolClass::Add(const QByteArray &message, const QString &description, qint64 tag)
{
    Item.resize(Count + 1);
    ItemDesc.resize(Count + 1);
    itemType.resize(Count + 1);
    Item[Count] = message;
    ItemDesc[Count] = description;
    itemType[Count] = tag;
    ++Count;
}

void SpoolClass::Clear()
{
    Count = 0;
    Pointer = 0;
    repeated_ = 0;
    restartedFrom_ = -1;
    restarts_ = 0;
    onAcknowledged_.clear();
    acknowledged_ = 0;
}

void SpoolClass::WhenAcknowledged(qint64 index, std::function<void()> action)
{
    onAcknowledged_[index] = std::move(action);
}

void SpoolClass::RunAcknowledged(qint64 upTo)
{
    // The actions are taken out first: one of them may queue or start another send.
    std::vector<std::function<void()>> due;
    for (auto it = onAcknowledged_.begin(); it != onAcknowledged_.end() && it->first < upTo;)
        if (it->first >= acknowledged_) {
            due.push_back(std::move(it->second));
            it = onAcknowledged_.erase(it);
        } else {
            ++it;
        }
    acknowledged_ = qMax(acknowledged_, upTo);
    for (const auto &action : due)
        action();
}

void SpoolClass::setStatus(const QString &text)
{
    if (WindX)
        WindX->setStatusText(text);
}

void SpoolClass::SendItem(qint64 index)
{
    MIDI_Module::Send_sysex(true, Item.at(index));
    if (ReplyTimeout_ms > 0)
        replyTimer_.start(ReplyTimeout_ms);
}

void SpoolClass::Start(qint64 mode)
{
    if (Count == 0)
        return;
    if (!MIDI_Module::HasOutput()) {
        RunOffLine();
        return;
    }
    switch (mode) {
    case 0: StartLarge(); break;
    case 1: StartSmall(); break;
    case 2: StartMixed(); break;
    default: break;
    }
}

void SpoolClass::RunOffLine()
{
    const std::shared_ptr<SpoolClass> keep = weak_from_this().lock();
    Diagnostics::log(QStringLiteral("off line: %1 messages kept in the editor, not sent").arg(Count));
    Write_Module::SendSpoolON = false;
    for (qint64 i = 0; i < Count; ++i)
        Update(i);
    RunAcknowledged(Count);
    Clear();
}

void SpoolClass::StartLarge() { StartInTransferWindow(false); }
void SpoolClass::StartMixed() { StartInTransferWindow(true); }

void SpoolClass::StartInTransferWindow(bool hideRange)
{
    Write_Module::SendSpoolON = true;
    Pointer = 0;
    Update(0);
    SendItem(0);
    WindX = ViewRegistry::Find<TransferSpoolView>();
    bound_ = true;
    setStatus(ItemDesc.value(0));
    if (WindX) {
        WindX->setMaximum(int(Count));
        WindX->setValue(0);
    }
    Pointer = 1;
    MakeList();
    if (WindX) {
        WindX->hideWindow();
        WindX->showModal(hideRange);
    }
    RunModal();
}

void SpoolClass::StartSmall()
{
    Write_Module::SendSpoolON = true;
    Pointer = 0;
    Update(0);
    SendItem(0);
    Pointer = 1;
    WindX = ViewRegistry::Find<SmallSpoolView>();
    bound_ = true;
    // The small window names the message after the one in flight; a queue of one message has
    // none, so it names that one.
    setStatus(ItemDesc.value(Count > 1 ? 1 : 0));
    if (WindX) {
        WindX->setMaximum(int(Count));
        WindX->setValue(0);
        WindX->showModal(false);
    }
    RunModal();
}

void SpoolClass::RunModal()
{
    // Keeps this queue alive while it waits, even when a sender replaces the global one.
    const std::shared_ptr<SpoolClass> keep = weak_from_this().lock();
    if (Write_Module::SendSpoolON && Count > 0) {
        QEventLoop loop;
        loop_ = &loop;
        waiting.append(this);
        loop.exec();
        waiting.removeOne(this);
        loop_ = nullptr;
    }
    replyTimer_.stop();
    Write_Module::SendSpoolON = false;
    Clear();
}

void SpoolClass::WindowClosed()
{
    replyTimer_.stop();
    if (loop_)
        loop_->quit();
}

void SpoolClass::Drop()
{
    Diagnostics::log(
        QStringLiteral("send queue: replaced by a newer queue at message %1 of %2").arg(Pointer).arg(Count));
    replyTimer_.stop();
    bound_ = false;
    Clear();
    if (dynamic_cast<SmallSpoolView *>(WindX))
        WindX->closeAfter(0);
    if (loop_)
        loop_->quit();
}

void SpoolClass::ViewClosed(SpoolView *view)
{
    for (SpoolClass *spool : QList<SpoolClass *>(waiting))
        if (spool->WindX == view)
            spool->WindowClosed();
}

bool SpoolClass::NamesInFlight(const QByteArray &reply) const
{
    if (Pointer < 1 || Pointer > Count)
        return true;
    const QByteArray &sent = Item.at(Pointer - 1);
    if (sent.size() <= 4 || reply.size() <= 4)
        return true;
    const bool objectSent = byteAt(sent, 4) == kObjectProtocol;
    const bool objectReply = byteAt(reply, 4) == kObjectProtocol || byteAt(reply, 4) == kObjectProtocolReply;
    if (objectSent != objectReply)
        return false;
    if (objectSent) {
        using namespace ObjectMessages;
        return sent.size() > kIdAt + 1
            && Names(reply, readSeptets(sent, kTypeAt, 2), readSeptets(sent, kIdAt, 2));
    }
    // An edit-protocol answer repeats the header of the message it answers.
    return sent.size() < 10 || Error_Handlers::CompareERR(reply, sent);
}

void SpoolClass::Acknowledged(const QByteArray &reply)
{
    if (!NamesInFlight(reply)) {
        Diagnostics::log(
            QStringLiteral("send queue: an acknowledgement of %1 bytes does not name message %2 of %3; "
                           "ignored")
                .arg(reply.size())
                .arg(Pointer)
                .arg(Count));
        return;
    }
    Send();
}

void SpoolClass::Send()
{
    replyTimer_.stop();
    repeated_ = 0;
    // Send runs when the instrument acknowledged the message in flight.
    RunAcknowledged(Pointer);
    if (Pointer >= Count) {
        Finish();
        return;
    }
    if (!bound_) {
        Write_Module::SendSpoolON = false;
        Clear();
        return;
    }
    SendFrom(Pointer);
}

void SpoolClass::SendFrom(qint64 index)
{
    Pointer = index;
    Update(Pointer);
    if (Paused)
        return;
    SendItem(Pointer);
    ++Pointer;
    // The queue ends only with the acknowledgement of its last message, so an error reply to that
    // message still reaches the status line instead of being hidden by a closed window.
    setStatus(ItemDesc.value(Pointer - 1));
    if (WindX)
        WindX->setValue(int(Pointer - 1));
}

void SpoolClass::Refused(const QByteArray &reply)
{
    using namespace ObjectMessages;
    if (!NamesInFlight(reply)) {
        // A late refusal of a copy sent again after its answer came: that message is done with.
        Diagnostics::log(QStringLiteral("send queue: a refusal that does not name message %1 of %2; ignored")
                             .arg(Pointer)
                             .arg(Count));
        return;
    }
    const QByteArray sent = Item.value(Pointer - 1);
    const int code = reply.size() > kNackCodeAt + 1 ? byteAt(reply, kNackCodeAt) : -1;
    if (code == kNackObjectNotPrepared && repeated_ > 0 && RestartObject())
        return;
    QString text = QStringLiteral("The instrument refused the object");
    if (sent.size() > kIdAt + 1)
        text += QStringLiteral(" ID# ")
            + QString::number(readSeptets(sent, kIdAt, 2)).rightJustified(4, QLatin1Char('0'));
    text += QStringLiteral(". Sending stopped.");
    // The user is told the refusal alone; the log keeps its code.
    Diagnostics::log(code >= 0 ? QStringLiteral("%1 (%2: %3)").arg(text, NackName(code)).arg(code) : text);
    // The queue halts here and its window stays open with the refusal in its status line until the
    // user ends it, as after an error reply. A queue with no window to end it in ends at once.
    if (!WindX) {
        Finish();
        UI().message(text);
        return;
    }
    replyTimer_.stop();
    setStatus(text);
}

bool SpoolClass::RestartObject()
{
    using namespace ObjectMessages;
    if (Pointer < 1 || Pointer > Count)
        return false;
    const QByteArray &sent = Item.at(Pointer - 1);
    if (sent.size() <= kIdAt + 1 || byteAt(sent, 4) != kObjectProtocol)
        return false;
    const qint64 type = readSeptets(sent, kTypeAt, 2);
    const qint64 id = readSeptets(sent, kIdAt, 2);
    qint64 prepare = Pointer - 1;
    while (prepare >= 0
        && !(Item.at(prepare).size() > kIdAt + 1 && byteAt(Item.at(prepare), 4) == kObjectProtocol
            && byteAt(Item.at(prepare), kCommandAt) == kPrepare && Names(Item.at(prepare), type, id)))
        --prepare;
    if (prepare < 0)
        return false;
    if (prepare != restartedFrom_) {
        restartedFrom_ = prepare;
        restarts_ = 0;
    }
    if (restarts_ >= kRepeats)
        return false;
    ++restarts_;
    Diagnostics::log(QStringLiteral("send queue: object ID# %1 of kind %2 no longer open after message %3 "
                                    "went out again; sent again from its prepare (%4)")
                         .arg(id)
                         .arg(type)
                         .arg(Pointer)
                         .arg(restarts_));
    replyTimer_.stop();
    repeated_ = 0;
    SendFrom(prepare);
    return true;
}

void SpoolClass::Finish()
{
    replyTimer_.stop();
    Write_Module::SendSpoolON = false;
    Clear();
    if (WindX)
        WindX->closeAfter(0);
    if (loop_)
        loop_->quit();
}

void SpoolClass::Contin()
{
    Pause = false;
    Paused = false;
    Send();
}

void SpoolClass::VyxERRORMESS(const QByteArray &reply)
{
    if (reply.size() < 12) {
        Diagnostics::log(QStringLiteral("dropped error reply of %1 bytes").arg(reply.size()));
        return;
    }
    // The queue halts here: nothing is in flight any more, so the silence timer stops too.
    replyTimer_.stop();
    const QString line = QStringLiteral("Error  ID#%1 D: %2 M: %3 S: %4 I: %5 F: %6")
                             .arg(byteAt(reply, 6) + byteAt(reply, 5) * 128)
                             .arg(byteAt(reply, 4))
                             .arg(byteAt(reply, 7))
                             .arg(byteAt(reply, 8))
                             .arg(byteAt(reply, 9))
                             .arg(byteAt(reply, 10));
    if (bound_)
        setStatus(line);
}

void SpoolClass::TimedOut()
{
    // A queue that a newer one replaced has nothing in flight of its own: it only stops waiting.
    if (!Write_Module::SendSpoolON || Write_Module::SendSpool.get() != this) {
        WindowClosed();
        return;
    }
    if (repeated_ < kRepeats && Pointer >= 1 && Pointer <= Count) {
        // The message or its answer was lost on the way: the same message goes out again. Every
        // message of a queue says where its bytes go (an edit buffer, an offset of the object
        // being written), so one the instrument did take is only written again in its place. A
        // prepare taken twice opens the same object afresh; a save taken twice finds the object
        // closed and is refused, and Refused sends that object again from its prepare.
        ++repeated_;
        Diagnostics::log(QStringLiteral("send queue: no reply to message %1 of %2, sent again (%3)")
                             .arg(Pointer)
                             .arg(Count)
                             .arg(repeated_));
        SendItem(Pointer - 1);
        return;
    }
    const QString text = noReplyText();
    setStatus(text);
    Diagnostics::log(QStringLiteral("send queue: no reply to message %1 of %2").arg(Pointer).arg(Count));
    UI().message(text);
    Finish();
}

void SpoolClass::Update(qint64 index)
{
    const QByteArray &m = Item.at(index);
    if (m.size() > 4 && byteAt(m, 4) == kObjectProtocol) {
        UpdateOBJ(index);
        return;
    }
    FIFOClass *fifo = Vyx_MIDI_Declarations_Module::FIFO.get();
    if (fifo && m.size() > kHeaderSize) {
        const auto [type, id, where, sub, idx, op] = EditHeader::read(m);
        Q_UNUSED(op);
        const QByteArray data = m.mid(kHeaderSize);
        if (where != kStored) {
            // The kept blocks (effects, layers) are about to leave whole, the editor's own: what
            // comes back here answers no request, and an answer to one that left before holds them
            // all the same.
            const BlockKeepers::OwnBlock own(int(type), int(where), int(sub), int(idx), data);
            if (type == 2 && sub == 0)
                fifo->Receive_Edit_Prog_Comm(where, data);
            else if (type == 2 && sub == 1)
                fifo->Receive_Edit_Layer(where, idx, data);
            else if (type == 2 && sub == 2)
                fifo->Receive_Edit_Qrn(where, data);
            else if (type == 11 && sub == 0)
                fifo->Receive_Edit_Setup_Base(data);
            else if (type == 11 && sub == 1)
                fifo->Receive_Edit_Setup_FX(data);
            else if (type == 11 && sub == 2)
                fifo->Receive_Edit_Setup_Zone(idx, data);
            else if (type == 13 && sub == 0)
                fifo->Receive_Edit_FX_Chain(data, idx);
            else if (type == 13 && sub >= 16)
                fifo->Receive_Edit_FX_ChainBox(data, sub - 16);
        } else if (type == 13) {
            if (sub == 0)
                fifo->Receive_ROM_FX_Chain(id, data, true);
            else if (sub >= 16)
                fifo->Receive_ROM_FX_ChainBox(id, sub - 16, data, true);
        }
    }
    Paused = Pause;
}

void SpoolClass::UpdateOBJ(qint64)
{
    Paused = Pause;
}

void SpoolClass::MakeList()
{
    List.clear();
    if (Count == 0 || Item.value(0).size() <= 4 || byteAt(Item[0], 4) != kObjectProtocol)
        return;
    for (const auto &line : kSummaryLines) {
        qint64 objects = 0;
        for (qint64 i = 0; i < Count; ++i)
            if (itemType.value(i) == line.kind)
                ++objects;
        if (objects >= 2)
            List += QString::fromLatin1(line.label) + QString::number(objects) + Declaration_Module::NL;
    }
}
