#pragma once

namespace Global_Module {

// Despite its name, true means connected: a supported instrument answered the identity request.
// Written only through MIDI_Module::Set_OnOffLine.
inline bool offline = false;

}  // namespace Global_Module
