/*
 * Turns controller messages into parameter texts and picks SysEx out of what a device received.
 * Both take functions empty the same device queue, so a test that needs both kinds takes the batch
 * once and passes it to read.
 */
#include "SentMessages.h"

#include "midi/VirtualMidiBackend.h"

QStringList ParameterReader::take(VirtualMidiPeer &device)
{
    return read(device.takeReceived());
}

QStringList ParameterReader::read(const QList<QByteArray> &messages)
{
    QStringList out;
    for (const QByteArray &m : messages) {
        if (m.size() != 3 || (uchar(m[0]) & 0xF0) != 0xB0)
            continue;
        // With 118 at 64 and 119 at 5 the value is 64 * 128 + 5 - 8192 = 5.
        const int cc = uchar(m[1]), v = uchar(m[2]);
        if (cc >= 110 && cc <= 114)
            address_[cc - 110] = v;
        else if (cc == 118)
            msb_ = v;
        else if (cc == 119)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(uchar(m[0]) & 0x0F)
                       .arg(address_[0]).arg(address_[1]).arg(address_[2]).arg(address_[3]).arg(address_[4])
                       .arg(msb_ * 128 + v - 8192);
    }
    return out;
}

QList<QByteArray> takeSysex(VirtualMidiPeer &device)
{
    QList<QByteArray> out;
    for (const QByteArray &m : device.takeReceived())
        if (!m.isEmpty() && uchar(m[0]) == 0xF0)
            out << m;
    return out;
}
