#pragma once
#include <memory>

#include "MidiBackend.h"
#include "MidiInputPort.h"

// The instrument input of the Windows port layer: short messages come one by one, long messages
// (SysEx) as buffers; both go to the incoming-message handler.
class MyWindowsMIDIInputMBS : public MidiInputPort
{
    Q_OBJECT
public:
    void Event_Read(const QList<QByteArray> &packets) override;
    void DeviceData(int status, int data1, int data2);
    void DeviceLongData(const QByteArray &message);
};

// The master keyboard of the Windows port layer: what it plays goes straight on to the instrument
// output; its notes light the virtual piano.
class MyWindowsMIDIKeyboardMBS : public MidiInputPort
{
    Q_OBJECT
public:
    void Event_Read(const QList<QByteArray> &packets) override;
    void DeviceData(int status, int data1, int data2);
};

// The Windows port layer: devices by index, opened and closed one at a time, with no virtual
// ports. Chosen wherever a port is opened, closed or used when MacModule::MACX is false; it runs
// on the same MidiBackend as the other layer.
namespace MIDI_PC_Module {

// True once the device lists have been read.
inline bool MIDI_PC_CLIENT = false;
inline std::unique_ptr<MyWindowsMIDIInputMBS> MIDI_PC_INPUT_IN;
inline std::unique_ptr<MidiBackend::Output> MIDI_PC_OUTPUT_OUT;
inline std::unique_ptr<MyWindowsMIDIKeyboardMBS> MIDI_PC_INPUT_KBD;

void GetDeviceNamesPC();
void MIDI_IN_PC_ACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_OUT_PC_ACTIVATE();
void MIDI_OUT_PC_DEACTIVATE();
void MIDI_KBD_PC_ACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();
void KillMIDI_PC();

}  // namespace MIDI_PC_Module
