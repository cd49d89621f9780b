#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <optional>

#include "NRPN_Module.h"

// Commands that change the instrument's state without moving object data: mode, program, setup
// and channel changes, the FX box commands, the algorithm-edit steps and the deletes. Each sends
// one complete message at once, outside the send queue.
namespace Master_Module {

// The command frame F0 07 model device command arguments... F7; empty when an argument does not
// fit a data byte (such a message would break the SysEx framing), and then nothing is sent.
QByteArray Command(int command, std::initializer_list<qint64> arguments);

// Tells the instrument its mode: 0 program, 1 setup; any other value sends nothing.
void COM_Mode(qint64 mode);
// Makes id the program of a channel (and, on the current channel, the editor's current program).
void COM_ChangeProgram(qint64 channel, qint64 id);
// Makes id the current setup and copies the stored setup into the setup edit buffer.
void COM_ChangeSetup(qint64 id);
// The setup change as the editor alone makes it, with no instrument to tell: id becomes the current
// setup and the stored setup fills the setup edit buffer; nothing is sent.
void ChangeSetup_OffLine(qint64 id);
void COM_ChangeChannel(qint64 channel);
// Asks the instrument for its current MIDI channel.
void COM_GetChannel();

// FX box commands on a chain context of the current channel; positions 0-15.
void COM_FXBOXenter(qint64 chain);
void COM_FXBOXleave(qint64 chain);
// Inserts a box; once acknowledged, the chain is asked for again. A position above 15 is refused.
void COM_FXBOXInsert(qint64 chain, qint64 position);
void COM_FXBOXdelete(qint64 chain, qint64 position);
void COM_FXBOXbypass(qint64 chain, qint64 position);
void COM_FXBOXunbypass(qint64 chain, qint64 position);
void COM_FXBOXChange(qint64 chain, qint64 position, qint64 presetId);

// Algorithm editing of a layer on the instrument (parameter messages of domain 11, segment 0; the
// instance and page name the step). The messages as values first: a count's step is none for a
// button state other than 0 or 1.
NRPN_Module::Message ALGEnterMessage(qint64 channel, qint64 layer);
NRPN_Module::Message ALGLeaveMessage(qint64 channel, qint64 layer);
NRPN_Module::Message ALGSaveMessage(qint64 channel, qint64 layer, qint64 algorithmId);
std::optional<NRPN_Module::Message> InputCountMessage(
    qint64 channel, qint64 layer, qint64 block, qint64 direction);
std::optional<NRPN_Module::Message> OutputCountMessage(
    qint64 channel, qint64 layer, qint64 block, qint64 direction);
NRPN_Module::Message ConnectionMessage(qint64 channel, qint64 layer, qint64 connection, qint64 step);
NRPN_Module::Message OutModeMessage(qint64 channel, qint64 layer, qint64 mode);

// The senders: each builds its message, then sends it.
void COM_ALGEnter(qint64 channel, qint64 layer);
void COM_ALGLeave(qint64 channel, qint64 layer);
void COM_ALGSave(qint64 channel, qint64 layer, qint64 algorithmId);
// One step of a block's input or output count: direction 1 one more, 0 one fewer.
void AL_Input_no(qint64 channel, qint64 layer, qint64 block, qint64 direction);
void AL_Output_no(qint64 channel, qint64 layer, qint64 block, qint64 direction);
// One step (-1 or +1) of connection 0-9.
void AL_Connect_no(qint64 channel, qint64 layer, qint64 connection, qint64 step);
void AL_Out_Mode(qint64 channel, qint64 layer, qint64 mode);

// Deletes a stored object by its edit-protocol code (2 program, 5 algorithm, 8 song, 9 shift
// pattern, 10 velocity pattern, 11 setup, 13 FX chain, 14 intonation table, 16 key map, 17 sample)
// at once; programs, setups and FX chains are read back once the instrument acknowledges.
void COM_Delete(qint64 type, qint64 id);
// Deletes a stored object by its object kind code after asking the user.
void COM_Delete_OBJ(qint64 type, qint64 id);
// The question COM_Delete_OBJ asks.
QString DeleteQuestion(qint64 type, qint64 id);

}  // namespace Master_Module
