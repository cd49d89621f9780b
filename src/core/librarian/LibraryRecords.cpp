// The framing of the program library file's records, shared by both forms, and the cut of the
// current form.

#include "LibraryRecords.h"
#include "app/DigitsAt.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>

namespace Lib_Prg_Module::LibraryRecords {

namespace {

constexpr int kLastIndex = kLibraryEntries - 1;

}  // namespace

QString indexText(qint64 index)
{
    return QString::number(index).rightJustified(kIndexDigits, QLatin1Char('0'));
}

namespace {

// The run of decimal digits at a position.
QByteArray digitsAt(const QByteArray &text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return text.mid(at, end - at);
}

}  // namespace

Tags tagsOf(const QByteArray &text, const char *opener, const char *closer)
{
    Tags t;
    // Neither tag can begin inside another of its kind, so each search goes on behind the last.
    for (qsizetype at = text.indexOf(opener); at >= 0; at = text.indexOf(opener, at + kTag)) {
        t.openers << at;
        if (const int index = DigitsAt(text, at + kTag, kIndexDigits); index >= 0)
            t.openersOf[index] << at;
    }
    for (qsizetype at = text.indexOf(closer); at >= 0; at = text.indexOf(closer, at + kTag))
        if (const int index = DigitsAt(text, at + kTag, kIndexDigits); index >= 0) {
            t.closers << at;
            t.closersOf[index] << at;
        }
    return t;
}

// The place in a list of tag positions of the first one at or after a position.
qsizetype placeFrom(const QList<qsizetype> &positions, qsizetype from)
{
    return std::lower_bound(positions.cbegin(), positions.cend(), from) - positions.cbegin();
}

qsizetype firstFrom(const QList<qsizetype> &positions, qsizetype from)
{
    const qsizetype place = placeFrom(positions, from);
    return place < positions.size() ? positions[place] : -1;
}

// The closer that ends a record whose opener has no index: the first closer behind it, when no
// opener stands between; -1 when there is none.
qsizetype closerOfUnindexed(const Tags &t, qsizetype pos)
{
    const qsizetype close = firstFrom(t.closers, pos + kTag);
    const qsizetype following = firstFrom(t.openers, pos + kTag);
    return close >= 0 && (following < 0 || close < following) ? close : -1;
}

// A closer with an index that no record's framing accounts for is what is left of a record whose
// opener is gone: that record is named, whatever its index, so that a file which lost it is never
// taken for whole and written over.
void nameUnopened(Records &r, const QByteArray &text, const Tags &t, const QSet<qsizetype> &accounted)
{
    for (const qsizetype at : t.closers)
        if (!accounted.contains(at)) {
            const int index = DigitsAt(text, at + kTag, kIndexDigits);
            r.leaveOut(QStringLiteral("record %1 is not opened: only its closing tag is left, at byte %2")
                           .arg(indexText(index))
                           .arg(at + 1),
                at, { index });
        }
}

namespace {

// Indexes from..to that no damaged record stands for, named as ranges, so one stray high index
// costs one line.
void nameMissing(Records &r, int from, int to)
{
    for (int first = from; first <= to; ++first) {
        if (r.named.contains(first))
            continue;
        int last = first;
        while (last < to && !r.named.contains(last + 1))
            ++last;
        if (last == first)
            r.leaveOut(QStringLiteral("record %1 is missing").arg(indexText(first)), -1);
        else
            r.leaveOut(
                QStringLiteral("records %1 to %2 are missing").arg(indexText(first), indexText(last)), -1);
        first = last;
    }
}

}  // namespace

// The writer numbers by five digits and never puts a digit behind a closer, so a record whose
// digits run on is read by five of them unless that makes the file contradict itself: its index
// held by another record, or beyond the last, or with indexes missing below it (every index below
// must stand for a record, whole or damaged, so that it leaves no gap). Then it is a record of a
// longer index, damaged, and named so. Taken in the order of their indexes, the indexes held below
// are counted on from one to the next, so a file of thousands of them is settled at once.
void settleLongIndexes(Records &r, QList<LongIndex> &longIndexes)
{
    std::stable_sort(longIndexes.begin(), longIndexes.end(),
        [](const LongIndex &a, const LongIndex &b) { return a.index < b.index; });
    QSet<qsizetype> whole;
    int heldBelow = 0;
    for (const LongIndex &l : longIndexes) {
        if (l.index > kLastIndex || r.framed.contains(l.index))
            continue;
        while (heldBelow < l.index && (r.framed.contains(heldBelow) || r.named.contains(heldBelow)))
            ++heldBelow;
        if (heldBelow == l.index) {
            r.framed.insert(l.index, l.record);
            whole << l.problem;
        }
    }
    if (whole.isEmpty())
        return;
    QList<Problem> problems;
    for (qsizetype at = 0; at < r.problems.size(); ++at)
        if (!whole.contains(at))
            problems << r.problems[at];
    r.problems = problems;
}

// What a record whose framing is whole gives: its payload under its index, or the problem that
// names it. An index whose digits run on behind both tags is settled once every record is cut.
void takeRecord(Records &r, QList<LongIndex> &longIndexes, const QByteArray &text, qsizetype pos, int index,
    qsizetype start, qsizetype close, bool earlier)
{
    const Framed record { text.mid(start, close - start), pos, close, earlier };
    if (const QByteArray more = digitsAt(text, start);
        !more.isEmpty() && more == digitsAt(text, close + kTag + kIndexDigits)) {
        r.leaveOut(QStringLiteral("record %1 at byte %2 has an index of %3 digits")
                       .arg(QString::fromLatin1(text.mid(pos + kTag, kIndexDigits + more.size())))
                       .arg(pos + 1)
                       .arg(kIndexDigits + more.size()),
            pos);
        longIndexes.append({ r.problems.size() - 1, index, record });
    } else if (index > kLastIndex)
        r.leaveOut(
            QStringLiteral("record %1 has an index beyond %2").arg(indexText(index)).arg(kLastIndex), pos);
    else if (r.framed.contains(index))
        r.leaveOut(QStringLiteral("record %1 stands twice").arg(indexText(index)), pos);
    else
        r.framed.insert(index, record);
}

// Once every record of a text is cut, every index missing below the highest one taken is named:
// indexes run from 00000 without a gap, and a gap is a record that was lost.
void nameGaps(Records &r)
{
    int expected = 0;
    for (auto it = r.framed.cbegin(); it != r.framed.cend(); ++it) {
        nameMissing(r, expected, it.key() - 1);
        expected = it.key() + 1;
    }
}

QString noIndex(qsizetype pos)
{
    return QStringLiteral("a record at byte %1 has no index").arg(pos + 1);
}

QString notClosed(int index, qsizetype pos)
{
    return QStringLiteral("record %1 at byte %2 is not closed").arg(indexText(index)).arg(pos + 1);
}

QString endsWithAnothersCloser(int index, qsizetype pos, int closed)
{
    return QStringLiteral("record %1 at byte %2 ends with the closing tag of record %3")
        .arg(indexText(index))
        .arg(pos + 1)
        .arg(indexText(closed));
}

// Cuts every record of the current form out of the text by its framing: the opener, five digits,
// the image, the closer and the same five digits. The images hold no closer with an index, so the
// first one ends the record. With other digits behind the closer than the opener's, one of the
// two indexes is damaged and the record is left out, but never the records behind it. An image
// may hold the opener of another index, so the search for the next record starts behind the whole
// record, never inside its image; an opener of the record's own index before its closer is the
// start of another record of that index, and the first is left out as not closed. Bytes outside
// records are passed over; anything that looks like a record and is not whole is a problem, and so
// is a closer that ends no record, an index twice, beyond 32000 or missing below the highest one.
Records cutRecords(const QByteArray &text)
{
    const Tags t = tagsOf(text, kOpener, kCloser);
    Records r;
    QList<LongIndex> longIndexes;
    QSet<qsizetype> framing;  // the closers that end a record, whole or damaged
    qsizetype pos = firstFrom(t.openers, 0);
    while (pos >= 0) {
        const int index = DigitsAt(text, pos + kTag, kIndexDigits);
        const qsizetype start = pos + kTag + kIndexDigits;
        if (index < 0) {
            r.leaveOut(noIndex(pos), pos);
            framing << closerOfUnindexed(t, pos);
            pos = firstFrom(t.openers, pos + kTag);
            continue;
        }
        const qsizetype close = firstFrom(t.closers, start);
        const qsizetype again = firstFrom(t.openersOf.value(index), start);
        if (again >= 0 && (close < 0 || again < close)) {
            r.leaveOut(notClosed(index, pos), pos, { index });
            pos = again;
            continue;
        }
        const int closed = close < 0 ? -1 : DigitsAt(text, close + kTag, kIndexDigits);
        if (close >= 0 && closed != index) {
            // The record closed here may begin inside, and so may others that lost their closers
            // or their indexes: then this one lost its closer. The writer puts no opener in an
            // image, so the reading goes on at the first opener inside, and every record begun
            // there is read or named.
            const qsizetype inner = firstFrom(t.openers, start);
            if (inner >= 0 && inner < close) {
                r.leaveOut(notClosed(index, pos), pos, { index });
                pos = inner;
                continue;
            }
            framing << close;
            r.leaveOut(endsWithAnothersCloser(index, pos, closed), pos, { index, closed });
            pos = firstFrom(t.openers, close + kTag + kIndexDigits);
            continue;
        }
        if (close < 0) {
            r.leaveOut(notClosed(index, pos), pos, { index });
            pos = firstFrom(t.openers, start);
            continue;
        }
        framing << close;
        takeRecord(r, longIndexes, text, pos, index, start, close, false);
        pos = firstFrom(t.openers, close + kTag + kIndexDigits);
    }
    nameUnopened(r, text, t, framing);
    settleLongIndexes(r, longIndexes);
    return r;
}

}  // namespace Lib_Prg_Module::LibraryRecords
