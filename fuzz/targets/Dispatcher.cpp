// The receive dispatcher and, through it, the object-protocol walk: every message the instrument
// may send, in any situation the editor may be in when it arrives.
#include <iterator>

#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "app/Declaration_Module.h"
#include "app/OpenViews.h"
#include "app/ProgressView.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "mixer/Mix_Module.h"
#include "model/New_FXModule.h"
#include "model/ObjImage.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectMessages.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"
#include "protocol/Sent_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/SpoolView.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace FuzzTargets {

namespace {

constexpr int kSituationBytes = 4;
// Request sequences the dispatcher may be in the middle of (0: none).
constexpr qint64 kRecordTypes[] = { 0, 205, 206, 10, 2006, 8, 9, 200, 201, 13, 300, 501, 502, 505 };
constexpr qint64 kFXSteps[] = { 0, 110, 111, 113, 114, 115, 116, 117 };
constexpr qint64 kAckOpcodes[] = { 0, -1, 1301, 3011 };

// The progress window of a walk or a request sequence: shown nowhere.
class UnseenProgress : public ProgressView
{
public:
    void setStatusText(const QString &) override { }
    void setMaximum(int) override { }
    void setValue(int) override { }
    void closeAfter(int) override { }
};
UnseenProgress progress;

void resetProtocol()
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    ObjectModule::I_O_I = std::make_unique<IOClass>();
    ObjectModule::Cur_Chain = 0;
    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 1024;
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    Opcode_Module::ACK_OPCODE = 0;
    Opcode_Module::ACK_Message.clear();
    Sent_Module::Forget_Replies();
    New_FXModule::RecFX_ON = false;
    RecFX_Module::FlagX = 0;
    RecFX_Module::Exchange_A = RecFX_Module::Exchange_B = 0;
    OpenViews::install(nullptr);  // no window: no view is open
    FX_menu_Module::Copy_FXBox = std::make_shared<FXBoxObjClass>();
    FX_menu_Module::Exchange_FXBox = std::make_shared<FXBoxObjClass>();
    Mix_Module::Mix_Rec_ON = false;
    MIDI_Module::SysexSend.clear();
    Declaration_Module::CUR_CHANNEL = 0;
    Declaration_Module::CUR_LAYER = 0;
}

// The situation the input's first bytes choose: a request sequence, an FX box step, a send queue,
// and perhaps an object receive walk waiting for its first object.
void enterSituation(const QByteArray &s)
{
    const auto byte = [&s](int i) { return uchar(s.at(i)); };
    FIFOClass &fifo = *Vyx_MIDI_Declarations_Module::FIFO;
    ProgressView *view = byte(0) & 0x80 ? nullptr : &progress;
    fifo.StartRec(kRecordTypes[byte(1) % std::size(kRecordTypes)], byte(3) % 20, byte(3) % 40, view);
    fifo.FON = byte(0) & 0x04;
    New_FXModule::RecFX_ON = byte(0) & 0x08;
    RecFX_Module::FlagX = kFXSteps[(byte(2) >> 4) % std::size(kFXSteps)];
    RecFX_Module::Exchange_A = byte(3) % 18;
    RecFX_Module::Exchange_B = (byte(3) >> 2) % 18;
    Opcode_Module::ACK_OPCODE = kAckOpcodes[(byte(0) >> 5) & 3];
    Declaration_Module::CUR_CHANNEL = byte(1) >> 4;
    if (byte(0) & 0x10) {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        Write_Module::SendSpool->Add(
            QByteArray::fromHex("F0070F000200000004000101020304F7"), QStringLiteral("queued"), 0);
        Write_Module::SendSpoolON = true;
    }
    const int walk = (byte(0) & 3) % 3;
    if (walk != 0) {
        const qint64 kind = ObjectKinds::kAll[byte(2) % std::size(ObjectKinds::kAll)];
        const qint64 first = byte(3) & 0x7F;
        // The walk's slots hold something, so a reply that wrongly empties one shows.
        for (qint64 id = first; id <= first + 3; ++id)
            if (ObjImage *slot = ObjectKinds::Slot(*Vyx_Program_Setup_Module::VyxOBJ(), kind, id))
                slot->CopyFrom(QByteArray("Kept").leftJustified(20, ' ') + QByteArray(24, '\x02'));
        IOClass &io = *ObjectModule::I_O_I;
        io.PREPARE_CONTROLS(view);
        if (walk == 1)
            io.REQUEST_ROM_ONE(kind, first, first, 0, 0);
        else
            io.REQUEST_ROM_BANK(kind, first, first + 3, 0, 0);
    }
}

bool objectProtocol(const QByteArray &m)
{
    return m.size() > 4
        && (uchar(m.at(4)) == ObjectMessages::kProtocol || uchar(m.at(4)) == ObjectMessages::kProtocolReply);
}

// Delivers one message. While a walk waits for an object, only a reply that names that object may
// change its store slot.
void deliver(const QByteArray &message)
{
    IOClass &io = *ObjectModule::I_O_I;
    const bool waiting = io.Receive_ON && objectProtocol(message);
    const qint64 kind = io.Ob_Type, id = io.Ob_ID;
    const QByteArray before = waiting ? slotData(kind, id) : QByteArray();
    Vyx_MIDI_Declarations_Module::FIFO->Receive(message);
    if (waiting && slotData(kind, id) != before)
        FUZZ_CHECK(ObjectMessages::Names(message, kind, id),
            "the slot of the awaited object changed by a reply naming another");
}

}  // namespace

// Input: four bytes choosing the situation, then messages, each up to and with its F7 (the last
// one may have none).
void Dispatcher(const QByteArray &input)
{
    init();
    ensureModel();
    resetProtocol();
    if (input.size() < kSituationBytes)
        return;
    enterSituation(input.left(kSituationBytes));
    qsizetype at = kSituationBytes;
    while (at < input.size()) {
        qsizetype end = input.indexOf(char(0xF7), at);
        end = end < 0 ? input.size() : end + 1;
        deliver(input.mid(at, end - at));
        at = end;
    }
    ObjectModule::I_O_I->STOP_RECEIVE();
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    if (VirtualMidiPeer *peer = instrument())
        peer->clearReceived();
    settle();
}

}  // namespace FuzzTargets
