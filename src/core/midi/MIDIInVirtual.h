#pragma once
#include "MIDIInThruClass.h"

// The editor's virtual destination: what other programs send to it goes on to the instrument,
// each kind of message only when its forwarding option is on.
class MIDIInVirtual : public MIDIInThruClass
{
    Q_OBJECT
protected:
    Action Rule(Kind kind) const override;
    bool SysexEcho() const override { return false; }
};
