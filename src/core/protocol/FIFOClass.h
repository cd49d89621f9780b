#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "SilenceWatch.h"

class ProgressView;

// The receive dispatcher: every complete incoming SysEx message is classified by Receive and
// handed to exactly one handler. The same object runs request sequences: one dump request at a
// time, each reply deciding what to ask next. One instance lives in
// Vyx_MIDI_Declarations_Module::FIFO; a window that starts a sequence replaces it by a fresh one.
//
// Every handler checks the length of what it reads and the ranges of the channel, layer, zone,
// box and ID it takes from a message; a message that fails is dropped with a diagnostics line.
class FIFOClass
{
public:
    FIFOClass();
    virtual ~FIFOClass() = default;

    // Record type of the running request sequence; 0 = none (codes: see StartRec).
    qint64 RecType = 0;
    // Stored-object replies go to ReceiveROM while true, to ReceiveROMCur otherwise.
    bool FON = false;
    // The running sequence belongs to a window whose close timer fires at its end.
    bool TIMR_ON = false;
    // Status line, progress bar and close timer of the window that started the sequence.
    ProgressView *STAT = nullptr;
    QString Typex;          // tag of a windowless layer request
    qint64 ChanX = 0;       // channel of a program request
    qint64 LrNo = 0;        // layer of a single-layer request
    qint64 ZoneNo = 0;      // zone of a single-zone request; box of the last stored box reply
    QByteArray Bouncer;     // the last master reply, kept for the master windows

    // Delay of the window's close timer when a sequence ends.
    static constexpr int kCloseDelay_ms = 100;

    // One complete message, F0 to F7.
    virtual void Receive(const QByteArray &msg);

    // Request sequences.
    virtual void StartRec(qint64 recType, qint64 second, qint64 third, ProgressView *window);
    virtual void RequestOne(qint64 recType, qint64 id);
    virtual void StartRecNil(const QString &tag, qint64 recType, qint64 channel, qint64 layer);
    virtual void CloseMe(qint64 = 0, qint64 = 0, qint64 = 0);
    virtual void TerminateREC(qint64 objectType);
    // A reply of the wrong size: reported, and the last request is asked for once more.
    virtual void SendAgain(qint64 id, qint64 type, qint64 sub, qint64 idx, qint64 op, qint64 received,
                           qint64 expected);
    // What SendAgain sends: the last message sent, unless there is none or it has been asked for
    // once more already (askedBefore); then nothing (empty).
    static QByteArray AskAgainMessage(const QByteArray &lastSent, const QByteArray &askedBefore);

    // Identity, acknowledgement and error replies.
    virtual void DeviceInq(const QByteArray &block);
    virtual void VyxERRORMESS(const QByteArray &msg);

    // Edit-buffer replies.
    virtual void ReceiveBUFR_Program(const QByteArray &block, qint64 channel, qint64 type, qint64 sub,
                                     qint64 idx, qint64 op);
    virtual void ReceiveBUFR_Setup(const QByteArray &block, qint64 where, qint64 type, qint64 sub,
                                   qint64 idx, qint64 op);
    virtual void ReceiveBUFR_Master(const QByteArray &block, qint64 sub);
    virtual void Receive_Edit_Alg(qint64 where, qint64 idx, const QByteArray &data);
    virtual void Receive_Edit_FX_Chain(const QByteArray &data, qint64 context);
    virtual void Receive_Edit_FX_ChainBox(const QByteArray &data, qint64 box);

    // Edit-buffer blocks: data is the message from byte 11 on, F7 included, for a received reply
    // and for the send queue's echo alike.
    virtual void Receive_Edit_Prog_Comm(qint64 channel, const QByteArray &data);
    virtual void Receive_Edit_Layer(qint64 channel, qint64 layer, const QByteArray &data);
    virtual void Receive_Edit_Qrn(qint64 channel, const QByteArray &data);
    virtual void Receive_Edit_Prog_INFO(qint64 channel, const QByteArray &data);
    virtual void Receive_Edit_Prog_VPT(qint64 channel, const QByteArray &data);
    virtual void Receive_Edit_Setup_Base(const QByteArray &data);
    virtual void Receive_Edit_Setup_FX(const QByteArray &data);
    virtual void Receive_Edit_Setup_Zone(qint64 zone, const QByteArray &data);
    virtual void Receive_Edit_Master_MIDI(const QByteArray &data);
    virtual void Receive_Edit_Master_FX(const QByteArray &data);
    virtual void Receive_Edit_Master_EDIT(const QByteArray &data);
    virtual void Receive_Edit_Master_VOLP(const QByteArray &data);
    virtual void Receive_Edit_LayerSumary(qint64 channel, const QByteArray &data);
    virtual void Receive_Edit_SetupSumary(const QByteArray &data);

    // Stored-object replies.
    virtual void ReceiveROMCur(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx, qint64 op);
    virtual void ReceiveROM(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx, qint64 op);
    virtual void ReceiveROM_ProgInfo(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx,
                                     qint64 op);
    virtual void ReceiveROM_Alg(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx, qint64 op);
    virtual QString Receive_ROM_Alg(qint64 id, const QByteArray &data, bool show);
    virtual void ReceiveROM_FXChain(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx,
                                    qint64 op);
    virtual void ReceiveROM_FXChainBox(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx,
                                       qint64 op);
    virtual void ReceiveROM_FXBox(const QByteArray &msg, qint64 id, qint64 type, qint64 sub, qint64 idx,
                                  qint64 op);
    virtual QString Receive_ROM_FX_Chain(qint64 id, const QByteArray &data, bool refresh);
    virtual QString Receive_ROM_FX_ChainBox(qint64 id, qint64 box, const QByteArray &data, bool refresh);
    virtual QString Receive_ROM_FX_Box(qint64 id, const QByteArray &data, bool show);
    virtual void Receive_ROM_FX_Chain_Cur(qint64 id, const QByteArray &data);
    virtual void Receive_ROM_FX_ChainBox_Cur(qint64 id, qint64 box, const QByteArray &data);
    virtual void Receive_Rom_LayerSumary(qint64 id, const QByteArray &data);
    virtual void Receive_ROM_SetupSumary(qint64 id, const QByteArray &data);
    virtual void Receive_ROM_Prog_Comm_Cur(qint64 id, const QByteArray &data);

    // A sequence shown in a window ends when the instrument stays silent for
    // SpoolClass::ReplyTimeout_ms: the window closes without its action and the user is told.
    void NoReply();
    bool isWatchingReplies() const { return replyWatch_.isActive(); }

protected:
    void closeWindow();

private:
    void watchReplies();
    SilenceWatch replyWatch_ { [this] { NoReply(); } };
    // The chain context the box reply being handled names (its request was counted on that
    // chain's keeper); none for a box handed in by the editor's own sends.
    std::optional<qint64> boxContext_;
};
