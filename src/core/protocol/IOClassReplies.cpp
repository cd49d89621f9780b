// The replies of the object protocol: info, refusal, data and acknowledgement.
#include "IOClass.h"

#include "ObjectKinds.h"
#include "ObjectMessages.h"
#include "ObjectModule.h"
#include "SendSpool.h"
#include "SpoolClass.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ProgressView.h"
#include "app/UserInterface.h"
#include "app/WindowRequests.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjImage.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ObjectMessages;

namespace {

constexpr int kInfoMinimum = 16;   // up to the unused byte 14, then F7
constexpr int kDataMinimum = 20;   // header, offset, size, checksum, F7
constexpr qint64 kDefaultChunkIn = 2048;
constexpr qint64 kDefaultChunkOut = 1024;

QString fourDigits(qint64 id) { return QString::number(id).rightJustified(4, QLatin1Char('0')); }

// Every byte below 20 or above 127 becomes a space, and the name is padded to 20 characters.
QByteArray trimSpaceName(const QByteArray &block)
{
    QByteArray name = block;
    for (char &c : name)
        if (uchar(c) < 20 || uchar(c) > 127)
            c = ' ';
    if (name.size() < 20)
        name.append(QByteArray(20 - name.size(), ' '));
    return name;
}

qint64 chunkIn() { return ObjectModule::Chunk_Size_IN > 0 ? ObjectModule::Chunk_Size_IN : kDefaultChunkIn; }

struct AfterDelete { int kind; int action; };
// The small progress window reads a deleted object back with the receive action of its kind.
constexpr AfterDelete kAfterDelete[] = {
    {138, 506}, {155, 508}, {156, 501}, {112, 509}, {103, 503}, {164, 505}, {163, 504},
};

}  // namespace

void IOClass::Receive(const QByteArray &block)
{
    if (block.size() <= kCommandAt + 1 || uchar(block.front()) != 0xF0 || uchar(block.back()) != 0xF7) {
        Diagnostics::log(QStringLiteral("dropped malformed object-protocol message of %1 bytes").arg(block.size()));
        return;
    }
    const int command = uchar(block.at(kCommandAt));
    // A reply too short for its fields is dropped before it can cancel the retry: the walk must
    // not be left waiting on a message it cannot use.
    if ((command == kData && block.size() < kDataMinimum) || (command == kInfo && block.size() < kInfoMinimum)) {
        Diagnostics::log(QStringLiteral("dropped object-protocol reply %1 of %2 bytes").arg(command).arg(block.size()));
        return;
    }
    // During a walk only a reply that names the object waited for may move it: a late or stray
    // reply for another kind or ID (or one too short to name any) leaves the walk, its retry and
    // the store as they are. A refusal naming another object must not empty the awaited slot.
    const bool walkReply = command == kData || command == kNack || command == kInfo;
    if (walkReply && walking() && !namesAwaited(block)) {
        Diagnostics::log(
            QStringLiteral("object-protocol reply %1 of %2 bytes does not name the awaited object "
                           "(kind %3, ID %4); ignored")
                .arg(command)
                .arg(block.size())
                .arg(Ob_Type)
                .arg(Ob_ID));
        return;
    }
    switch (command) {
    case kData:
        RepeatReqestCancel();
        Receive_Load(block);
        break;
    case kDack:
        RepeatReqestCancel();
        Resp_Dack(block);
        break;
    case kNack:
        RepeatReqestCancel();
        Resp_Nack(block);
        break;
    case kInfo:
        RepeatReqestCancel();
        Resp_Info(block);
        break;
    default:
        break;
    }
}

void IOClass::Resp_Info(const QByteArray &reply)
{
    if (reply.size() < kInfoMinimum) {
        Diagnostics::log(QStringLiteral("dropped info reply of %1 bytes").arg(reply.size()));
        return;
    }
    const qint64 type = readSeptets(reply, kTypeAt, 2);
    const qint64 id = readSeptets(reply, kIdAt, 2);
    const qint64 size = readSeptets(reply, kFieldsAt, 3);
    const int nameEnd = qMin<int>(kInfoNameAt + 20, int(reply.size()) - 1);
    const QByteArray name = trimSpaceName(reply.mid(kInfoNameAt, qMax(0, nameEnd - kInfoNameAt)));
    if (id >= 0 && id < oName.size())
        oName[id] = name;

    if (Action_Type == kActionBank || Action_Type == kActionOne) {
        // Only the object the walk waits for is read: a stray or late info reply starts nothing.
        if (!awaited(type, id)) {
            Diagnostics::log(QStringLiteral("info reply for kind %1, ID %2 not awaited").arg(type).arg(id));
            return;
        }
        Ob_Len = size;
        Expected_Size = size;
        RecBlock.clear();
        readAgain_ = false;
        setStatus(receivingText(id));
        setProgress(id);
        chunked_ = size >= chunkIn();
        askChunk(0, chunked_ ? chunkIn() : size);
        return;
    }
    if (Action_Type == kActionDelete) {
        if (type != deletedType_ || id != deletedId_) {
            Diagnostics::log(QStringLiteral("info reply for kind %1, ID %2 not awaited").arg(type).arg(id));
            return;
        }
        Action_Type = 0;
        for (const auto &a : kAfterDelete)
            if (a.kind == type) {
                WINDOWS().M_BAR_PN_ShowRecR(a.action, -1, 0, 0, id);
                break;
            }
        return;
    }
    Ob_Type = type;
    Ob_ID = id;
    Ob_Len = size;
    if (Controls_ON)
        setStatus(receivingText(id));
}

void IOClass::Resp_Nack(const QByteArray &reply)
{
    if (!Receive_ON) {
        if (!Write_Module::SendSpoolON || !Write_Module::SendSpool)
            return;
        // A refused write: the queue decides whether it can still end as the user asked.
        const std::shared_ptr<SpoolClass> spool = Write_Module::SendSpool;
        spool->Refused(reply);
        return;
    }
    const int code = reply.size() > kNackCodeAt + 1 ? uchar(reply.at(kNackCodeAt)) : -1;
    Expected_Size = 0;
    readPending_ = false;
    if (Controls_ON) {
        setStatus(QStringLiteral("Checking... ") + fourDigits(Ob_ID));
        // Only an object the instrument does not have leaves an empty slot; a busy or full
        // instrument says nothing about the object, so the editor keeps what it has.
        if (code == kNackObjectNotFound)
            Clean_Object(Ob_Type, Ob_ID);
        setProgress(Ob_ID);
    }
    if (code != kNackObjectNotFound) {
        const QString line = QStringLiteral("Object ID# ") + fourDigits(Ob_ID) + QStringLiteral(" refused: ")
                             + (code >= 0 ? QStringLiteral("%1 (%2)").arg(NackName(code)).arg(code)
                                          : QStringLiteral("no reason given"));
        Diagnostics::log(line);
        refusals_.append(line);
    }
    nextObject();
}

void IOClass::Receive_Load(const QByteArray &reply)
{
    const int n = int(reply.size());
    if (n < kDataMinimum) {
        Diagnostics::log(QStringLiteral("dropped data reply of %1 bytes").arg(n));
        return;
    }
    const qint64 type = readSeptets(reply, kTypeAt, 2);
    const qint64 id = readSeptets(reply, kIdAt, 2);
    // An object of 0 bytes is read like any other: what says whether a read waits is the request.
    if (!awaited(type, id) || !readPending_) {
        Diagnostics::log(QStringLiteral("data reply for kind %1, ID %2 not awaited").arg(type).arg(id));
        return;
    }
    Ob_Offs = readSeptets(reply, kFieldsAt, 3);
    Ob_Len = readSeptets(reply, kSizeAt, 3);
    const QByteArray packed = reply.mid(kPackedAt, n - kDataMinimum);
    const qint64 sum = readSeptets(reply, n - 3, 2);
    const QByteArray piece = MIDI_codec_Module::Data_Unpack(packed);

    const QByteArray name = id < oName.size() ? oName.at(id) : QByteArray();
    if (Ob_Offs != readOffset_ || Ob_Len != readSize_ || packed.size() != PackedSize(Ob_Len)) {
        badPiece(QString::fromLatin1(name) + QStringLiteral("exp Len ") + QString::number(readSize_)
                 + QStringLiteral(" rec size: ") + QString::number(qMin<qint64>(piece.size(), Ob_Len)));
        return;
    }
    if (CheckSum(packed) != sum) {
        badPiece(QStringLiteral("Bad checksum in object ID# ") + fourDigits(id) + QStringLiteral(" at offset ")
                 + QString::number(Ob_Offs));
        return;
    }
    readAgain_ = false;

    QByteArray object;
    if (chunked_) {
        RecBlock += piece.left(Ob_Len);
        const qint64 s = RecBlock.size();
        if (s < Expected_Size) {
            setStatus(status_ + QLatin1Char('-'));
            askChunk(s, qMin(chunkIn(), Expected_Size - s));
            return;
        }
        object = RecBlock.left(Expected_Size);
    } else {
        object = piece.left(Ob_Len);
    }
    storeObject(object);
    finishObject();
}

void IOClass::askChunk(qint64 offset, qint64 size)
{
    MES = Get_Opened_Obj(offset, size);
    // A read after a stop brings in the object asked for before it; nothing repeats it.
    if (Receive_ON)
        RepeatReqest();
}

void IOClass::badPiece(const QString &report)
{
    if (!readAgain_) {
        // A damaged piece is asked for once more before the object is given up.
        readAgain_ = true;
        Diagnostics::log(report + QStringLiteral(" - asked again"));
        askChunk(readOffset_, readSize_);
        return;
    }
    readAgain_ = false;
    Diagnostics::log(report + QStringLiteral(" - not stored"));
    RecBlock.clear();
    finishObject();
    UI().message(report);
}

void IOClass::storeObject(const QByteArray &object)
{
    ObjImage *slot = Vyx_Program_Setup_Module::VyxOBJ()
        ? ObjectKinds::Slot(*Vyx_Program_Setup_Module::VyxOBJ(), Ob_Type, Ob_ID)
        : nullptr;
    if (!slot) {
        Diagnostics::log(QStringLiteral("received object of kind %1, ID %2 has no store slot").arg(Ob_Type).arg(Ob_ID));
        return;
    }
    const QByteArray name = ObjectKinds::Unnamed(Ob_Type) ? QByteArray() : oName.value(Ob_ID).leftJustified(20, ' ', true);
    slot->CopyFrom(name + object);
    // A bank receive refreshes its windows once at its end; a single object, or one that arrives
    // after the end, shows at once.
    if (Action_Type != kActionBank || !Receive_ON)
        emit NOTIFY().storeObjectChanged(int(Ob_Type), int(Ob_ID));
    if (Ob_Type == ObjectKinds::kProgram || Ob_Type == ObjectKinds::kSetup || Ob_Type == ObjectKinds::kFXChain)
        emit NOTIFY().objectImageReceived(slot->DATA);
}

// --- Sending

void IOClass::SPOOL_OBJECT(const QByteArray &data, const QByteArray &name, qint64 type, qint64 id,
                           const QString &caption)
{
    if (!Write_Module::SendSpool)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    SpoolClass &spool = *Write_Module::SendSpool;
    const qint64 chunk = ObjectModule::Chunk_Size_OUT > 0 ? ObjectModule::Chunk_Size_OUT : kDefaultChunkOut;
    const qint64 n = data.size();
    spool.Add(PPREPARE_OBJECT(type, id, n, name), QString(), type);
    qint64 offset = 0;
    do {
        const qint64 size = qMin(chunk, n - offset);
        spool.Add(Format_Object(data.mid(offset, size), offset, type, id), caption, -1);
        offset += size;
    } while (offset < n);
    spool.Add(SAVE_OBJECT(type, id), caption, -1);
}

void IOClass::Resp_Dack(const QByteArray &reply)
{
    if (!Write_Module::SendSpoolON || !Write_Module::SendSpool)
        return;
    Write_Module::SendSpool->Acknowledged(reply);
}
