#pragma once
#include <QByteArray>
#include <QList>

// The one way a message built by the protocol leaves for the instrument. Builders return bytes and
// send nothing; the named senders hand what they built to this module, so a message is the same
// value whether a test compares it or the instrument receives it.
namespace MessageSender {

// One complete SysEx message (F0 ... F7), or one short message of status and data bytes. Either may
// also go to the editor's virtual output, as the MIDI settings allow.
void Send(const QByteArray &message);
// A controller stream (one parameter message), message by message in its order.
void Send(const QList<QByteArray> &messages);

}  // namespace MessageSender
