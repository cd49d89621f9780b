#pragma once
#include <QByteArray>
#include <QString>

// The chunked object-transfer protocol (messages whose type byte is 5Ah or 5Bh). So far: the
// receive entry, the data acknowledgement that drives the send queue, and the send of one whole
// object (prepare, write chunks, save) onto the send queue.
class IOClass
{
public:
    virtual ~IOClass() = default;

    // One complete object-protocol message from the instrument.
    virtual void Receive(const QByteArray &block);
    // The instrument acknowledged a data chunk: the send queue may release its next message.
    void Resp_Dack(const QByteArray &reply);

    // Appends to Write_Module::SendSpool the messages that write one object to a stored ID:
    // prepare (empty caption, the kind code as its number), write chunks of at most
    // ObjectModule::Chunk_Size_OUT raw bytes and save (each with the caption and -1).
    void SPOOL_OBJECT(const QByteArray &data, const QByteArray &name, qint64 type, qint64 id, const QString &caption);
    // F0 07 model device 5A 06 00 type id size name-field F7; an algorithm is prepared as "Alg".
    QByteArray PPREPARE_OBJECT(qint64 type, qint64 id, qint64 size, const QByteArray &name) const;
    // F0 07 model device 5A 01 00 type id offset size packed-chunk checksum F7.
    QByteArray Format_Object(const QByteArray &chunk, qint64 offset, qint64 type, qint64 id) const;
    // F0 07 model device 5A 21 00 type id F7.
    QByteArray SAVE_OBJECT(qint64 type, qint64 id) const;
};
