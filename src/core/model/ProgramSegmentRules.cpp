#include "ProgramSegmentRules.h"

#include "ImageBytes.h"

namespace ProgramSegmentRules {

namespace {

int byteAt(const QByteArray &bytes, qint64 i, QList<qint64> *reads)
{
    if (reads)
        reads->append(i);
    return ImageBytes::at(bytes, i);
}

}  // namespace

qint64 infoLength(const QByteArray &bytes, qint64 start)
{
    return infoLength(bytes, start, nullptr);
}

qint64 tableLength(const QByteArray &bytes, qint64 start)
{
    return tableLength(bytes, start, nullptr);
}

qint64 infoLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads)
{
    const int pages = byteAt(bytes, start + 3, reads);
    if (pages == 0)
        return 4;
    qint64 k = 3;
    for (int p = 0; p < pages; ++p)
        k = k + 8 + byteAt(bytes, start + k + 8, reads);
    return k + 1;
}

qint64 tableLength(const QByteArray &bytes, qint64 start, QList<qint64> *reads)
{
    if (reads)
        *reads << start + 2 << start + 3;
    return 4 * ImageBytes::word(bytes, start + 2) + 4;
}

}  // namespace ProgramSegmentRules
