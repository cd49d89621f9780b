// The salvage of a data file's text that the strict reader refused: every whole record of the kind
// is taken, wherever and in whatever order it stands, and every other one is named.

#include "SectionReader.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "app/DigitsAt.h"
#include "app/Refusals.h"
#include "model/VyxClass.h"

namespace SectionReader {

namespace {

constexpr int kTag = 10;
constexpr int kIdDigits = 4;

// Every position of a tag in the text, in file order.
QList<qsizetype> positionsOf(const QByteArray &text, const QByteArray &tag, qsizetype from)
{
    QList<qsizetype> out;
    for (qsizetype at = text.indexOf(tag, from); at >= 0; at = text.indexOf(tag, at + tag.size()))
        out << at;
    return out;
}

qsizetype firstFrom(const QList<qsizetype> &positions, qsizetype from)
{
    const auto it = std::lower_bound(positions.cbegin(), positions.cend(), from);
    return it == positions.cend() ? -1 : *it;
}

}  // namespace

Salvaged Salvage(const QByteArray &text, const FileKinds::Row &row, qsizetype from, bool section)
{
    Salvaged s;
    const QByteArray opener = FileKinds::RecordOpener(row);
    const QByteArray closer = FileKinds::RecordCloser(row);
    // Every tag is found once, so that no text, however its tags are strewn, is searched over and
    // over: a record's end is a look-up among the closers of its ID.
    const QList<qsizetype> openers = positionsOf(text, opener, from);
    QHash<int, QList<qsizetype>> closersOf;
    QList<qsizetype> closers;
    for (const qsizetype at : positionsOf(text, closer, from))
        if (const int id = DigitsAt(text, at + kTag, kIdDigits); id >= 0) {
            closersOf[id] << at;
            closers << at;
        }
    QSet<qsizetype> ends;  // the closers that end a record, whole or damaged
    QHash<int, qsizetype> taken;  // by ID: its place in the records
    QSet<int> twice;
    QList<std::pair<qsizetype, qsizetype>> spans;  // of the records taken
    // What the records' images refuse on the way in is told once, after them all.
    const Refusals::Held refusals;
    for (qsizetype k = 0; k < openers.size(); ++k) {
        const qsizetype pos = openers[k];
        const qsizetype next = k + 1 < openers.size() ? openers[k + 1] : -1;
        const int id = DigitsAt(text, pos + kTag, kIdDigits);
        if (id < 0) {
            s.leftOut << QStringLiteral("a record at byte %1 has no ID").arg(pos + 1);
            continue;
        }
        const qsizetype start = pos + kTag + kIdDigits;
        const qsizetype end = firstFrom(closersOf.value(id), start);
        if (end < 0 || (next >= 0 && next < end)) {
            // No closer of its own before the next record begins: its end is lost.
            s.leftOut << QStringLiteral("record %1 is cut off or not closed").arg(id);
            continue;
        }
        ends << end;
        if (id >= VyxClass::kChainEntries) {
            s.leftOut << QStringLiteral("record %1 has an ID no object can have").arg(id);
            continue;
        }
        // A record that holds no object (an empty payload, an unused ID's record) is whole and
        // gives the store nothing: it is no damage, and beside a record of the same ID it is no
        // repeat, so a file reads as it would without it.
        QByteArray payload = text.mid(start, end - start);
        if (FileKinds::HoldsNoObject(row, payload))
            continue;
        FileKinds::Checked checked = FileKinds::Check(row, payload);
        if (!checked.damage.isEmpty()) {
            s.leftOut << QStringLiteral("record %1 is damaged: %2").arg(id).arg(checked.damage);
            continue;
        }
        if (taken.contains(id)) {
            // Which of the two is the object, the file does not say: neither is taken.
            if (!twice.contains(id))
                s.leftOut << QStringLiteral("record %1 stands twice").arg(id);
            twice << id;
            continue;
        }
        if (!checked.image.isEmpty())
            for (const QString &refused : checked.refusals)
                Refusals::Tell(refused);
        taken.insert(id, s.records.size());
        spans.append({ pos, end });
        // An image the check proved is taken as it is; a record without one is read again.
        s.records.emplaceBack(
            id, checked.image.isEmpty() ? std::move(payload) : QByteArray(), std::move(checked.image));
    }
    // A closer that ends no record is what is left of a record whose opener is gone.
    for (const qsizetype at : closers) {
        if (ends.contains(at))
            continue;
        const bool inside = std::any_of(spans.cbegin(), spans.cend(),
            [at](const std::pair<qsizetype, qsizetype> &span) { return at > span.first && at < span.second; });
        if (!inside)
            s.leftOut << QStringLiteral("record %1 is not opened: only its closing tag is left, at byte %2")
                             .arg(DigitsAt(text, at + kTag, kIdDigits))
                             .arg(at + 1);
    }
    if (section && !text.contains(FileKinds::BankCloser(row)))
        s.leftOut << QStringLiteral("it ends before the end of its section, so what followed is lost");
    QList<Record> records;
    records.reserve(s.records.size());
    for (Record &r : s.records)
        if (!twice.contains(r.id))
            records.append(std::move(r));
    std::sort(records.begin(), records.end(), [](const Record &a, const Record &b) { return a.id < b.id; });
    s.records = std::move(records);
    return s;
}

}  // namespace SectionReader
