#include "ProgramSegmentRules.h"

#include "ImageBytes.h"

namespace ProgramSegmentRules {

qint64 infoLength(const QByteArray &bytes, qint64 start)
{
    const int pages = ImageBytes::at(bytes, start + 3);
    if (pages == 0)
        return 4;
    qint64 k = 3;
    for (int p = 0; p < pages; ++p)
        k = k + 8 + ImageBytes::at(bytes, start + k + 8);
    return k + 1;
}

qint64 tableLength(const QByteArray &bytes, qint64 start)
{
    return 4 * ImageBytes::word(bytes, start + 2) + 4;
}

}  // namespace ProgramSegmentRules
