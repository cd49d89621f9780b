#pragma once
#include <QByteArray>
#include <QtGlobal>

// What the floors above the MIDI layer do with what arrives. The MIDI layer collects, checks and
// hands on to the two listeners it declares here; the shell installs them once at start-up
// (StartUP_Module::InstallCoreHandlers) with ViewRegistry, and a call finds them with
// ViewRegistry::Require.
namespace MidiListeners {

// Complete SysEx messages from the instrument: the receive dispatcher (protocol).
class SysexReceiver
{
public:
    virtual ~SysexReceiver() = default;
    virtual void Receive(const QByteArray &message) = 0;
};

// What short messages, the thru inputs and the MIDI timers ask of the editor.
class EditorListener
{
public:
    virtual ~EditorListener() = default;
    // True while program changes belong to the instrument alone (General MIDI mode).
    virtual bool ProgramChangesIgnored() = 0;
    // A program change on the current channel in program mode: bring that program into the channel.
    virtual void SelectProgram(int channel, qint64 program) = 0;
    // True when the virtual piano shows the notes of this channel.
    virtual bool PianoListensTo(int channel) = 0;
    // A drawbar controller on the current channel while the organ page is open: the organ
    // parameter it moves and the controller value.
    virtual void OrganDrawbar(int parameter, int value) = 0;
    // A controller that a thru input passed on to the instrument.
    virtual void ThruController(int controller) = 0;
    // The speech timer fired: speak the queued text.
    virtual void Speak() = 0;
    // The port search found the instrument's interface and opened it.
    virtual void InterfaceFound() = 0;
};

}  // namespace MidiListeners
