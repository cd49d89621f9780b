/*
 * Sets every hook to null, so nothing installed earlier can be called through them afterwards.
 */
#include "MidiListeners.h"

namespace MidiListeners {

void Clear()
{
    Sysex = nullptr;
    ProgramChangesIgnored = nullptr;
    SelectProgram = nullptr;
    PianoListensTo = nullptr;
    OrganDrawbar = nullptr;
    ThruController = nullptr;
    Speak = nullptr;
    InterfaceFound = nullptr;
}

}  // namespace MidiListeners
