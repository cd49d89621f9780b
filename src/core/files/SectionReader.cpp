#include "SectionReader.h"
#include "app/DigitsAt.h"
#include "app/FindTag.h"

#include "model/VyxClass.h"

namespace SectionReader {

namespace {

constexpr int kTag = 10;
constexpr int kIdDigits = 4;

bool at(const QByteArray &text, qsizetype pos, const QByteArray &tag)
{
    return pos >= 0 && pos + tag.size() <= text.size() && QByteArrayView(text).sliced(pos, tag.size()) == tag;
}

Result fail(const QString &why)
{
    Result r;
    r.error = why;
    return r;
}

// The end of the payload of record id starting at start, when the first use of the record's name
// from there is its own closer: the payload then holds no tag of a record of its kind, opener or
// closer, and the record is whole. -1 otherwise (the record is read the long way).
qsizetype plainEnd(const QByteArray &text, const FileKinds::Row &row, qsizetype start, int id)
{
    const qsizetype name = FindTag(text, QByteArrayView(row.record), start);
    if (name <= start || text.at(name - 1) != '<')
        return -1;
    return DigitsAt(text, name - 1 + kTag, kIdDigits) == id ? name - 1 : -1;
}

// The n bytes of text from start. A text the reader owns lends them, sharing its memory instead
// of copying them: most of a data file is the bytes of its records, and a store keeps each image
// as it was read.
QByteArray payloadAt(const QByteArray &text, qsizetype start, qsizetype n, bool owned)
{
    if (n <= 0)
        return {};
    QByteArray::DataPointer &d = const_cast<QByteArray &>(text).data_ptr();
    if (!owned || !d.d_ptr())
        return text.mid(start, n);
    d.d_ptr()->ref();
    return QByteArray(QByteArray::DataPointer(d.d_ptr(), d.data() + start, n));
}

// Reads records from pos while the kind's record opener stands there; pos ends after the last one.
// In a text the reader owns, each payload is a part of the text, ended with a zero where its
// closer began (the closer is read then, never again), so that it ends as every array ends.
bool records(
    const QByteArray &text, const FileKinds::Row &row, qsizetype &pos, Result &out, bool owned = false)
{
    const QByteArray opener = FileKinds::RecordOpener(row);
    const QByteArray closer = FileKinds::RecordCloser(row);
    QByteArray closerWithId = closer;  // the closer of the record under way, with its ID
    int last = -1;
    while (at(text, pos, opener)) {
        const int id = DigitsAt(text, pos + kTag, kIdDigits);
        if (id < 0) {
            out.error = QStringLiteral("a record at byte %1 has no ID").arg(pos + 1);
            return false;
        }
        if (id >= VyxClass::kChainEntries) {
            out.error = QStringLiteral("record %1 has an ID no object can have").arg(id);
            return false;
        }
        if (id <= last) {
            out.error = QStringLiteral("record %1 stands after record %2").arg(id).arg(last);
            return false;
        }
        const qsizetype start = pos + kTag + kIdDigits;
        qsizetype end = plainEnd(text, row, start, id);
        const bool plain = end >= 0;
        if (!plain) {
            closerWithId.truncate(closer.size());
            closerWithId.append(FileKinds::Digits(id));
            end = text.indexOf(closerWithId, start);
            if (end < 0) {
                out.error = QStringLiteral("record %1 is cut off or not closed").arg(id);
                return false;
            }
            // A record that swallowed the opener of the next one lost its own end.
            const qsizetype next = text.indexOf(opener, start);
            if (next >= 0 && next < end && DigitsAt(text, next + kTag, kIdDigits) > id) {
                out.error = QStringLiteral("record %1 is not closed").arg(id);
                return false;
            }
        }
        QByteArray payload = payloadAt(text, start, end - start, owned);
        // Damage inside whole tags is damage all the same: the file is refused, not half read.
        FileKinds::Checked checked = FileKinds::Check(row, payload, !plain);
        if (!checked.damage.isEmpty()) {
            out.error = QStringLiteral("record %1 is damaged: %2").arg(id).arg(checked.damage);
            return false;
        }
        if (owned && end > start)
            const_cast<char *>(text.constData())[end] = '\0';
        out.records.append({ id, std::move(payload), std::move(checked.image) });
        last = id;
        pos = end + kTag + kIdDigits;
    }
    return true;
}

Result readSection(
    const QByteArray &text, const FileKinds::Row &row, qsizetype from, bool withBankNumber, bool owned)
{
    const QByteArray opener = FileKinds::BankOpener(row);
    if (!at(text, from, opener))
        return fail(QStringLiteral("it holds no section of %1").arg(QLatin1String(row.plural)));
    qsizetype pos = from + kTag;
    Result r;
    if (withBankNumber) {
        r.bankNumber = DigitsAt(text, pos, 3);
        if (r.bankNumber < 0)
            return fail(QStringLiteral("its bank number is missing"));
        pos += 3;
    }
    if (owned)
        r.records.reserve(row.lastId);
    if (!records(text, row, pos, r, owned))
        return fail(r.error);
    if (!at(text, pos, FileKinds::BankCloser(row)))
        return fail(pos >= text.size() ? QStringLiteral("it ends before the end of its section")
                                       : QStringLiteral("it holds unknown bytes at byte %1").arg(pos + 1));
    pos += kTag;
    if (withBankNumber) {
        if (DigitsAt(text, pos, 3) != r.bankNumber)
            return fail(QStringLiteral("its section ends with another bank number"));
        pos += 3;
    }
    r.ok = true;
    r.end = pos;
    return r;
}

}  // namespace

Result ReadSection(const QByteArray &text, const FileKinds::Row &row, qsizetype from, bool withBankNumber)
{
    return readSection(text, row, from, withBankNumber, false);
}

Result ReadFile(const QByteArray &text, const FileKinds::Row &row, bool withBankNumber)
{
    Result r = ReadSection(text, row, 0, withBankNumber);
    if (r.ok && r.end != text.size())
        return fail(QStringLiteral("it holds unknown bytes after its section"));
    return r;
}

Result ReadOwnFile(QByteArray &&text, const FileKinds::Row &row)
{
    // Only this reader holds the text: its bytes may be lent and written.
    QByteArray own = std::move(text);
    own.detach();
    Result r = readSection(own, row, 0, false, true);
    if (r.ok && r.end != own.size())
        return fail(QStringLiteral("it holds unknown bytes after its section"));
    return r;
}

Result ReadRecords(const QByteArray &text, const FileKinds::Row &row, qsizetype from)
{
    Result r;
    qsizetype pos = from;
    if (!records(text, row, pos, r))
        return fail(r.error);
    if (pos != text.size())
        return fail(QStringLiteral("it holds unknown bytes at byte %1").arg(pos + 1));
    r.ok = true;
    r.end = pos;
    return r;
}

}  // namespace SectionReader
