#include "MIDIInPortInClass.h"

#include "Vyx_MIDI_Module.h"

void MIDIInPortInClass::Event_Read(const QList<QByteArray> &packets)
{
    for (const QByteArray &packet : packets)
        Vyx_MIDI_Module::SysexFilter(packet);
}
