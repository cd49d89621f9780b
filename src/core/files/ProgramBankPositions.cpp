#include "ProgramBankPositions.h"

namespace ProgramBankPositions {

QList<SectionReader::Record> ByPosition(const SectionReader::Result &read)
{
    QList<SectionReader::Record> byPosition;
    for (const SectionReader::Record &r : read.records)
        for (int j = 1; j <= kBankSize; ++j)
            if (r.id == ProgramId(read.bankNumber, j))
                byPosition.append({ j, r.payload });
    if (byPosition.isEmpty())
        for (const SectionReader::Record &r : read.records)
            if (r.id >= 1 && r.id <= kBankSize)
                byPosition.append({ r.id, r.payload });
    return byPosition;
}

}  // namespace ProgramBankPositions
