#pragma once
#include <QByteArray>
#include <QtGlobal>

// Edit-buffer sends: one whole block (an algorithm, a layer, the program common block, info pages,
// the virtual parameter table, the setup or master FX block, an FX chain base or box) written into
// one of the instrument's edit buffers in a single message, at once and outside the send queue.
// Most keep the editor's own buffer in step: data given are stored before they go out, empty data
// are packed from the buffer, and with echo the receive side takes the data as if the instrument
// had sent them back.
namespace Sent_Module {

void Send_Edit_Alg(qint64 channel, qint64 layer, const QByteArray &payload, qint64 op, bool echo);
// Takes the layer's raw image (empty: the buffer's own), stores it and sends the buffer's packing of
// it; the message always comes back through the receive dispatcher.
void Send_Edit_Layer(qint64 channel, qint64 layer, const QByteArray &bytes, qint64 op);
void Send_Edit_ProgCom(qint64 channel, const QByteArray &payload, qint64 op, bool echo);
// Info pages and virtual parameter table: the block as given; an empty block sends nothing.
void Send_Edit_Prog_Info(qint64 channel, const QByteArray &block, qint64 op, bool flag = false);
void Send_Edit_Prog_VPS(qint64 channel, const QByteArray &block, qint64 op, bool flag = false);
void Send_Edit_SetupFX(const QByteArray &payload, qint64 op, bool echo);
void Send_Edit_MasterFX(const QByteArray &payload, qint64 op, bool echo);
// FX chains by chain context; empty data send nothing and leave the current chain.
void Send_Edit_FXBase(qint64 chain, const QByteArray &payload, qint64 op, bool echo);
void Send_Edit_FXChainBox(qint64 chain, qint64 box, const QByteArray &payload, qint64 op, bool echo);
// Bare sends of the chain editor's exchange and paste; the base goes to the current chain.
void Send_Edit_FXBase_JS(qint64 chain, const QByteArray &payload, qint64 op);
void Send_Edit_FXChainBox_JS(qint64 chain, qint64 box, const QByteArray &payload, qint64 op);

// A program-common edit that has no parameter message goes out inside the whole common block,
// 300 ms later; edits of several channels meanwhile each send their own channel's block once.
inline constexpr int kDeferredCommon_ms = 300;
void Send_Edit_ProgCom_Later(qint64 channel);
// Sends the deferred blocks now (the timer's action).
void Send_Deferred_ProgCom();
bool Deferred_ProgCom_Pending();

// The messages sent at once, outside the send queue, whose acknowledgement is still to come. An
// acknowledgement or error reply that answers one of them is taken here (true), so it never
// releases a message of a running send queue.
void Awaiting_Reply(const QByteArray &message);
bool Take_Reply(const QByteArray &reply);
qsizetype Awaited_Replies();
void Forget_Replies();

}  // namespace Sent_Module
