#pragma once
#include "MidiInputPort.h"

// An input whose traffic is passed on to the instrument (MIDI thru): the master keyboard and the
// editor's virtual destination. Each collects SysEx in a buffer of its own, so messages from
// different sources never mix.
class MIDIInThruClass : public MidiInputPort
{
    Q_OBJECT
public:
    QByteArray VMIDIMes;  // SysEx bytes of this input collected so far
    QByteArray MinmV;     // the last complete SysEx message passed on

    // Looks at the first message of each packet and passes it on, skips it, or drops it together
    // with the rest of the list, by the input's rule for its kind.
    void Event_Read(const QList<QByteArray> &packets) override;
    // Collects SysEx; passes each complete message on.
    void SysFilt(const QByteArray &message);

protected:
    enum class Kind { Sysex, System, Note, PolyPressure, Control, Program, PressureOrBend };
    enum class Action { PassEcho, PassNoEcho, Skip, Stop };
    virtual Action Rule(Kind kind) const = 0;
    // Echo argument of the sends for SysEx.
    virtual bool SysexEcho() const = 0;
};
