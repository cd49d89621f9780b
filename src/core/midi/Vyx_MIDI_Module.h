#pragma once
#include <QByteArray>
#include <array>
#include <memory>

#include "midi/ColClass.h"

// Everything the instrument sends arrives here, one delivery at a time, on the GUI thread.
// SysEx is collected from F0 to F7 across deliveries and each complete message goes to the receiver
// installed at start-up (MidiListeners::SysexReceiver); short messages go to the views that follow them.
namespace Vyx_MIDI_Module {

// The longest SysEx message collected; a longer one is dropped whole. The instrument's largest
// messages are a few kilobytes.
inline constexpr int MaxSysexBytes = 64 * 1024;

inline QByteArray MIDImex;  // the SysEx bytes collected so far
inline QByteArray MINM;  // the last complete message handed to the receiver
// Above 0 while a view wants incoming notes: 1 program-common window, 2 setup window, 3 setup mode.
inline qint64 Accept_Note = 0;
// Kept in the settings file; nothing else uses them.
inline qint64 GLOBAL_CHANNEL = 0;
inline qint64 LocalON = 0;
// Received notes waiting for the note displays; made at start-up.
inline std::unique_ptr<ColClass> PRMC;
inline std::array<int, 17> MIDI_bn{};  // per channel: last bank select (controller 32)
inline std::array<int, 17> MIDI_Pr{};  // per channel: last program number
// Per channel and controller: the last value, sent or received. Never reset.
inline std::array<std::array<int, 128>, 16> CC_DATA{};

// One delivery of the instrument input.
void SysexFilter(const QByteArray &message);
// Status, controller, value.
void Accept_CC(const QByteArray &block);
// Status, program.
void Accept_PC(const QByteArray &block);
// Queues a received note for the note displays.
void Accept_NT(int channel, int key, int velocity);

// Remembers a controller value and moves the controller sliders and organ drawbars that follow it.
void UpdateCCcontrols(int channel, int controller, int value);
void UpdateSliders(int channel, int controller, int value);
void UpdateQrnwin(int controller, int value);
void UpdateQrnDrawBar(int parameter, int value);

// The nine drawbar controllers, by slider of the controller sliders window, and the organ
// parameter each moves.
struct Drawbar
{
    int controller;
    int parameter;
};
inline constexpr Drawbar kDrawbars[] = {
    {12, 72}, {13, 73}, {22, 74}, {23, 75}, {24, 76}, {25, 77}, {26, 78}, {27, 79}, {28, 80},
};

}  // namespace Vyx_MIDI_Module
