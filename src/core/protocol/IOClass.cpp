#include "IOClass.h"

#include "MIDI_codec_Module.h"
#include "Model_Module.h"
#include "ObjectModule.h"
#include "SpoolClass.h"
#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "files/Write_Module.h"
#include "model/NamedImage.h"

namespace {

constexpr int kObjectProtocol = 0x5A;
constexpr int kAlgorithmKind = 149;
constexpr qint64 kDefaultChunk = 1024;

void appendSeptets(QByteArray &m, qint64 v, int count)
{
    for (int i = 0; i < count; ++i, v >>= 7)
        m.append(char(v & 0x7F));
}

QByteArray head(int command, qint64 type, qint64 id)
{
    QByteArray m = QByteArray::fromHex("F007");
    m.append(char(Model_Module::Model_ID & 0x7F));
    m.append(char(Model_Module::Device_ID & 0x7F));
    m.append(char(kObjectProtocol));
    m.append(char(command));
    m.append('\0');
    appendSeptets(m, type, 2);
    appendSeptets(m, id, 2);
    return m;
}

}  // namespace

void IOClass::Receive(const QByteArray &block)
{
    // The DACK (command 02h) releases the next message of a running send queue.
    if (block.size() >= 6 && uchar(block[5]) == 0x02) {
        Resp_Dack(block);
        return;
    }
    Diagnostics::log(QStringLiteral("object-protocol message of %1 bytes not handled").arg(block.size()));
}

void IOClass::Resp_Dack(const QByteArray &)
{
    if (Write_Module::SendSpoolON && Write_Module::SendSpool)
        Write_Module::SendSpool->Send();
}

QByteArray IOClass::PPREPARE_OBJECT(qint64 type, qint64 id, qint64 size, const QByteArray &name) const
{
    QByteArray m = head(0x06, type, id);
    appendSeptets(m, size, 3);
    // The name's own bytes travel in the message: none may be a status byte.
    m += MacModule::FixName(type == kAlgorithmKind ? QByteArrayLiteral("Alg") : NamedImage::SysexName(name));
    m.append(char(0xF7));
    return m;
}

QByteArray IOClass::Format_Object(const QByteArray &chunk, qint64 offset, qint64 type, qint64 id) const
{
    const QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(chunk);
    qint64 sum = 0;
    for (const char c : packed)
        sum += uchar(c);
    sum %= 16384;
    QByteArray m = head(0x01, type, id);
    appendSeptets(m, offset, 3);
    appendSeptets(m, chunk.size(), 3);
    m += packed;
    appendSeptets(m, sum, 2);
    m.append(char(0xF7));
    return m;
}

QByteArray IOClass::SAVE_OBJECT(qint64 type, qint64 id) const
{
    QByteArray m = head(0x21, type, id);
    m.append(char(0xF7));
    return m;
}

void IOClass::SPOOL_OBJECT(const QByteArray &data, const QByteArray &name, qint64 type, qint64 id,
                           const QString &caption)
{
    if (!Write_Module::SendSpool)
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
    SpoolClass &spool = *Write_Module::SendSpool;
    const qint64 chunk = ObjectModule::Chunk_Size_OUT > 0 ? ObjectModule::Chunk_Size_OUT : kDefaultChunk;
    const qint64 n = data.size();
    spool.Add(PPREPARE_OBJECT(type, id, n, name), QString(), type);
    qint64 offset = 0;
    do {
        const qint64 size = qMin(chunk, n - offset);
        spool.Add(Format_Object(data.mid(offset, size), offset, type, id), caption, -1);
        offset += size;
    } while (offset < n);
    spool.Add(SAVE_OBJECT(type, id), caption, -1);
}
