#include "FXParRecord.h"

namespace {

// An unsigned 16-bit big-endian number; bytes past the end of the record count as 0.
qint64 Word(const QByteArray &r, int at)
{
    const auto byte = [&r](int i) { return i < r.size() ? qint64(uchar(r.at(i))) : 0; };
    return byte(at) * 256 + byte(at + 1);
}

// A stored minimum above 32000 stands for a negative number.
qint64 Signed(qint64 v) { return v > 32000 ? v - 65536 : v; }

}  // namespace

FXParRecord FXParRecord::Read(const QByteArray &record)
{
    FXParRecord p;
    p.name = record.mid(2, 20).trimmed();
    p.min = Signed(Word(record, 22));
    p.max = Word(record, 24);
    p.displayType = Word(record, 26);
    p.unitType = Word(record, 28);
    p.modMin = Signed(Word(record, 32));
    p.modMax = Word(record, 34);
    p.modDisplayType = Word(record, 36);
    p.modUnitType = Word(record, 38);
    return p;
}
