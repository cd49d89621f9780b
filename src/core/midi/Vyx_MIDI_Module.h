#pragma once
#include <QtGlobal>

// Incoming-MIDI state shared with the rest of the editor.
namespace Vyx_MIDI_Module {

// While above 0 the incoming-MIDI filter passes note messages on to the windows.
inline qint64 Accept_Note = 0;
// Kept in the settings file; nothing else uses them.
inline qint64 GLOBAL_CHANNEL = 0;
inline qint64 LocalON = 0;

}  // namespace Vyx_MIDI_Module
