/*
 * Builds and reads the byte fields of the object protocol. Requests start from one common head,
 * add their numbers as septets and close with F7; replies are matched by reading the same
 * positions back. Nothing is sent or stored here.
 */
#include "ObjectMessages.h"

#include "model/Model_Module.h"

namespace ObjectMessages {

namespace {

struct NackText { int code; const char *name; };
constexpr NackText kNackNames[] = {
    {2, "Nack_bad_checksum"},
    {3, "Nack_bad_type_or_id"},
    {4, "Nack_object_not_found"},
    {6, "Nack_object_not_prepared"},
    {7, "Nack_size_or_offset_bad"},
    {8, "Nack_no_mem_to_process"},
    {9, "Nack_object_being_edited"},
    {10, "Nack_mismatched_type_id"},
};

}  // namespace

// Writes the low seven bits first: 300 as two septets becomes 44, 2. Digits beyond count are lost,
// and v must not be negative.
void appendSeptets(QByteArray &message, qint64 v, int count)
{
    for (int i = 0; i < count; ++i, v /= 128)
        message.append(char(v % 128));
}

qint64 readSeptets(const QByteArray &message, int pos, int count)
{
    qint64 v = 0;
    // Starts at the last septet because it is the highest: 44, 2 gives 2 * 128 + 44 = 300.
    for (int i = count - 1; i >= 0; --i)
        v = v * 128 + (uchar(message.at(pos + i)) & 0x7F);
    return v;
}

bool Names(const QByteArray &message, qint64 type, qint64 id)
{
    // The length test must come first, as the reads behind it do not check their positions.
    return message.size() >= kIdAt + 3 && readSeptets(message, kTypeAt, 2) == type
        && readSeptets(message, kIdAt, 2) == id;
}

QByteArray Head(int command, qint64 type, qint64 id)
{
    QByteArray m;
    m.reserve(24);
    m.append(char(0xF0));
    m.append(char(0x07));
    m.append(char(Model_Module::Model_ID));
    m.append(char(Model_Module::Device_ID));
    m.append(char(kProtocol));
    m.append(char(command));
    m.append('\0');
    appendSeptets(m, type, 2);
    appendSeptets(m, id, 2);
    return m;
}

QByteArray OpenRequest(qint64 type, qint64 id) { return Head(kOpen, type, id) + char(0xF7); }

QByteArray ReadRequest(qint64 type, qint64 id, qint64 offset, qint64 size)
{
    QByteArray m = Head(kRead, type, id);
    appendSeptets(m, offset, 3);
    appendSeptets(m, size, 3);
    m.append(char(0xF7));
    return m;
}

qint64 CheckSum(const QByteArray &packed)
{
    qint64 sum = 0;
    for (const char c : packed)
        sum += uchar(c);
    // The modulus keeps the sum within two septets.
    return sum % 16384;
}

// Each full group of seven raw bytes takes eight, and a remainder takes one extra byte: 20 raw
// bytes give 16 + 7 = 23.
qint64 PackedSize(qint64 raw) { return 8 * (raw / 7) + (raw % 7 ? raw % 7 + 1 : 0); }

QString NackName(int code)
{
    for (const auto &n : kNackNames)
        if (n.code == code)
            return QString::fromLatin1(n.name);
    return QStringLiteral("Nack code %1").arg(code);
}

}  // namespace ObjectMessages
