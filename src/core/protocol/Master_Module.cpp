/*
 * Builds and sends the messages that change the instrument's state, and keeps the editor's own
 * record of current program and setup in step. Two routes leave here: SysEx frames, which Command
 * builds and checks, and algorithm edits, which go out as parameter messages through NRPN_Module.
 * Most SysEx commands pass through the local send, which also notes the message as awaiting its
 * reply; the box insert arms a follow-up instead. Program and setup changes depend on their order
 * of steps, because edits and answers belong to whichever object was current when they were made.
 */
#include "Master_Module.h"

#include "BlockKeepers.h"
#include "DumpReq_Module.h"
#include "MessageSender.h"
#include "NRPN_Module.h"
#include "Opcode_Module.h"
#include "Sent_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"
#include "model/ObjSetupClass.h"
#include "model/Program_Banks_Module.h"
#include "model/Select_Prg_Program.h"
#include "model/VyxClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace Master_Module {

namespace {

// The command byte of the frame, fifth after F0 07 model device.
enum Commands {
    kChangeSetup = 0x11, kBoxEnter = 0x12, kBoxLeave = 0x13, kChangeProgram = 0x20, kBoxInsert = 0x23,
    kBoxDelete = 0x24, kBoxBypass = 0x25, kBoxUnbypass = 0x26, kProgramMode = 0x30, kSetupMode = 0x31,
    kGetChannel = 0x33, kChangeChannel = 0x40, kBoxChange = 0x48,
};
constexpr int kLastBox = 15;

// Algorithm-edit functions (the page of a domain 11 message).
enum AlgFunction { kInputs = 1, kOutputs = 3, kOutMode = 4, kConnection = 5, kEnter = 6, kSave = 7, kLeave = 8 };
constexpr int kAlgDomain = 11;

// Sends a command and keeps it as awaiting its reply; returns the message (empty when not sent).
QByteArray send(int command, std::initializer_list<qint64> arguments)
{
    // Command has already logged a refused argument, so an empty message is passed back without
    // sending or waiting for a reply.
    const QByteArray m = Command(command, arguments);
    if (m.isEmpty())
        return m;
    MessageSender::Send(m);
    Sent_Module::Awaiting_Reply(m);
    return m;
}

// Read at each call, so a box command addresses the channel that is current when it is sent.
qint64 channel() { return Declaration_Module::CUR_CHANNEL; }

// The setup edit buffer and the windows showing it take the stored setup of the id.
void bringStoredSetup(qint64 id)
{
    if (!Vyx_Program_Setup_Module::VyxOBJ())
        return;
    // Checked before the store is indexed; an id outside it leaves the edit buffer as it was.
    if (id < 0 || id >= VyxClass::kStoreEntries) {
        Diagnostics::log(QStringLiteral("setup %1 is outside the store").arg(id));
        return;
    }
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(int(id)).Bring_Setup_Obj(id);
}

// The one place that fixes domain and segment; function goes in as the page, ins as the instance.
NRPN_Module::Message algorithmStep(qint64 ch, qint64 layer, qint64 ins, qint64 function, qint64 value)
{
    return NRPN_Module::AnyMessage(ch, kAlgDomain, layer, 0, ins, function, value);
}

// A button's new state is the direction of a count's step; any other state is no step.
std::optional<qint64> countStep(qint64 direction)
{
    // 1 gives a step of +1 and 0 a step of -1; a state such as 2 gives none, so nothing is sent.
    if (direction == 0 || direction == 1)
        return direction == 1 ? 1 : -1;
    return std::nullopt;
}

void sendStep(const std::optional<NRPN_Module::Message> &m)
{
    if (m)
        NRPN_Module::Send(*m);
}

}  // namespace

QByteArray Command(int command, std::initializer_list<qint64> arguments)
{
    QByteArray m;
    for (qint64 b : {qint64(0xF0), qint64(0x07), Model_Module::Model_ID, Model_Module::Device_ID, qint64(command)})
        m.append(char(b));
    for (qint64 a : arguments) {
        // Bytes above 127 are status bytes in MIDI, and one inside a SysEx frame would end it
        // early. A single bad argument therefore discards the whole message: 200 gives an empty
        // array, not a shortened frame.
        if (a < 0 || a > 127) {
            Diagnostics::log(QStringLiteral("command %1 not sent: argument %2 is not a data byte")
                                 .arg(command, 2, 16, QLatin1Char('0'))
                                 .arg(a));
            return {};
        }
        m.append(char(a));
    }
    m.append(char(0xF7));
    return m;
}

void COM_Mode(qint64 mode)
{
    if (mode == 0)
        send(kProgramMode, {});
    else if (mode == 1)
        send(kSetupMode, {});
}

void COM_ChangeProgram(qint64 ch, qint64 id)
{
    // Must come before the next step, which uses the channel as an index into CUR_Prg.
    if (ch < 0 || ch > 15) {
        Diagnostics::log(QStringLiteral("program change for channel %1 not sent").arg(ch));
        return;
    }
    Declaration_Module::CUR_Prg[size_t(ch)] = int(id);
    send(kChangeProgram, {ch, DumpReq_Module::GET_BANK_N(id), DumpReq_Module::GET_PROG_N(id)});
    // Answers to the requests before it are the program's before.
    if (MIDI_Module::HasOutput())
        BlockKeepers::ProgramChosen(int(ch));
    // Another channel's program change is recorded and sent, but the editor stays on the program
    // it is showing.
    if (ch == Declaration_Module::CUR_CHANNEL)
        Vyx_Program_Setup_Module::Select_Prg_Program(ch, id);
}

void COM_ChangeSetup(qint64 id)
{
    // EQ and compressor edits waiting for their block to leave are the setup's the instrument
    // has: they go before it is left, not into the setup taken.
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    // All conditions must hold: an output to send to, a setup buffer, edits waiting, and effects
    // that belong to the setup being left. Effects marked as another setup's are not sent. This
    // has to precede the change of CUR_SetNo and the command below.
    if (MIDI_Module::HasOutput() && setup && setup->FXEdits().Waiting() && !setup->FXOfAnotherSetup())
        Sent_Module::Send_Edit_SetupFX({}, 1, true);
    Declaration_Module::CUR_SetNo = int(id);
    send(kChangeSetup, {DumpReq_Module::GET_BANK_N(id), DumpReq_Module::GET_PROG_N(id)});
    // The effects the editor holds are the setup's that was there before; off line the stored
    // setup brought in below replaces them.
    if (MIDI_Module::HasOutput() && Program_Banks_Module::VyxSET)
        Program_Banks_Module::VyxSET->FXSetupChanged();
    // This tests the OFF_LINE flag, not the MIDI output tested above; on line the stored setup is
    // not copied in here.
    if (Model_Module::OFF_LINE)
        bringStoredSetup(id);
}

void ChangeSetup_OffLine(qint64 id)
{
    Declaration_Module::CUR_SetNo = int(id);
    bringStoredSetup(id);
}

void COM_ChangeChannel(qint64 ch) { send(kChangeChannel, {ch}); }
void COM_GetChannel() { send(kGetChannel, {}); }

void COM_FXBOXenter(qint64 chain) { send(kBoxEnter, {channel(), chain}); }
void COM_FXBOXleave(qint64 chain) { send(kBoxLeave, {channel(), chain}); }

void COM_FXBOXInsert(qint64 chain, qint64 position)
{
    // Only the upper limit is tested here; a negative position is refused by Command, which
    // returns an empty message.
    if (position > kLastBox)
        return;
    const QByteArray m = Command(kBoxInsert, {channel(), chain, position});
    if (m.isEmpty())
        return;
    // The chain and position are stored and the follow-up armed before the message leaves, so that
    // they are in place when the acknowledgement arrives. A refused message returns earlier and
    // leaves the previous values alone.
    Opcode_Module::ACK_LayerPlus = chain;
    Opcode_Module::ACK_BoxPos = position;
    Opcode_Module::Arm(1301, m);
    MessageSender::Send(m);
}

void COM_FXBOXdelete(qint64 chain, qint64 position) { send(kBoxDelete, {channel(), chain, position}); }
void COM_FXBOXbypass(qint64 chain, qint64 position) { send(kBoxBypass, {channel(), chain, position}); }
void COM_FXBOXunbypass(qint64 chain, qint64 position) { send(kBoxUnbypass, {channel(), chain, position}); }

void COM_FXBOXChange(qint64 chain, qint64 position, qint64 presetId)
{
    // The preset number is split into two 7-bit data bytes: 300 gives 2 and 44. From 16384 on the
    // high part reaches 128 and Command refuses the message.
    const qint64 high = presetId / 128;
    send(kBoxChange, {channel(), chain, position, high, presetId - high * 128});
}

NRPN_Module::Message ALGEnterMessage(qint64 ch, qint64 layer)
{
    return algorithmStep(ch, layer, 0, kEnter, 0);
}
NRPN_Module::Message ALGLeaveMessage(qint64 ch, qint64 layer)
{
    return algorithmStep(ch, layer, 0, kLeave, 0);
}

NRPN_Module::Message ALGSaveMessage(qint64 ch, qint64 layer, qint64 algorithmId)
{
    // The target algorithm's ID travels as the message value; the instance stays 0, as for the
    // other steps that concern the whole layer.
    return algorithmStep(ch, layer, 0, kSave, algorithmId);
}

std::optional<NRPN_Module::Message> InputCountMessage(qint64 ch, qint64 layer, qint64 block, qint64 direction)
{
    if (const std::optional<qint64> step = countStep(direction))
        return algorithmStep(ch, layer, block + 1, kInputs, *step);
    return std::nullopt;
}

std::optional<NRPN_Module::Message> OutputCountMessage(
    qint64 ch, qint64 layer, qint64 block, qint64 direction)
{
    if (const std::optional<qint64> step = countStep(direction))
        return algorithmStep(ch, layer, block + 1, kOutputs, *step);
    return std::nullopt;
}

NRPN_Module::Message ConnectionMessage(qint64 ch, qint64 layer, qint64 connection, qint64 step)
{
    // Connections are shifted by one in the same way, so 0-9 become instances 1-10. The step is
    // passed on as given, without the button-state mapping the counts use.
    return algorithmStep(ch, layer, connection + 1, kConnection, step);
}

NRPN_Module::Message OutModeMessage(qint64 ch, qint64 layer, qint64 mode)
{
    return algorithmStep(ch, layer, 0, kOutMode, mode);
}

void COM_ALGEnter(qint64 ch, qint64 layer)
{
    NRPN_Module::Send(ALGEnterMessage(ch, layer));
}
void COM_ALGLeave(qint64 ch, qint64 layer)
{
    NRPN_Module::Send(ALGLeaveMessage(ch, layer));
}
void COM_ALGSave(qint64 ch, qint64 layer, qint64 algorithmId)
{
    NRPN_Module::Send(ALGSaveMessage(ch, layer, algorithmId));
}
void AL_Input_no(qint64 ch, qint64 layer, qint64 block, qint64 direction)
{
    // An unusable button state arrives as an empty optional, and sendStep then sends nothing.
    sendStep(InputCountMessage(ch, layer, block, direction));
}
void AL_Output_no(qint64 ch, qint64 layer, qint64 block, qint64 direction)
{
    sendStep(OutputCountMessage(ch, layer, block, direction));
}
void AL_Connect_no(qint64 ch, qint64 layer, qint64 connection, qint64 step)
{
    NRPN_Module::Send(ConnectionMessage(ch, layer, connection, step));
}
void AL_Out_Mode(qint64 ch, qint64 layer, qint64 mode)
{
    NRPN_Module::Send(OutModeMessage(ch, layer, mode));
}

}  // namespace Master_Module
