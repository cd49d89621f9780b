#pragma once
#include <memory>

#include "protocol/FIFOClass.h"

namespace Vyx_MIDI_Declarations_Module {

// The single receive dispatcher; replaced whole by Reset_FIFO so every property starts afresh.
inline std::unique_ptr<FIFOClass> FIFO;

inline void Reset_FIFO() { FIFO = std::make_unique<FIFOClass>(); }

}  // namespace Vyx_MIDI_Declarations_Module
