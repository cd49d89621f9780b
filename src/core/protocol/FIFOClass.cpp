#include "FIFOClass.h"

#include "BlockKeepers.h"
#include "DumpReq_Module.h"
#include "EditHeader.h"
#include "EditReads.h"
#include "Error_Handlers.h"
#include "IOClass.h"
#include "MessageSender.h"
#include "ObjectModule.h"
#include "Opcode_Module.h"
#include "ReplyHandlers.h"
#include "SendSpool.h"
#include "Sent_Module.h"
#include "SpoolClass.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Global_Module.h"
#include "app/Notify.h"
#include "app/ProgressView.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"

namespace {

constexpr int kStored = 0x20;
constexpr int kDataOp = 0x01;
constexpr int kEmptyDataSize = 12;      // header, op and F7: a data message without data
constexpr int kHeaderSize = EditHeader::kSize;
constexpr int kAlgorithmSize = 40;
constexpr int kGetChannel = 0x33;
constexpr int kDumpEnd = 0x24;          // the code that closes the instrument's dump of a block
constexpr int kSequenceMaximum = 2561;  // progress maximum of the walks over stored objects

// The request that a wrong-size reply has already been asked for once more, and the SysEx send
// that asked it: a later sending of the same request is a new one, asked for once more in turn.
QByteArray askedAgain;
quint64 askedAgainSend = 0;

int byteAt(const QByteArray &m, int i) { return uchar(m.at(i)); }

void dropped(const QString &what, const QByteArray &msg)
{
    Diagnostics::log(QStringLiteral("dropped %1 (%2 bytes)").arg(what).arg(msg.size()));
}

enum class Verdict { Accepted, Refused, AcceptedThenRefused };

struct IdentityModel
{
    int code;
    const char *prefix;
    Verdict verdict;
    const char *refusal;
};

// In the order the model code is tested. Model 18h has two names; see DeviceInq.
constexpr IdentityModel kModels[] = {
    {0x13, " Halvorne Sorvel OS Software version: ", Verdict::Accepted, nullptr},
    {0x17, " Halvorne Sorvel SE OS Software version: ", Verdict::Accepted, nullptr},
    {0x0F, " Halvorne VyxK OS Software version: ", Verdict::Accepted, nullptr},
    {0x0A, " Halvorne VyxLE OS Software version: ", Verdict::Refused,
     "This vesion will not work correctly with the VyxLE."},
    {0x0B, " Halvorne Ilbo OS Software version: ", Verdict::AcceptedThenRefused,
     "This vesion will not work correctly with the Ilbo."},
    {0x10, " Halvorne Quen OS Software version: ", Verdict::Refused,
     "This vesion will not work correctly with the Quen."},
    {0x40, " Halvorne Vyx OS Software version: ", Verdict::Accepted, nullptr},
    {0x18, " Halvorne Nqa OS Software version: ", Verdict::Accepted, nullptr},
};
constexpr const char *kVyxAPrefix = " Halvorne VyxA OS Software version: ";

}  // namespace

FIFOClass::FIFOClass() = default;

void FIFOClass::watchReplies()
{
    if (STAT && TIMR_ON && SpoolClass::ReplyTimeout_ms > 0)
        replyWatch_.start(SpoolClass::ReplyTimeout_ms);
}

void FIFOClass::NoReply()
{
    replyWatch_.stop();
    ProgressView *view = STAT;
    if (!view || !TIMR_ON)
        return;  // the window let go of the sequence already
    Diagnostics::log(QStringLiteral("no reply from the instrument to request sequence %1").arg(RecType));
    STAT = nullptr;
    TIMR_ON = false;
    RecType = 0;
    Typex.clear();
    // The window goes first, then the user is told; this dispatcher may be replaced meanwhile.
    view->abandon();
    UI().message(IOClass::noReplyText());
}

void FIFOClass::Receive(const QByteArray &msg)
{
    // Every message from the instrument shows it is still answering.
    if (replyWatch_.isActive())
        replyWatch_.start();
    if (msg.size() < 4 || byteAt(msg, 0) != 0xF0 || byteAt(msg, msg.size() - 1) != 0xF7) {
        dropped(QStringLiteral("malformed SysEx message"), msg);
        return;
    }
    if (byteAt(msg, 3) == 0x06 && byteAt(msg, 1) == 0x7E) {
        DeviceInq(msg);
        return;
    }
    if (msg.size() < 5) {
        dropped(QStringLiteral("short SysEx message"), msg);
        return;
    }
    if (byteAt(msg, 4) == 0x5A || byteAt(msg, 4) == 0x5B) {
        if (ObjectModule::I_O_I)
            ObjectModule::I_O_I->Receive(msg);
        else
            dropped(QStringLiteral("object-protocol message with no transfer object"), msg);
        return;
    }
    if (msg.size() < kEmptyDataSize) {
        dropped(QStringLiteral("edit-protocol message shorter than its header"), msg);
        return;
    }
    const auto [type, id, where, sub, idx, op] = EditHeader::read(msg);
    if (op != kDataOp) {
        VyxERRORMESS(msg);
        return;
    }
    // Also an empty or wrong-size reply answers its read: the instrument heard it.
    EditReads::Answered(msg);
    if (msg.size() == kEmptyDataSize)
        return;
    // A data reply ends a waiting follow-up step, except the ones that span several replies and a
    // store's wait for its own answer: a read still in flight must not turn a refusal into silence.
    if (Opcode_Module::ACK_OPCODE < 2000 && Opcode_Module::ACK_OPCODE != Opcode_Module::kStoreAnswer)
        Opcode_Module::ACK_OPCODE = 0;
    if (where == kStored) {
        if (FON)
            ReceiveROM(msg, id, type, sub, idx, op);
        else
            ReceiveROMCur(msg, id, type, sub, idx, op);
        return;
    }
    const QByteArray data = msg.mid(kHeaderSize);
    switch (type) {
    case 2:
        ReceiveBUFR_Program(msg, where, type, sub, idx, op);
        break;
    case 5:
        if (msg.size() != kAlgorithmSize)
            SendAgain(id, type, sub, idx, op, msg.size(), kAlgorithmSize);
        else
            Receive_Edit_Alg(where, idx, data);
        break;
    case 4:
        ReceiveBUFR_Master(msg, sub);
        break;
    case 11:
        ReceiveBUFR_Setup(msg, where, type, sub, idx, op);
        break;
    case 13:
        if (sub == 0)
            Receive_Edit_FX_Chain(data, idx);
        else if (sub >= 16 && sub <= 32) {
            boxContext_ = idx;
            Receive_Edit_FX_ChainBox(data, sub - 16);
            boxContext_.reset();
        }
        break;
    default:  // 3 system, 12 FX preset and the rest carry nothing for an edit buffer
        break;
    }
}

void FIFOClass::StartRec(qint64 recType, qint64 second, qint64 third, ProgressView *window)
{
    using namespace DumpReq_Module;
    RecType = recType;
    STAT = window;
    TIMR_ON = true;
    FON = true;
    auto maximum = [this] {
        if (STAT)
            STAT->setMaximum(kSequenceMaximum);
    };
    const int storedId = int(second * 128 + third);
    // Watching before the first request goes out: its read is this window's to wait for.
    watchReplies();
    switch (recType) {
    case 205:
        ChanX = third;
        ASK_PROGRAM_COMM(0, int(ChanX));
        break;
    case 206:
        ChanX = second;
        LrNo = third;
        if (STAT)
            STAT->setStatusText(QStringLiteral("Requesting Layer %1...").arg(LrNo + 1));
        ASK_PROGRAM_LAYER(0, int(ChanX), int(LrNo));
        break;
    case 10:
        ASK_SETUP_BASE(0);
        break;
    case 2006:
        ChanX = second;
        ZoneNo = third;
        if (STAT)
            STAT->setStatusText(QStringLiteral("Requesting Zone %1...").arg(ZoneNo + 1));
        ASK_SETUP_ZONE(0, int(ZoneNo));
        break;
    case 8:
        maximum();
        ASK_SETUP_BASE(1);
        break;
    case 9:
        ASK_SETUP_BASE(storedId);
        break;
    case 200:
        maximum();
        ASK_ALG(1, 0, 0);
        break;
    case 201:
        ASK_ALG(1, 0, 0);
        break;
    case 13:
        maximum();
        ASK_FX_CHAIN(1, 0, 0);
        break;
    case 300:
        maximum();
        ASK_FX_PRESET(1, 0, 0);
        break;
    case 501:
        ASK_FX_CHAIN(storedId, 0, 0);
        break;
    case 502:
        ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
        break;
    case 505:
        ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, int(third), ObjectModule::Cur_Chain);
        break;
    default:
        replyWatch_.stop();  // nothing asked: nothing to wait for
        return;
    }
}

void FIFOClass::RequestOne(qint64 recType, qint64 id)
{
    RecType = recType;
    FON = true;
    if (recType == 8)
        DumpReq_Module::ASK_SETUP_BASE(int(id));
    else if (recType == 201)
        DumpReq_Module::ASK_ALG(int(id), 0, 0);
}

void FIFOClass::StartRecNil(const QString &tag, qint64 recType, qint64 channel, qint64 layer)
{
    RecType = recType;
    Typex = tag;
    FON = true;
    if (recType == 206)
        DumpReq_Module::ASK_PROGRAM_LAYER(0, int(channel), int(layer));
}

void FIFOClass::closeWindow()
{
    replyWatch_.stop();
    if (TIMR_ON && STAT)
        STAT->closeAfter(kCloseDelay_ms);
}

void FIFOClass::CloseMe(qint64, qint64, qint64)
{
    closeWindow();
    RecType = 0;
    Typex.clear();
    FON = true;
}

void FIFOClass::TerminateREC(qint64 objectType)
{
    if (objectType == 2 || objectType == 5 || objectType == 11 || objectType == 13)
        closeWindow();
}

void FIFOClass::SendAgain(qint64, qint64, qint64, qint64, qint64, qint64 received, qint64 expected)
{
    UI().message(QStringLiteral("Expected size : %1 Received: %2").arg(expected).arg(received));
    // Asked for once more, not again and again: a second wrong reply to the same request is only
    // reported.
    const QByteArray before = askedAgainSend == MIDI_Module::SysexSends ? askedAgain : QByteArray();
    const QByteArray again = AskAgainMessage(MIDI_Module::SysexSend, before);
    if (again.isEmpty())
        return;
    askedAgain = again;
    MessageSender::Send(again);
    askedAgainSend = MIDI_Module::SysexSends;
    // A request of its own: the keeper of its block counts it as any other.
    BlockKeepers::Sent(again);
}

QByteArray FIFOClass::AskAgainMessage(const QByteArray &lastSent, const QByteArray &askedBefore)
{
    return lastSent == askedBefore ? QByteArray() : lastSent;
}

void FIFOClass::DeviceInq(const QByteArray &block)
{
    if (block.size() < 10) {
        dropped(QStringLiteral("identity reply too short for a model"), block);
        return;
    }
    const int model = byteAt(block, 9);
    const IdentityModel *found = nullptr;
    for (const auto &m : kModels)
        if (m.code == model)
            found = &m;
    if (!found) {
        emit NOTIFY().midiOnLine(QStringLiteral("Connected - Device Unknown"));
        return;
    }
    // An accepted model shows its version, bytes 10-13; a reply that ends before them would show
    // its own closing byte as the version. A refused model shows no version, so it needs none.
    if (found->verdict == Verdict::Accepted && block.size() < 14) {
        dropped(QStringLiteral("identity reply too short for a version"), block);
        return;
    }
    if (found->verdict != Verdict::Refused && !Global_Module::offline)
        MIDI_Module::Set_OnOffLine(true);
    if (found->verdict == Verdict::Accepted) {
        QByteArray version = block.mid(10, 4);
        if (byteAt(block, 13) == 0)
            version = block.mid(10, 2) + '0' + block.mid(12, 1);
        const char *prefix = model == 0x18 && byteAt(block, 13) == 0 ? kVyxAPrefix : found->prefix;
        emit NOTIFY().midiOnLine(QString::fromLatin1(prefix) + QString::fromLatin1(version));
        return;
    }
    // The editor does not work with this model: the user is told why, then the editor ends.
    UI().message(QString::fromLatin1(found->refusal));
    UI().quitApplication();
}

void FIFOClass::VyxERRORMESS(const QByteArray &msg)
{
    if (msg.size() < kEmptyDataSize) {
        dropped(QStringLiteral("acknowledgement shorter than its header"), msg);
        return;
    }
    const auto [type, id, where, sub, idx, code] = EditHeader::read(msg);
    // The end of a dump completes the read that waits for it (the FX chain's read before a copy or
    // a save has no other end); like every code but 0 it is then an error reply.
    if (code == kDumpEnd && TIMR_ON)
        TerminateREC(type);
    // A reply to a message sent at once, outside the send queue, is that message's alone: it never
    // moves the queue on, nor shows as the queue's error.
    if (code != 0) {
        Opcode_Module::ACK_NACK(msg);
        if (Sent_Module::Take_Reply(msg)) {
            Diagnostics::log(QStringLiteral("instrument refused a message with code %1").arg(code));
            // What follows may replace this dispatcher; nothing after it touches this object.
            if (auto *steps = ViewRegistry::Require<ReplyHandlers::FXBoxSteps>("a refusal"))
                steps->Refused(msg);
            return;
        }
        if (Write_Module::SendSpoolON && Write_Module::SendSpool)
            Write_Module::SendSpool->VyxERRORMESS(msg);
        return;
    }
    if (Opcode_Module::Awaits(msg)) {
        Sent_Module::Take_Reply(msg);
        Opcode_Module::ACK_ACTION(id, type, where, sub, idx, 0);
        return;
    }
    const bool direct = Sent_Module::Take_Reply(msg);
    if (!direct && Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Acknowledged(msg);
    // The answer to the get-channel command names the instrument's current channel in its
    // location byte; the editor follows it.
    if (type == kGetChannel && where != Declaration_Module::CUR_CHANNEL && where < 16)
        if (auto *follower
            = ViewRegistry::Require<ReplyHandlers::ChannelFollower>("the channel the instrument names"))
            follower->ChannelReported(int(where));
    // What follows may replace this dispatcher (an FX box step opens its window afresh), so
    // nothing below touches this object.
    Error_Handlers::Receive_ACK(msg);
    if (auto *steps = ViewRegistry::Require<ReplyHandlers::FXBoxSteps>("an acknowledgement"))
        steps->Acknowledged(msg);
}
