#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "ParameterAddress.h"

// What the model needs of the instrument's senders: single parameter messages, dump requests,
// whole messages sent at once and the send queue. The model builds what goes out and keeps its
// own records; the sending itself is done by the implementation the protocol side installs at
// start-up. Until one is installed, a silent one drops every message with a line in the
// diagnostics log.
class ModelSender
{
public:
    virtual ~ModelSender() = default;

    // A parameter message the model built as a value: its address and the signed value it
    // carries. The sender splits the value into its pair and leaves out the address controllers
    // the instrument already holds.
    struct Parameter
    {
        ParameterAddress to;
        qint64 value = 0;
    };

    // --- Single parameter messages (NRPN_Module). The bool ones are true when a message went out.
    virtual void Send_NRPN_Any(const Parameter &message) = 0;
    virtual bool Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value) = 0;
    virtual void Send_NRPN_Setup_Zone(qint64 channel, qint64 zone, qint64 parameter, qint64 value) = 0;
    virtual void Send_NRPN_SetB(qint64 seg, qint64 ins, qint64 pag, qint64 value) = 0;
    virtual void Send_NRPN_SetFX(qint64 seg, qint64 ins, qint64 pag, qint64 value) = 0;
    virtual void Send_NRPN_MstComm(qint64 parameter, qint64 value) = 0;
    virtual void Send_NRPN_MstMIDI(qint64 parameter, qint64 value) = 0;
    virtual bool Send_NRPN_MstEQ(qint64 parameter, qint64 value) = 0;
    virtual bool Send_NRPN_MstCOMP(qint64 parameter, qint64 value) = 0;
    virtual bool Send_NRPN_MstCERoute(qint64 parameter, qint64 value) = 0;
    virtual void Send_NRPN_MstFX(qint64 seg, qint64 ins, qint64 pag, qint64 value) = 0;

    // --- Dump requests of the edit buffers (DumpReq_Module).
    virtual void ASK_PROGRAM_LAYER(qint64 id, qint64 channel, qint64 layer) = 0;
    virtual void ASK_PROGRAM_Qrn(qint64 id, qint64 channel) = 0;
    virtual void ASK_PROGRAM_VPT(qint64 id, qint64 channel) = 0;
    virtual void ASK_SETUP_ZONE(qint64 id, qint64 zone) = 0;

    // --- One whole message the model built, sent now: not queued, no reply awaited. echo also
    // gives it to the virtual output when that option is on.
    virtual void Send_sysex(bool echo, const QByteArray &message) = 0;

    // --- The send queue: whole messages, sent one at a time, each released by the instrument's
    // acknowledgement of the one before.
    // Replaces the current queue by a new, empty one.
    virtual void NewSpool() = 0;
    virtual bool HasSpool() const = 0;
    // Appends a message to the current queue; nothing without one.
    virtual void Spool_Add(const QByteArray &message, const QString &description, qint64 tag) = 0;
    // Runs action once the instrument has acknowledged the message queued last.
    virtual void WhenLastAcknowledged(std::function<void()> action) = 0;
    // Starts the current queue with the small progress window; returns when it has ended.
    virtual void StartSpool() = 0;
    // True when the object-transfer protocol is there to queue object writes.
    virtual bool HasObjectTransfer() const = 0;
    // Queues the write of one object (its body and name) over the object-transfer protocol,
    // making the protocol's object first when there is none.
    virtual void SPOOL_OBJECT(
        const QByteArray &body, const QByteArray &name, qint64 kind, qint64 id, const QString &caption)
        = 0;

    // The installed implementation; never null.
    static ModelSender &current();
    // nullptr puts the silent one back.
    static void install(ModelSender *sender);
};

inline ModelSender &SENDER()
{
    return ModelSender::current();
}
