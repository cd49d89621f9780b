#include "SectionReader.h"

#include <cstring>

#include "app/DigitsAt.h"
#include "app/FindTag.h"
#include "app/Refusals.h"

#include "model/VyxClass.h"

namespace SectionReader {

namespace {

constexpr int kTag = 10;
constexpr int kIdDigits = 4;

bool at(const QByteArray &text, qsizetype pos, const QByteArray &tag)
{
    return pos >= 0 && pos + tag.size() <= text.size()
        && FindTagDetail::sameBytes(text.constData() + pos, tag.constData(), tag.size());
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
qsizetype plainEnd(const QByteArray &text, QByteArrayView recordName, qsizetype pivot, qsizetype start, int id)
{
    const qsizetype name = FindTagByPivot(text, recordName, pivot, start);
    if (name <= start || text.at(name - 1) != '<')
        return -1;
    return DigitsAt(text, name - 1 + kTag, kIdDigits) == id ? name - 1 : -1;
}

// plainEnd, noting on the way where the first inner closer of the kind's whole form stands from
// innerFrom on (innerAt, -1 when none stands before the record's end): the inner closer holds the
// byte the record's name is searched by, at innerPivot, so one scan of the record finds both and
// the whole form's reader need not search it again.
qsizetype plainEndNoting(const QByteArray &text, QByteArrayView name, qsizetype pivot, qsizetype start, int id,
    QByteArrayView inner, qsizetype innerPivot, qsizetype innerFrom, qsizetype &innerAt)
{
    innerAt = -1;
    const char *const begin = text.constData();
    const qsizetype found = FindTagByPivotSeeing(text, name, pivot, start, [&](qsizetype h) {
        const qsizetype c = h - innerPivot;
        if (innerAt < 0 && c >= innerFrom && c + inner.size() <= text.size() && begin[c] == inner[0]
            && FindTagDetail::sameBytes(begin + c, inner.data(), inner.size()))
            innerAt = c;
    });
    if (found <= start || begin[found - 1] != '<')
        return -1;
    return DigitsAt(text, found - 1 + kTag, kIdDigits) == id ? found - 1 : -1;
}

// The n bytes at `at` of an array only this reader holds, shared instead of copied. Nothing else
// can reach the array while it is read, so its count of users is raised without an atomic step:
// a data file has a record for every ID, and each is lent once or twice.
QByteArray lent(const QByteArray &owner, const char *at, qsizetype n)
{
    QByteArray::DataPointer &d = const_cast<QByteArray &>(owner).data_ptr();
    d.d_ptr()->ref_.storeRelaxed(d.d_ptr()->ref_.loadRelaxed() + 1);
    return QByteArray(QByteArray::DataPointer(d.d_ptr(), const_cast<char *>(at), n));
}

// The n bytes of text from start. A text the reader owns lends them, sharing its memory instead
// of copying them: most of a data file is the bytes of its records, and a store keeps each image
// as it was read.
QByteArray payloadAt(const QByteArray &text, qsizetype start, qsizetype n, bool owned)
{
    if (n <= 0)
        return {};
    if (!owned || !const_cast<QByteArray &>(text).data_ptr().d_ptr())
        return text.mid(start, n);
    return lent(text, text.constData() + start, n);
}

// Where a text the reader owns keeps the images of its records that are a part of their payload
// (a program, setup or FX chain between its inner tags): copied one after the other, each ended
// with a zero, into one array lent out part by part, instead of one array each. It holds at most
// the rest of the text: each image is shorter than its record.
class Images
{
public:
    QByteArray take(const QByteArray &text, qsizetype from, QByteArrayView image)
    {
        if (bytes_.isNull()) {
            bytes_ = QByteArray(text.size() - from, Qt::Uninitialized);
            to_ = bytes_.data();  // written through this alone: the array is shared once lent
        }
        std::memcpy(to_, image.data(), size_t(image.size()));
        to_[image.size()] = '\0';
        QByteArray part = lent(bytes_, to_, image.size());
        to_ += image.size() + 1;
        return part;
    }

private:
    QByteArray bytes_;
    char *to_ = nullptr;
};

// Reads records from pos while the kind's record opener stands there; pos ends after the last one.
// In a text the reader owns, each payload is a part of the text, ended with a zero where its
// closer began (the closer is read then, never again), so that it ends as every array ends.
bool records(
    const QByteArray &text, const FileKinds::Row &row, qsizetype &pos, Result &out, bool owned = false)
{
    const QByteArray opener = FileKinds::RecordOpener(row);
    const QByteArray closer = FileKinds::RecordCloser(row);
    QByteArray closerWithId = closer;  // the closer of the record under way, with its ID
    const QByteArrayView name(row.record);  // searched in every record: measured once
    const qsizetype namePivot = TagPivot(name);
    // A whole form's inner closer is noted in the same scan, where it holds the name's search byte.
    const NamedImage::WholeTags whole = owned ? FileKinds::WholeFormTags(row) : NamedImage::WholeTags {};
    const qsizetype innerPivot = whole.closer.isEmpty() ? -1 : whole.closer.indexOf(name[namePivot]);
    int last = -1;
    Images images;
    // What the records' images refuse on the way in is told once, after the whole section.
    const Refusals::Held refusals;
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
        qsizetype innerAt = NamedImage::kSearchCloser;
        qsizetype end = innerPivot < 0 ? plainEnd(text, name, namePivot, start, id)
                                       : plainEndNoting(text, name, namePivot, start, id, whole.closer,
                                           innerPivot, start + whole.opener.size(), innerAt);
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
        QByteArray image;
        // A record whose tags prove it is checked as Check would check it (it holds no tag of a
        // record of its kind and is no unused ID's), without the scratch store.
        const QByteArrayView proven
            = plain && owned ? FileKinds::ProvenImage(row, QByteArrayView(text).sliced(start, end - start),
                                   innerAt >= 0 ? innerAt - start : innerAt)
                             : QByteArrayView();
        if (end == start) {
            // An empty payload holds nothing: the ID keeps what its object holds, as a missing
            // record would.
        } else if (proven.size() == end - start) {
            image = lent(text, proven.data(), proven.size());
        } else if (!proven.isNull()) {
            image = images.take(text, start, proven);
        } else {
            // Damage inside whole tags is damage all the same: the file is refused, not half read.
            FileKinds::Checked checked
                = FileKinds::Check(row, payloadAt(text, start, end - start, owned), !plain);
            if (!checked.damage.isEmpty()) {
                out.error = QStringLiteral("record %1 is damaged: %2").arg(id).arg(checked.damage);
                return false;
            }
            image = std::move(checked.image);
            // An image taken as the check read it is not read again: what it refused on the way
            // is told here. A record without one is read again as it is taken, and heard then.
            if (!image.isEmpty())
                for (const QString &text : checked.refusals)
                    Refusals::Tell(text);
        }
        // The payload is kept only where it is to be read again as it is taken, or the caller
        // reads it (a text the reader does not own): lending it to every record of a data file,
        // only to drop it again once the store took the image, costs a shared count's step twice.
        QByteArray payload;
        if (!owned || image.isEmpty())
            payload = payloadAt(text, start, end - start, owned);
        if (owned && end > start)
            const_cast<char *>(text.constData())[end] = '\0';
        // Made in place from its parts: a whole record built aside and moved into the list costs
        // more than the rest of a record's reading, and so does one made empty and then assigned
        // (each assignment reads back what was just written there).
        out.records.emplaceBack(id, std::move(payload), std::move(image));
        last = id;
        pos = end + kTag + kIdDigits;
    }
    return true;
}

Result readSection(
    const QByteArray &text, const FileKinds::Row &row, qsizetype from, bool withBankNumber, bool owned)
{
    const QByteArray opener = FileKinds::BankOpener(row);
    if (!at(text, from, opener)) {
        Result r = fail(QStringLiteral("it holds no section of %1").arg(QLatin1String(row.plural)));
        r.noSection = !text.contains(opener);
        return r;
    }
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
    // A refused text keeps the records read before what is wrong in it, for the callers that take
    // those; the others look at ok alone.
    const bool read = records(text, row, pos, r);
    r.end = pos;
    if (!read)
        return r;
    // Bytes behind the last record that hold no tag of a record of the kind (a line end) belong to
    // no record and are passed over. Anything else there, or between records, stops the strict
    // read: only the salvage tells a stray record from bytes of none.
    if (pos != text.size() && QByteArrayView(text).sliced(pos).contains(QByteArrayView(row.record))) {
        r.error = QStringLiteral("it holds unknown bytes at byte %1").arg(pos + 1);
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace SectionReader
