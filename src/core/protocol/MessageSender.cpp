/*
 * Routes each outgoing message by its first byte to the SysEx or the short-message sender,
 * dropping bytes that fit neither.
 */
#include "MessageSender.h"

#include "SentSinceHeard.h"
#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"

namespace MessageSender {

void Send(const QByteArray &message)
{
    if (message.isEmpty())
        return;
    // Plain char may be signed: without the cast 0xF0 could read as -16 and never match.
    if (uchar(message.front()) == 0xF0) {
        MIDI_Module::Send_sysex(true, message);
        SentSinceHeard::Sysex(message);
        return;
    }
    const int status = uchar(message.front());
    // The status test comes first, so ShortMessageLength is never asked about a data byte.
    if (status < 0x80 || message.size() != MIDI_Module::ShortMessageLength(status)) {
        Diagnostics::log(
            QStringLiteral("dropped a built message of %1 bytes that is no MIDI message").arg(message.size()));
        return;
    }
    // Absent data bytes go as 0: C0 05 gives data1 5, data2 0.
    const int data1 = message.size() > 1 ? uchar(message[1]) : 0;
    const int data2 = message.size() > 2 ? uchar(message[2]) : 0;
    MIDI_Module::Send_CC(true, status, data1, data2);
}

void Send(const QList<QByteArray> &messages)
{
    for (const QByteArray &m : messages)
        Send(m);
}

}  // namespace MessageSender
