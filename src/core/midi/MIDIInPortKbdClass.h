#pragma once
#include "MIDIInThruClass.h"

// The master-keyboard input: notes, controllers, program changes and system messages go on to the
// instrument always, SysEx when the settings allow it; pressure and bend never.
class MIDIInPortKbdClass : public MIDIInThruClass
{
    Q_OBJECT
protected:
    Action Rule(Kind kind) const override;
    bool SysexEcho() const override { return true; }
};
