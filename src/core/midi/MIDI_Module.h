#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>

// Every message the editor sends to the instrument leaves through this module. It also keeps the
// port choices and the forwarding options of the MIDI settings file.
namespace MIDI_Module {

// --- Port-selection state, shared with the MIDI settings window and the settings file.
inline constexpr int MaxPorts = 64;  // the name tables hold at most this many ports per direction
inline int MIDIPORT_IN_COUNT = 0;    // sources found by the last listing
inline int MIDIPORT_OUT_COUNT = 0;   // destinations found by the last listing
// Port i (from 0) of the last listing has its name at position i + 1; position 0 is not used.
inline std::array<QString, MaxPorts + 1> MIDIPORT_IN_NAME;
inline std::array<QString, MaxPorts + 1> MIDIPORT_OUT_NAME;
inline qint64 MIDI_IN_NUMBER = 0;  // chosen instrument input, row of the source list; negative: none
inline qint64 MIDI_OUT_NUMBER = 0;  // chosen instrument output, row of the destination list
inline qint64 MIDI_KBD_NUMBER = 0;  // chosen master-keyboard input, row of the source list
// The chosen ports' names: what the settings file keeps and the next start looks for.
inline QString MIDI_IN_STRING;
inline QString MIDI_OUT_STRING;
inline QString MIDI_KBD_STRING;

// --- Options of the settings file, in its line order (lines 7-24). The file also holds lines 8,
// 17-21, 23 and 24, which steer nothing: the settings code alone keeps them, to write them back as
// they were read.
inline bool MI_ClockOn = false;   // Windows instrument input passes system messages
inline bool VF_SysexOn = false;   // virtual input passes SysEx; sent SysEx is echoed to the virtual output
inline bool VF_CCOn = false;      // virtual input passes controllers
inline bool VF_ClockOn = false;   // virtual input passes system messages
inline bool VF_NoteOn = false;    // virtual input passes notes
inline bool VF_PRGOn = false;     // virtual input passes program changes
inline bool VFO_CCOn = false;     // sent controllers and program changes are echoed to the virtual output
inline bool VFO_ClockOn = false;  // sent system messages are echoed to the virtual output
inline bool VFO_NoteOn = false;   // sent notes are echoed to the virtual output
inline bool MC_SysexOn = false;   // master keyboard passes SysEx
// Every option of the settings file off, the kept lines included, as before any file is read.
void ResetOptions();

// The universal identity request, to all devices.
inline const QByteArray IdentityRequest = QByteArray::fromHex("F07E7F0601F7");

// The last message given to Send_sysex (kept also when nothing could be sent): resent once when
// a reply arrives with the wrong size, and echoed by some senders.
inline QByteArray SysexSend;
// How many messages have been given to Send_sysex: tells a later sending of the same bytes from
// the one SysexSend holds.
inline quint64 SysexSends = 0;
// How many messages the editor has given the instrument's output, SysEx and short ones: a place in
// the order they left, which the reads and edits of the edit buffers are kept by.
inline quint64 MessagesSent = 0;

// Sends one complete SysEx message. echo permits a copy on the editor's virtual output. A message
// with a byte of 80h or more between its F0 and F7 is logged and not sent.
void Send_sysex(bool echo, const QByteArray &message);
// False when an F0 ... F7 message carries a byte of 80h or more between them.
bool SysExBodyIsClean(const QByteArray &message);
// Sends one short message: status and the data bytes its status calls for. What the editor sends
// is not taken as received: a window that shows a value the editor changed hears it from Notify.
void Send_CC(bool echo, int status, int data1, int data2);
// Shows the not-connected state, clears the connected flag, sends the identity request.
void POLL();
// All notes off on the 16 channels.
void Set_Silence();
// The messages of Set_Silence, in their order: controller 123 with value 0 on channels 1 to 16.
QList<QByteArray> SilenceMessages();
void Set_OnOffLine(bool connected);

// Whether an output to the instrument is open. Without one the editor is off line: nothing it
// sends arrives, so nothing may wait for an answer either.
bool HasOutput();
// How many times an output to the instrument has been opened. What the instrument at the far end
// holds from earlier messages (the parameter address) is known only for the output opened last.
inline quint64 OutputOpenings = 0;
// What the user is told when an action needs the instrument and none is connected.
QString NoInstrumentText();

// The three bytes status, data 1, data 2, each as its low 8 bits.
inline QByteArray ShortBlock(int status, int data1, int data2)
{
    QByteArray block(3, '\0');
    block[0] = char(status);
    block[1] = char(data1);
    block[2] = char(data2);
    return block;
}
// Number of bytes of the short message with this status (1 to 3).
int ShortMessageLength(int status);

// Reads ("R") or writes ("W") the MIDI settings file "hvyxmed.ini" in the preferences folder.
void ReadWriteMIDI(const QString &mode);
// The leading decimal number of a settings line, 0 when there is none ("2.9" gives 2), in 64
// bits (more digits than those hold give the largest number).
qint64 LeadingLongNumber(const QString &line);
// The same, held to what an int holds.
int LeadingNumber(const QString &line);

}  // namespace MIDI_Module
