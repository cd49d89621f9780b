#pragma once
#include <QtGlobal>

// Instrument-wide commands.
namespace Master_Module {

// Tells the instrument its mode: 0 program, 1 setup; any other value sends nothing.
void COM_Mode(qint64 mode);
// Asks the instrument for its current MIDI channel.
void COM_GetChannel();

}  // namespace Master_Module
