#pragma once
#include <QtGlobal>

namespace Vyx_MIDI_MODE_Module {

// What PopUPMidModes returns for a menu closed without a choice.
inline constexpr qint64 kNoChoice = 999;

// Pops up at screen point (x, y) one entry per value from min to max, in ascending order, whose
// text of the kind is not empty; returns the chosen value, or kNoChoice.
qint64 PopUPMidModes(qint64 kind, qint64 min, qint64 max, qint64 x, qint64 y);

}  // namespace Vyx_MIDI_MODE_Module
