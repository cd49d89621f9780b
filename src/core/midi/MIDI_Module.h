#pragma once
#include <QByteArray>

// Every message the editor sends to the instrument leaves through this module.
namespace MIDI_Module {

// The last message given to Send_sysex (kept also when nothing could be sent): resent once when
// a reply arrives with the wrong size, and echoed by some senders.
inline QByteArray SysexSend;

// Indices of the instrument input, instrument output and master-keyboard input ports.
inline qint64 MIDI_IN_NUMBER = 0;
inline qint64 MIDI_OUT_NUMBER = 0;
inline qint64 MIDI_KBD_NUMBER = 0;

// Sends one complete SysEx message. echo permits a copy on the editor's virtual output.
void Send_sysex(bool echo, const QByteArray &message);
// Sends one short message: status and its data bytes.
void Send_CC(bool echo, int status, int data1, int data2);
// Shows the not-connected state, clears the connected flag, sends the identity request.
void POLL();
// All notes off on the 16 channels.
void Set_Silence();
void Set_OnOffLine(bool connected);

}  // namespace MIDI_Module
