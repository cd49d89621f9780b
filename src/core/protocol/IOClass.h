#pragma once
#include <QByteArray>

// The chunked object-transfer protocol (messages whose type byte is 5Ah or 5Bh). Only the receive
// entry and the data acknowledgement that drives the send queue are here so far.
class IOClass
{
public:
    virtual ~IOClass() = default;

    // One complete object-protocol message from the instrument.
    virtual void Receive(const QByteArray &block);
    // The instrument acknowledged a data chunk: the send queue may release its next message.
    void Resp_Dack(const QByteArray &reply);
};
