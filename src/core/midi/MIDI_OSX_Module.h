#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "MIDIInPortInClass.h"
#include "MIDIInPortKbdClass.h"
#include "MIDIInVirtual.h"
#include "MidiBackend.h"

// The editor's MIDI ports on the installed MidiBackend: the instrument output, the instrument input,
// the master-keyboard input and the two virtual ports other programs see; the port listings; the
// start-up and shut-down of the MIDI layer.
namespace MIDI_OSX_Module {

inline const QString VirtualOutputName = QStringLiteral("Halvorne Vyx Tev Virtual-Output Port");
inline const QString VirtualInputName = QStringLiteral("Halvorne Vyx Tev Virtual-Input Port");

// The ports of the last listing, by name; element i is port i.
inline QStringList realDestinations;
inline QStringList realSources;
// The chosen ports' names; empty when none is connected.
inline QString currentDest;
inline QString currentSource;
inline QString currentSourceKBD;

inline std::unique_ptr<MidiBackend::Output> outport;      // open on currentDest; null: nothing goes out
inline std::unique_ptr<MIDIInPortInClass> MIDIOSXPortIN;  // the instrument input
inline std::unique_ptr<MIDIInPortKbdClass> MIDIOSXPortKbd;
inline std::unique_ptr<MidiBackend::Output> CSourceVI;  // the virtual source: echoes go here
inline std::unique_ptr<MIDIInVirtual> outportVIR;       // the virtual destination

// Start-up: reads the settings file, then Open_Ports().
void Initialize_MIDI_OSX();
// The start-up after the settings file: installs the real backend when none is installed, makes the
// ports anew, lists the endpoints and connects the saved ports found by name.
void Open_Ports();
// Lists the destinations, then the sources.
void GetDeviceNamesOSX();
void MSBSetupDestinations();
void MSBSetupSources();

// Make port MIDI_OUT_NUMBER / MIDI_IN_NUMBER / MIDI_KBD_NUMBER of the last listing current.
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();

// Closes the ports of chosen endpoints that the last listing no longer holds (a device unplugged).
// True when one was closed.
bool Close_Vanished_Ports();
// Close_Vanished_Ports(), and when a port went away the editor counts as not connected again.
void Watch_Ports();

// Shut-down: writes the settings file, closes every port.
void KillMIDI_OSX();

void MSBMIDIActionOutSYX(bool echo, const QByteArray &message);
void MSBMIDIActionOutCC(bool echo, int status, int data1, int data2);
void CreateVSource();
void CreateVDest();
void MIDI_VOUT_OSX_DEACTIVATE();

}  // namespace MIDI_OSX_Module
