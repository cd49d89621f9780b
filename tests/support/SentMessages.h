#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

class VirtualMidiPeer;

// Reads back the parameter messages the editor sent to a device, one text per message:
// "ch dom lay seg ins pag value", the channel counted from 0 and the value as the signed number
// the pair carries. The sender leaves out address parts that did not change, so the reader keeps
// the last address across calls.
class ParameterReader
{
public:
    // The parameter messages sent since the last call (the device forgets everything it received).
    QStringList take(VirtualMidiPeer &device);
    // The parameter messages among messages already taken from a device.
    QStringList read(const QList<QByteArray> &messages);

private:
    int address_[5] = {0, 0, 0, 0, 0};
    int msb_ = 0;
};

// The SysEx messages the device received since the last call (it forgets everything it received).
QList<QByteArray> takeSysex(VirtualMidiPeer &device);
