#pragma once
#include "model/ModelSender.h"

// The model's sender as the editor runs it: parameter messages and dump requests go to the
// protocol's senders, whole messages straight to the MIDI output, queued messages to
// Write_Module::SendSpool and object writes to the object-transfer protocol.
class InstrumentSender final : public ModelSender
{
public:
    void Send_NRPN_Any(const Parameter &message) override;
    bool Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value) override;
    void Send_NRPN_Setup_Zone(qint64 channel, qint64 zone, qint64 parameter, qint64 value) override;
    void Send_NRPN_SetB(qint64 seg, qint64 ins, qint64 pag, qint64 value) override;
    void Send_NRPN_SetFX(qint64 seg, qint64 ins, qint64 pag, qint64 value) override;
    void Send_NRPN_MstComm(qint64 parameter, qint64 value) override;
    void Send_NRPN_MstMIDI(qint64 parameter, qint64 value) override;
    bool Send_NRPN_MstEQ(qint64 parameter, qint64 value) override;
    bool Send_NRPN_MstCOMP(qint64 parameter, qint64 value) override;
    bool Send_NRPN_MstCERoute(qint64 parameter, qint64 value) override;
    void Send_NRPN_MstFX(qint64 seg, qint64 ins, qint64 pag, qint64 value) override;

    void ASK_PROGRAM_LAYER(qint64 id, qint64 channel, qint64 layer) override;
    void ASK_PROGRAM_Qrn(qint64 id, qint64 channel) override;
    void ASK_PROGRAM_VPT(qint64 id, qint64 channel) override;
    void ASK_SETUP_ZONE(qint64 id, qint64 zone) override;

    void Send_sysex(bool echo, const QByteArray &message) override;

    void NewSpool() override;
    bool HasSpool() const override;
    void Spool_Add(const QByteArray &message, const QString &description, qint64 tag) override;
    void WhenLastAcknowledged(std::function<void()> action) override;
    void StartSpool() override;
    bool HasObjectTransfer() const override;
    void SPOOL_OBJECT(const QByteArray &body, const QByteArray &name, qint64 kind, qint64 id,
        const QString &caption) override;

    // Installs the one instance as the model's sender.
    static void Install();
};
