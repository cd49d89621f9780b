/*
 * Applies the header's length templates to a QByteArray, with or without recording the places
 * read.
 */
#include "ProgramSegmentRules.h"

#include "ImageBytes.h"

namespace ProgramSegmentRules {

namespace {

// Holds a reference, so the array must outlive it.
struct ArrayBytes
{
    const QByteArray &bytes;
    qint64 size() const { return bytes.size(); }
    int at(qint64 i) const { return ImageBytes::at(bytes, i); }
};

}  // namespace

qint64 infoLength(const QByteArray &bytes, qint64 start)
{
    // Two pages with T of 5 and 0 give 4 + 13 + 8 = 25.
    return infoLengthOf(ArrayBytes { bytes }, start);
}

qint64 tableLength(const QByteArray &bytes, qint64 start)
{
    return tableLengthOf(ArrayBytes { bytes }, start);
}

qint64 infoLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads)
{
    return infoLengthOf(ArrayBytes { bytes }, start, reads);
}

qint64 tableLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads)
{
    // Count bytes 1 and 2 mean 258 entries, so 1036 bytes.
    return tableLengthOf(ArrayBytes { bytes }, start, reads);
}

}  // namespace ProgramSegmentRules
