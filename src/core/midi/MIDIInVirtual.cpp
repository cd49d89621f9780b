#include "MIDIInVirtual.h"

#include "MIDI_Module.h"

MIDIInThruClass::Action MIDIInVirtual::Rule(Kind kind) const
{
    using namespace MIDI_Module;
    switch (kind) {
    case Kind::Sysex:
        return VF_SysexOn ? Action::PassNoEcho : Action::Stop;
    case Kind::System:
        return VF_ClockOn ? Action::PassNoEcho : Action::Stop;
    case Kind::Note:
        return VF_NoteOn ? Action::PassNoEcho : Action::Stop;
    case Kind::Control:
        return VF_CCOn ? Action::PassEcho : Action::Skip;
    case Kind::Program:
        return VF_PRGOn ? Action::PassNoEcho : Action::Stop;
    case Kind::PolyPressure:
    case Kind::PressureOrBend:
        break;
    }
    return Action::Skip;
}
