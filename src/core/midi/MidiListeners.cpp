#include "MidiListeners.h"

#include "app/Diagnostics.h"

namespace MidiListeners {

void NotInstalled(const char *name)
{
    Diagnostics::log(QStringLiteral("MIDI listener not installed: ") + QLatin1String(name));
}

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
