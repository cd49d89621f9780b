#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <functional>

// What the floors above the MIDI layer do with what arrives. The MIDI layer collects, checks and
// hands on; the receive dispatcher, the pianos, the organ page and speech install themselves here
// at start-up (StartUP_Module::InstallCoreHandlers). A listener that is not installed skips its
// step with a line in the log (CallHandler).
namespace MidiListeners {

// A complete SysEx message from the instrument: the receive dispatcher.
inline std::function<void(const QByteArray &message)> Sysex;
// True while program changes belong to the instrument alone (General MIDI mode).
inline std::function<bool()> ProgramChangesIgnored;
// A program change on the current channel in program mode: bring that program into the channel.
inline std::function<void(int channel, qint64 program)> SelectProgram;
// True when the virtual piano shows the notes of this channel.
inline std::function<bool(int channel)> PianoListensTo;
// A drawbar controller on the current channel while the organ page is open: the organ parameter
// it moves and the controller value.
inline std::function<void(int parameter, int value)> OrganDrawbar;
// A controller that a thru input passed on to the instrument.
inline std::function<void(int controller)> ThruController;
// The speech timer fired: speak the queued text.
inline std::function<void()> Speak;
// The port search found the instrument's interface and opened it.
inline std::function<void()> InterfaceFound;

// Removes every listener (tests).
void Clear();

}  // namespace MidiListeners
