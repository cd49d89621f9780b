#include "MIDIInPortKbdClass.h"

#include "MIDI_Module.h"

MIDIInThruClass::Action MIDIInPortKbdClass::Rule(Kind kind) const
{
    switch (kind) {
    case Kind::Sysex:
        return MIDI_Module::MC_SysexOn ? Action::PassEcho : Action::Stop;
    case Kind::System:
    case Kind::Note:
    case Kind::Control:
    case Kind::Program:
        return Action::PassEcho;
    case Kind::PolyPressure:
    case Kind::PressureOrBend:
        break;
    }
    return Action::Skip;
}
