#pragma once
#include <memory>

#include "FIFOClass.h"
#include "ObjectModule.h"

namespace Vyx_MIDI_Declarations_Module {

// The single receive dispatcher; replaced whole by Reset_FIFO so every property starts afresh.
inline std::unique_ptr<FIFOClass> FIFO;

// Before a new request sequence: a fresh receive dispatcher, forgetting the sequence it ran.
inline void Reset_FIFO()
{
    FIFO = std::make_unique<FIFOClass>();
}
// Before a receive range: a fresh object-transfer object.
inline void Reset_IOI()
{
    ObjectModule::I_O_I = std::make_unique<IOClass>();
}

}  // namespace Vyx_MIDI_Declarations_Module
