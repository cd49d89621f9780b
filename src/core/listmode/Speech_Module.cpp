#include "Speech_Module.h"

#include "midi/MIDI_Timers.h"

namespace Speech_Module {

void Talk(const QByteArray &text)
{
    SpeakText = text;
    if (SpeachON)
        MIDI_Timers::SpeakTmr().setMode(MidiTimer::Single);
}

}  // namespace Speech_Module
