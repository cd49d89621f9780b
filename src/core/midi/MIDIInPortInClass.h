#pragma once
#include "MidiInputPort.h"

// The instrument input: every packet goes, in order, to the editor's incoming-message handler.
class MIDIInPortInClass : public MidiInputPort
{
    Q_OBJECT
public:
    void Event_Read(const QList<QByteArray> &packets) override;
};
