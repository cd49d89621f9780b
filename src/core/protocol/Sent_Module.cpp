#include "Sent_Module.h"

#include <QList>
#include <QTimer>
#include <optional>
#include <set>

#include "BlockKeepers.h"
#include "ClockWin.h"
#include "FIFOClass.h"
#include "MessageSender.h"
#include "ObjectModule.h"
#include "Opcode_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Refusals.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace Sent_Module {

namespace {

enum Type { Program = 2, Master = 4, Algorithm = 5, Setup = 11, FXChain = 13 };
constexpr int kBoxSegment = 16;
constexpr int kAwaitedLimit = 64;  // an instrument that never answers must not grow the list for ever

QList<QByteArray> awaited;
std::set<qint64> deferredChannels;

QByteArray sendOnly(qint64 type, qint64 where, qint64 sub, qint64 idx, const QByteArray &payload, qint64 op)
{
    const QByteArray message = Model_Module::Dump_Print(0, type, where, sub, idx, payload, op);
    MessageSender::Send(message);
    return message;
}

void send(qint64 type, qint64 where, qint64 sub, qint64 idx, const QByteArray &payload, qint64 op)
{
    Awaiting_Reply(sendOnly(type, where, sub, idx, payload, op));
}

FIFOClass *fifo() { return Vyx_MIDI_Declarations_Module::FIFO.get(); }

// Sends a setup or master FX block (the payload given, or the buffer's own packing when none is);
// false, with nothing sent, when there is none.
bool sendFXBlock(qint64 type, const QByteArray &data, const char *what, qint64 op)
{
    if (data.isEmpty()) {
        Diagnostics::log(QStringLiteral("%1 FX not sent: no buffer to pack it from").arg(QLatin1String(what)));
        return false;
    }
    send(type, 0, 1, 0, data, op);
    return true;
}

VyxProgClass *programBuffer(qint64 channel, const char *what)
{
    if (channel < 0 || channel > 15 || !Program_Banks_Module::VyxEDIT[size_t(channel)]) {
        Diagnostics::log(QStringLiteral("%1 for channel %2 not sent: no edit buffer").arg(QLatin1String(what)).arg(channel));
        return nullptr;
    }
    return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
}

bool layerInRange(qint64 layer, const char *what)
{
    if (layer >= 0 && layer < VyxProgClass::kLayerSlots)
        return true;
    Diagnostics::log(QStringLiteral("%1 of layer %2 not sent: no such layer").arg(QLatin1String(what)).arg(layer));
    return false;
}

FXChainClass *chainBuffer(qint64 chain)
{
    if (chain < 0 || chain >= Declaration_Module::kChainBuffers || !Declaration_Module::VyxChain[size_t(chain)]) {
        Diagnostics::log(QStringLiteral("FX chain context %1 has no edit buffer: not sent").arg(chain));
        return nullptr;
    }
    return Declaration_Module::VyxChain[size_t(chain)];
}

bool boxInRange(qint64 box)
{
    if (box >= 0 && box < FXChainClass::kBoxes)
        return true;
    Diagnostics::log(QStringLiteral("FX box %1 not sent: no such box").arg(box));
    return false;
}

}  // namespace

void Send_Edit_Alg(qint64 channel, qint64 layer, const QByteArray &payload, qint64 op, bool echo)
{
    VyxProgClass *b = programBuffer(channel, "algorithm");
    if (!b || !layerInRange(layer, "algorithm"))
        return;
    const QByteArray data = payload.isEmpty() ? b->LAY_X[size_t(layer)].MakeAlg() : payload;
    b->SetAlgData(int(layer), data);
    send(Algorithm, channel, 1, layer, b->Alg_Data[size_t(layer)], op);
    if (echo && fifo())
        fifo()->Receive_Edit_Alg(channel, layer, data);
}

void Send_Edit_Layer(qint64 channel, qint64 layer, const QByteArray &bytes, qint64 op)
{
    VyxProgClass *b = programBuffer(channel, "layer");
    if (!b || !layerInRange(layer, "layer"))
        return;
    const int n = int(layer);
    const QByteArray image = bytes.isEmpty() ? b->LAY_X[size_t(n)].Collect_Layer(n) : bytes;
    b->Set_Layer(n, image);
    b->Set_Summary(int(channel), n);
    const QByteArray payload = b->PackLayer(n);
    if (payload.isEmpty()) {
        // A message without its data and closing F7 would not be a message at all.
        Diagnostics::log(QStringLiteral("layer %1 of channel %2 has no data: not sent").arg(n).arg(channel));
        return;
    }
    const QByteArray message = sendOnly(Program, channel, 1, layer, payload, op);
    // The echo goes straight to the dispatcher, as a reply would, without passing the input's
    // SysEx collector: a message arriving from the instrument meanwhile stays whole. It is the
    // layer sent, no answer; an answer to a request before it holds the layer all the same.
    const BlockKeepers::OwnBlock own(Program, int(channel), 1, n, payload);
    if (fifo())
        fifo()->Receive(MIDI_Module::SysexSend);
    // Only now: the echo itself is no reply of the instrument's.
    Awaiting_Reply(message);
}

void Send_Edit_ProgCom(qint64 channel, const QByteArray &payload, qint64 op, bool echo)
{
    VyxProgClass *b = programBuffer(channel, "program common");
    if (!b)
        return;
    QByteArray data = payload;
    if (data.isEmpty()) {
        b->CollectCommon();
        data = b->PackCommon();
    }
    send(Program, channel, 0, 0, data, op);
    if (echo && fifo())
        fifo()->Receive_Edit_Prog_Comm(channel, data);
}

void Send_Edit_Prog_Info(qint64 channel, const QByteArray &block, qint64 op, bool)
{
    if (!block.isEmpty())
        send(Program, channel, 4, 0, block, op);
}

void Send_Edit_Prog_VPS(qint64 channel, const QByteArray &block, qint64 op, bool)
{
    if (!block.isEmpty())
        send(Program, channel, 5, 0, block, op);
}

void Send_Edit_SetupFX(const QByteArray &payload, qint64 op, bool echo)
{
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    // The block the editor holds is another setup's (the instrument has taken one since): sent
    // whole it would write that setup's effects into this one. A paste is told; the EQ sender's
    // block has nothing left in it (what waited went before the setup was left).
    if (setup && setup->FXOfAnotherSetup()) {
        Diagnostics::log(QStringLiteral("setup FX not sent: the block held is another setup's"));
        if (!payload.isEmpty())
            Refusals::Tell(QStringLiteral(
                "The setup's effects have not arrived from the instrument yet: the change was not made."));
        return;
    }
    const QByteArray data = payload.isEmpty() && setup ? setup->PackFX() : payload;
    if (!sendFXBlock(Setup, data, "setup", op))
        return;
    // Whatever the block holds, a paste or a reset of its EQ, the setup's own values, it went whole.
    const BlockKeepers::OwnBlock own(Setup, 0, 1, 0, data);
    if (echo && fifo())
        fifo()->Receive_Edit_Setup_FX(data);
}

void Send_Edit_MasterFX(const QByteArray &payload, qint64 op, bool echo)
{
    MasterClass *master = Vyx_Program_Setup_Module::VyxMASTER();
    const QByteArray data = payload.isEmpty() && master ? master->PackFX() : payload;
    if (!sendFXBlock(Master, data, "master", op))
        return;
    const BlockKeepers::OwnBlock own(Master, 0, 1, 0, data);
    if (echo && fifo())
        fifo()->Receive_Edit_Master_FX(data);
}

void Send_Edit_FXBase(qint64 chain, const QByteArray &payload, qint64 op, bool echo)
{
    if (payload.isEmpty())
        return;
    FXChainClass *c = chainBuffer(chain);
    if (!c)
        return;
    ObjectModule::Cur_Chain = chain;
    {
        const EditsInFlight::Echo taken(c->BaseEdits);
        c->SetChain(payload, int(chain));
    }
    send(FXChain, 0, 0, chain, c->Chain, op);
    const BlockKeepers::OwnBlock own(FXChain, 0, 0, int(chain), c->Chain);
    if (echo && fifo())
        fifo()->Receive_Edit_FX_Chain(payload, chain);
}

void Send_Edit_FXChainBox(qint64 chain, qint64 box, const QByteArray &payload, qint64 op, bool echo)
{
    if (payload.isEmpty() || !boxInRange(box))
        return;
    FXChainClass *c = chainBuffer(chain);
    if (!c)
        return;
    ObjectModule::Cur_Chain = chain;
    {
        const EditsInFlight::Echo taken(c->BoxEdits[size_t(box)]);
        c->SetChainBox(payload, int(box));
    }
    send(FXChain, 0, kBoxSegment + box, chain, c->ChainBox[size_t(box)], op);
    const BlockKeepers::OwnBlock own(
        FXChain, 0, int(kBoxSegment + box), int(chain), c->ChainBox[size_t(box)]);
    if (echo && fifo())
        fifo()->Receive_Edit_FX_ChainBox(payload, box);
}

void Send_Edit_FXBase_JS(qint64, const QByteArray &payload, qint64 op)
{
    if (!payload.isEmpty())
        send(FXChain, 0, 0, ObjectModule::Cur_Chain, payload, op);
}

void Send_Edit_FXChainBox_JS(qint64 chain, qint64 box, const QByteArray &payload, qint64 op)
{
    if (payload.isEmpty() || !boxInRange(box))
        return;
    ObjectModule::Cur_Chain = chain;
    send(FXChain, 0, kBoxSegment + box, chain, payload, op);
}

// --- Deferred program common

void Send_Edit_ProgCom_Later(qint64 channel)
{
    deferredChannels.insert(channel);
    // The hidden timer window's program-common timer sends them; a burst of edits restarts it.
    ClockWin().PrgCOMM_snd().start();
}

void Send_Deferred_ProgCom()
{
    ClockWin().PrgCOMM_snd().stop();
    const std::set<qint64> channels = std::exchange(deferredChannels, {});
    for (qint64 channel : channels)
        Send_Edit_ProgCom(channel, {}, 1, false);
}

bool Deferred_ProgCom_Pending() { return !deferredChannels.empty(); }

// --- Replies to direct sends

void Awaiting_Reply(const QByteArray &message)
{
    if (awaited.size() >= kAwaitedLimit)
        awaited.removeFirst();
    awaited.append(message);
}

bool Take_Reply(const QByteArray &reply)
{
    for (qsizetype i = 0; i < awaited.size(); ++i)
        // Edit buffers of different channels differ only in the location byte.
        if (Opcode_Module::Answers(reply, awaited[i]) &&
            (awaited[i].size() < 12 || (reply.size() > 7 && reply[7] == awaited[i][7]))) {
            awaited.removeAt(i);
            return true;
        }
    return false;
}

qsizetype Awaited_Replies() { return awaited.size(); }

void Forget_Replies()
{
    awaited.clear();
    deferredChannels.clear();
    ClockWin().PrgCOMM_snd().stop();
}

}  // namespace Sent_Module
