/*
 * Passes the model's sending calls on to the protocol, MIDI and spool modules, adding no state of
 * its own. The queue and the object transfer live in Write_Module and ObjectModule, so other code
 * that uses those pointers sees the same ones. A queued send runs in order: NewSpool, Spool_Add
 * for the messages, WhenLastAcknowledged if a follow-up is wanted, then StartSpool.
 */
#include "InstrumentSender.h"

#include <memory>

#include "Write_Module.h"
#include "midi/MIDI_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/SentSinceHeard.h"
#include "protocol/SpoolClass.h"

void InstrumentSender::Send_NRPN_Any(const Parameter &m)
{
    const ParameterAddress &a = m.to;
    NRPN_Module::Send(NRPN_Module::AnyMessage(a.channel, a.dom, a.lay, a.seg, a.ins, a.pag, m.value));
}

bool InstrumentSender::Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value)
{
    return NRPN_Module::Send_NRPN_Qrn(channel, parameter, value);
}

void InstrumentSender::Send_NRPN_Setup_Zone(qint64 channel, qint64 zone, qint64 parameter, qint64 value)
{
    NRPN_Module::Send_NRPN_Setup_Zone(channel, zone, parameter, value);
}

void InstrumentSender::Send_NRPN_SetB(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    NRPN_Module::Send_NRPN_SetB(seg, ins, pag, value);
}

void InstrumentSender::Send_NRPN_SetFX(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    NRPN_Module::Send_NRPN_SetFX(seg, ins, pag, value);
}

void InstrumentSender::Send_NRPN_MstComm(qint64 parameter, qint64 value)
{
    NRPN_Module::Send_NRPN_MstComm(parameter, value);
}

void InstrumentSender::Send_NRPN_MstMIDI(qint64 parameter, qint64 value)
{
    NRPN_Module::Send_NRPN_MstMIDI(parameter, value);
}

bool InstrumentSender::Send_NRPN_MstEQ(qint64 parameter, qint64 value)
{
    return NRPN_Module::Send_NRPN_MstEQ(parameter, value);
}

bool InstrumentSender::Send_NRPN_MstCOMP(qint64 parameter, qint64 value)
{
    return NRPN_Module::Send_NRPN_MstCOMP(parameter, value);
}

bool InstrumentSender::Send_NRPN_MstCERoute(qint64 parameter, qint64 value)
{
    return NRPN_Module::Send_NRPN_MstCERoute(parameter, value);
}

void InstrumentSender::Send_NRPN_MstFX(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    NRPN_Module::Send_NRPN_MstFX(seg, ins, pag, value);
}

void InstrumentSender::ASK_PROGRAM_LAYER(qint64 id, qint64 channel, qint64 layer)
{
    DumpReq_Module::ASK_PROGRAM_LAYER(id, channel, layer);
}

void InstrumentSender::ASK_PROGRAM_Qrn(qint64 id, qint64 channel)
{
    DumpReq_Module::ASK_PROGRAM_Qrn(id, channel);
}

void InstrumentSender::ASK_PROGRAM_VPT(qint64 id, qint64 channel)
{
    DumpReq_Module::ASK_PROGRAM_VPT(id, channel);
}

void InstrumentSender::ASK_SETUP_ZONE(qint64 id, qint64 zone)
{
    DumpReq_Module::ASK_SETUP_ZONE(id, zone);
}

// Bypasses the queue: messages waiting in SendSpool neither delay this one nor are started by it.
// SentSinceHeard is told after the message has been handed to the output.
void InstrumentSender::Send_sysex(bool echo, const QByteArray &message)
{
    MIDI_Module::Send_sysex(echo, message);
    SentSinceHeard::Sysex(message);
}

void InstrumentSender::NewSpool()
{
    // Drops this pointer's hold on the previous queue; its entries are not carried over.
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
}

bool InstrumentSender::HasSpool() const
{
    return Write_Module::SendSpool != nullptr;
}

void InstrumentSender::Spool_Add(const QByteArray &message, const QString &description, qint64 tag)
{
    // Without a queue the message is dropped silently and nothing is reported; HasSpool tells the
    // caller beforehand.
    if (Write_Module::SendSpool)
        Write_Module::SendSpool->Add(message, description, tag);
}

void InstrumentSender::WhenLastAcknowledged(std::function<void()> action)
{
    // The action is tied to the entry that is last at this moment: with three messages queued,
    // Count - 1 gives index 2. Call it after adding the message it belongs to, since later
    // additions do not move it. Without a queue the action is discarded, not run.
    if (Write_Module::SendSpool)
        Write_Module::SendSpool->WhenAcknowledged(Write_Module::SendSpool->Count - 1, std::move(action));
}

void InstrumentSender::StartSpool()
{
    // Held here: the queue lives until it has ended even if a newer one takes its place.
    if (const std::shared_ptr<SpoolClass> spool = Write_Module::SendSpool)
        spool->Start(1);
}

// Tells whether the transfer object exists, not whether a transfer is under way.
bool InstrumentSender::HasObjectTransfer() const
{
    return ObjectModule::I_O_I != nullptr;
}

void InstrumentSender::SPOOL_OBJECT(
    const QByteArray &body, const QByteArray &name, qint64 kind, qint64 id, const QString &caption)
{
    // Created on first use and then reused, so later objects join the same transfer object as long
    // as it is kept.
    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_unique<IOClass>();
    ObjectModule::I_O_I->SPOOL_OBJECT(body, name, kind, id, caption);
}

void InstrumentSender::Install()
{
    // The static lives until program exit, so the installed pointer stays valid; calling again
    // installs the same instance.
    static InstrumentSender sender;
    ModelSender::install(&sender);
}
