#include "DumpReq_Module.h"

#include "BlockKeepers.h"
#include "EditReads.h"
#include "IOClass.h"
#include "MessageSender.h"
#include "ObjectModule.h"
#include "Off_Line_Module.h"
#include "Sent_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/ProgressView.h"
#include "app/WindowRequests.h"
#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace DumpReq_Module {

namespace {

enum Domain { Program = 2, Master = 4, Algorithm = 5, Setup = 11, FXPreset = 12, FXChain = 13 };
enum Operation { Request = 0x00, Store = 0x11 };
constexpr qint64 kFXChainKind = 156;

// The read-back actions of the transfer-progress window.
enum ReadBack { ReadAlg = 500, ReadFXChain = 501, ReadProgram = 506, ReadSetup = 508 };

QByteArray message(qint64 id, qint64 domain, qint64 where, qint64 segment, qint64 instance, qint64 op)
{
    QByteArray m;
    for (qint64 b : {qint64(0xF0), qint64(0x07), Model_Module::Model_ID, Model_Module::Device_ID, domain,
                     GET_BANK_N(id), GET_PROG_N(id), where, segment, instance, op, qint64(0xF7)})
        m.append(char(b));
    return m;
}

// A stored object for an ID other than 0, otherwise the edit buffer at where.
QByteArray request(qint64 id, qint64 domain, qint64 where, qint64 segment, qint64 instance)
{
    return Request_Message(id, domain, id != 0 ? kStored : where, segment, instance);
}

// A read of an edit buffer: sent, or held while an answer to an earlier request of its block may
// still come, then watched for its answer (see EditReads, BlockKeepers).
void sendRead(const QByteArray &request)
{
    BlockKeepers::Read(request);
}

void readBack(int action, qint64 id)
{
    if (id < 1)
        return;
    WINDOWS().M_BAR_PN_ShowRecR(action, -1, 0, 0, id);
}

}  // namespace

qint64 GET_BANK_N(qint64 id) { return id / 128; }
qint64 GET_PROG_N(qint64 id) { return id - 128 * GET_BANK_N(id); }

std::optional<EditHeader> EditBufferRead(const QByteArray &message)
{
    constexpr int kRequestSize = 12;
    if (message.size() != kRequestSize || uchar(message.at(0)) != 0xF0)
        return std::nullopt;
    const EditHeader header = EditHeader::read(message);
    if (header.op != Request || header.id != 0 || header.where == kStored)
        return std::nullopt;
    return header;
}

QByteArray Request_Message(qint64 id, qint64 domain, qint64 where, qint64 segment, qint64 instance)
{
    return message(id, domain, where, segment, instance, Request);
}

void Dump_Request(qint64 id, qint64 domain, qint64 where, qint64 segment, qint64 instance)
{
    MessageSender::Send(Request_Message(id, domain, where, segment, instance));
}

QByteArray ProgramCommonRequest(qint64 id, qint64 channel) { return request(id, Program, channel, 0, 0); }
QByteArray ProgramLayerRequest(qint64 id, qint64 channel, qint64 layer)
{
    return request(id, Program, channel, 1, layer);
}
QByteArray ProgramQrnRequest(qint64 id, qint64 channel) { return request(id, Program, channel, 2, 0); }
QByteArray ProgramSummaryRequest(qint64 id, qint64 channel) { return request(id, Program, channel, 3, 0); }
QByteArray ProgramInfoRequest(qint64 id, qint64 channel) { return request(id, Program, channel, 4, 0); }
QByteArray ProgramVPTRequest(qint64 id, qint64 channel) { return request(id, Program, channel, 5, 0); }

QByteArray AlgorithmRequest(qint64 id, qint64 channel, qint64 layer)
{
    if (id != 0)
        return Request_Message(id, Algorithm, kStored, 0, 0);
    return Request_Message(0, Algorithm, channel, 1, layer);
}

QByteArray FXChainRequest(qint64 id, qint64 channel, qint64 chain)
{
    return request(id, FXChain, channel, 0, id != 0 ? 0 : chain);
}

QByteArray FXChainBoxRequest(qint64 id, qint64 channel, qint64 box, qint64 chain)
{
    return request(id, FXChain, channel, 16 + box, id != 0 ? 0 : chain);
}

QByteArray FXPresetRequest(qint64 id)
{
    return id != 0 ? Request_Message(id, FXPreset, kStored, 2, 0) : QByteArray();
}

QByteArray SetupBaseRequest(qint64 id) { return request(id, Setup, 0, 0, 0); }
QByteArray SetupFXRequest(qint64 id) { return request(id, Setup, 0, 1, 0); }
QByteArray SetupZoneRequest(qint64 id, qint64 zone) { return request(id, Setup, 0, 2, zone); }
QByteArray SetupSummaryRequest(qint64 id) { return request(id, Setup, 0, 3, 0); }

QByteArray MasterMIDIRequest() { return Request_Message(0, Master, 0, 0, 0); }
QByteArray MasterFXRequest() { return Request_Message(0, Master, 0, 1, 0); }
QByteArray MasterVolPRequest() { return Request_Message(0, Master, 0, 3, 0); }
QByteArray MasterStore() { return message(0, Master, 0, 0, 0, Store); }

void ASK_PROGRAM_COMM(qint64 id, qint64 channel) { sendRead(ProgramCommonRequest(id, channel)); }
void ASK_PROGRAM_LAYER(qint64 id, qint64 channel, qint64 layer)
{
    sendRead(ProgramLayerRequest(id, channel, layer));
}
void ASK_PROGRAM_Qrn(qint64 id, qint64 channel) { sendRead(ProgramQrnRequest(id, channel)); }
void ASK_SUMMARY_PROGRAM(qint64 id, qint64 channel)
{
    sendRead(ProgramSummaryRequest(id, channel));
}
void ASK_PROGRAM_INFO(qint64 id, qint64 channel) { sendRead(ProgramInfoRequest(id, channel)); }
void ASK_PROGRAM_VPT(qint64 id, qint64 channel) { sendRead(ProgramVPTRequest(id, channel)); }
void ASK_ALG(qint64 id, qint64 channel, qint64 layer)
{
    sendRead(AlgorithmRequest(id, channel, layer));
}

// Their answers may predate the chain's edits (see BlockKeepers).
void ASK_FX_CHAIN(qint64 id, qint64 channel, qint64 chain)
{
    sendRead(FXChainRequest(id, channel, chain));
}
void ASK_FX_CHAINBOX(qint64 id, qint64 channel, qint64 box, qint64 chain)
{
    sendRead(FXChainBoxRequest(id, channel, box, chain));
}
void ASK_FX_PRESET(qint64 id, qint64, qint64) { MessageSender::Send(FXPresetRequest(id)); }

void ASK_SETUP_BASE(qint64 id) { sendRead(SetupBaseRequest(id)); }
void ASK_SETUP_FX(qint64 id) { sendRead(SetupFXRequest(id)); }
void ASK_SETUP_ZONE(qint64 id, qint64 zone) { sendRead(SetupZoneRequest(id, zone)); }
void ASK_SUMMARY_SETUP(qint64 id)
{
    // Off line, a stored setup's zones show at once from the editor's own store; the instrument's
    // answer fills the same strips again when it comes.
    if (id != 0 && Model_Module::OFF_LINE && Vyx_Program_Setup_Module::VyxOBJ() && id > 0
        && id < VyxClass::kStoreEntries) {
        const ObjSetupClass::Summary s = Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).SetV_SetupSum();
        const QStringList names =
            Off_Line_Module::Show_Zones(s.last + 1, [&s](int zone) { return s.zones[size_t(zone)]; });
        // The setup being edited gets its zone rows and name in the spoken list from the store as
        // well: no answer comes off line. Another setup's summary (the copy dialog reads its
        // source) must not name the edited setup's zones.
        if (id == Declaration_Module::CUR_SetNo)
            emit NOTIFY().setupEditZonesShown(QString::fromLatin1(s.name), names);
    }
    // With no instrument the edit buffer's summary never comes either: its zones show from the
    // buffer, so that the edited setup's zone rows name its zones on this road as on line.
    if (id == 0 && !MIDI_Module::HasOutput() && Program_Banks_Module::VyxSET)
        Off_Line_Module::SetV_SetupSum(*Program_Banks_Module::VyxSET);
    sendRead(SetupSummaryRequest(id));
}

void ASK_MASTER_MIDI() { MessageSender::Send(MasterMIDIRequest()); }
// Its answer may predate the master's effect edits (see BlockKeepers).
void ASK_MASTER_FX() { sendRead(MasterFXRequest()); }
void ASK_MASTER_VOLP() { MessageSender::Send(MasterVolPRequest()); }

void ASK_ROM_PROGRAM(qint64 id) { readBack(ReadProgram, id); }
void ASK_ROM_SETUP(qint64 id) { readBack(ReadSetup, id); }
void ASK_ROM_FXCHAIN(qint64 id) { readBack(ReadFXChain, id); }
void ASK_ROM_ALG(qint64 id) { readBack(ReadAlg, id); }

void ASK_ROM_FXCHAIN_WRITE(qint64 id, ProgressView *dialog)
{
    if (id < 1)
        return;
    if (dialog)
        dialog->setStatusText(QStringLiteral("Receiving FX Chain..."));
    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_unique<IOClass>();
    ObjectModule::I_O_I->PREPARE_CONTROLS(dialog);
    ObjectModule::I_O_I->REQUEST_ROM_ONE(kFXChainKind, id, id, 0, 0);
}

void WRITE_MASTER()
{
    const QByteArray m = MasterStore();
    MessageSender::Send(m);
    Sent_Module::Awaiting_Reply(m);
}

}  // namespace DumpReq_Module
