#pragma once
#include <QByteArray>
#include <QList>

// The length rules of the two variable segments behind a program's layers, read from the
// segment's own head. Bytes that are not there read as 0. `reads`, when not null, takes the places
// of the bytes a rule reads.
namespace ProgramSegmentRules {

// Info pages: 4 head bytes (page count P in byte 3), then P pages of 8 + T bytes (T in page byte 7).
qint64 infoLength(const QByteArray &bytes, qint64 start);
qint64 infoLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads);
// Virtual parameter table: 4 head bytes (entry count E in bytes 2-3), then E entries of 4 bytes.
qint64 tableLength(const QByteArray &bytes, qint64 start);
qint64 tableLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads);

// The same rules over bytes that are not held in one array: `bytes.size()`, and `bytes.at(i)`,
// unsigned, 0 for a byte that is not there.
template <class Bytes> qint64 infoLengthOf(const Bytes &bytes, qint64 start, QList<qint64> *reads = nullptr)
{
    const auto byteAt = [&](qint64 i) {
        if (reads)
            reads->append(i);
        return bytes.at(i);
    };
    const int pages = byteAt(start + 3);
    if (pages == 0)
        return 4;
    qint64 k = 3;
    for (int p = 0; p < pages; ++p)
        k = k + 8 + byteAt(start + k + 8);
    return k + 1;
}

template <class Bytes> qint64 tableLengthOf(const Bytes &bytes, qint64 start, QList<qint64> *reads = nullptr)
{
    if (reads)
        *reads << start + 2 << start + 3;
    // The count is read only where both of its bytes are there.
    const qint64 at = start + 2;
    const qint64 entries
        = at >= 0 && at + 1 < bytes.size() ? qint64(bytes.at(at)) * 256 + bytes.at(at + 1) : 0;
    return 4 * entries + 4;
}

}  // namespace ProgramSegmentRules
