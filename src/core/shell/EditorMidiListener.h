#pragma once

#include "midi/MidiListeners.h"

// What the editor does with the short messages, the thru inputs and the MIDI timers: each step
// goes to the area that owns it. The one object is installed at start-up (InstallCoreHandlers).
class EditorMidiListener final : public MidiListeners::EditorListener
{
public:
    static EditorMidiListener &Instance();

    bool ProgramChangesIgnored() override;
    void SelectProgram(int channel, qint64 program) override;
    bool PianoListensTo(int channel) override;
    void OrganDrawbar(int parameter, int value) override;
    void ThruController(int controller) override;
    void Speak() override;
    void InterfaceFound() override;
};
