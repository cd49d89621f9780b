#pragma once

// Factory objects the data files do not hold: the General MIDI bank and the expansion boards'
// ranges.
namespace Preset_Module {

// Loads the extra factory objects into the object store.
void Load_Extras();

}  // namespace Preset_Module
