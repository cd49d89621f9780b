#pragma once

namespace StartUP_Module {

// The last start-up load of the shell; the key maps need no preparation, so it does nothing.
inline void LoadKeyMaps() { }

// Installs the handlers by which the lower floors of the core reach the higher ones: the model's
// sender and hooks; each feature area's reply handlers, domains and value texts; what the MIDI
// layer hands on (received SysEx, program changes, the pianos, the organ drawbars, speech, the
// found interface); and the master's mode switch. The application and every windowless run of
// the core call it before anything is received; calling it again changes nothing.
void InstallCoreHandlers();

}  // namespace StartUP_Module
