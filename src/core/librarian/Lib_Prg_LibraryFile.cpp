// The program library file: its writer and its two readers.

#include "Lib_Prg_Module.h"
#include "app/DigitsAt.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <array>
#include <functional>

#include "app/Diagnostics.h"
#include "app/Refusals.h"

namespace Lib_Prg_Module {

namespace {

constexpr char kOpener[] = "<VyxPr_Lib";
constexpr char kCloser[] = "VyxPr_Lib>";
constexpr char kOldOpener[] = "<VyxPrgLib";
constexpr char kOldCloser[] = "VyxPrgLib>";
constexpr int kTag = 10;
constexpr int kIndexDigits = 5;
constexpr int kLastIndex = kLibraryEntries - 1;
constexpr int kProblemsShown = 12;

QString indexText(qint64 index)
{
    return QString::number(index).rightJustified(kIndexDigits, QLatin1Char('0'));
}

// What a record's tags frame: the bytes between its opener with its index and its closer, and
// where the two stand. The earlier form's bytes are a program record, the current form's an image.
struct Framed
{
    QByteArray payload;
    qsizetype at;
    qsizetype close;
    bool earlier;
};

// A record left out, or a tag that no record accounts for: its words, where its tag stands (-1
// for a record that left no tag) and the indexes it stands for.
struct Problem
{
    QString text;
    qsizetype at;
    QList<int> names;
};

struct Records
{
    QMap<int, Framed> framed;  // by index
    QList<Problem> problems;
    // Indexes that a damaged record, named already, stands for: they are not named again as missing.
    QSet<int> named;

    void leaveOut(const QString &text, qsizetype at, const QList<int> &names = {})
    {
        for (const int index : names)
            named << index;
        problems.append({ text, at, names });
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Problem &p : problems)
            out << p.text;
        return out;
    }
};

// The run of decimal digits at a position.
QByteArray digitsAt(const QByteArray &text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return text.mid(at, end - at);
}

// The tags of a form in file order: every opener, with an index or not, and the closers with an
// index, both also by index. Found once, they make every search of the readers a look-up, so that
// no file, however its tags are strewn, makes a reader search it over and over.
struct Tags
{
    QList<qsizetype> openers;
    QHash<int, QList<qsizetype>> openersOf;
    QList<qsizetype> closers;
    QHash<int, QList<qsizetype>> closersOf;
};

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

// The last tag position before one, or -1.
qsizetype lastBefore(const QList<qsizetype> &positions, qsizetype before)
{
    const qsizetype place = placeFrom(positions, before);
    return place > 0 ? positions[place - 1] : -1;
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

// A record whose index digits run on alike behind both tags: five of them are its index and the
// rest begins its image, or it is a record of a longer index, whose image was cut with the rest of
// it at its front. Which of the two it is, the other records of the file tell.
struct LongIndex
{
    qsizetype problem;  // its entry in the problems, until it is known to be whole
    int index;  // by its first five digits
    Framed record;  // by its first five digits
};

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
            // The record closed here may begin inside: then only this one lost its closer.
            const qsizetype next = lastBefore(t.openersOf.value(closed), close);
            if (next >= start) {
                r.leaveOut(notClosed(index, pos), pos, { index });
                pos = next;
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

// The problem naming an earlier-form record whose program does not read, with what it refused.
QString noProgram(int index, const QStringList &refused)
{
    return refused.isEmpty() ? QStringLiteral("record %1 holds no program").arg(indexText(index))
                             : QStringLiteral("record %1 holds no program (%2)")
                                   .arg(indexText(index), refused.join(QStringLiteral(", ")));
}

// The program of an earlier-form record, or a problem naming the record and what its program
// refused, told then with the record and not apart from it. What a program that reads refused on
// its way is told as the reader tells it.
bool readEarlier(ObjProgramClass &program, const QByteArray &payload, int index, QStringList &problems)
{
    Refusals::Held trial;
    program.U_Format_PRG(payload);
    if (program.OK())
        return true;
    problems << noProgram(index, trial.Take());
    return false;
}

// Whether a payload holds a program; only tried out, so what it refuses is kept, not shown.
bool holdsProgram(const QByteArray &text, qsizetype start, qsizetype close, QStringList &refused)
{
    Refusals::Held trial;
    ObjProgramClass program;
    // Tried for every closer of its index that may end a record: not copied for that.
    program.U_Format_PRG(QByteArray::fromRawData(text.constData() + start, close - start));
    refused = trial.Take();
    return program.OK();
}

// An earlier-form record: its opener and the closer of its own index.
struct Span
{
    qsizetype at;
    qsizetype close;
};

// What the search for the earlier form's whole records found.
struct Search
{
    QList<Span> records;  // in file order
    // By opener: what the program between it and the first closer of its index refused, where
    // that frame holds no whole record and was tried.
    QHash<qsizetype, QString> refused;
    // The openers in front of this position were never tried: the search had read enough.
    qsizetype triedFrom = 0;
    // By record: the openers of the records it runs over.
    QHash<qsizetype, QList<qsizetype>> overrun;
};

// Every try hands the program reader a payload, and a crafted file of thousands of openers and
// closers of one index, none around a program, would have it read the file thousands of times
// over. The search stops after it has read so much: far more than any file, however damaged, that
// a library was ever written to needs, since each of its records is tried about once.
qsizetype searchAllowance(const QByteArray &text)
{
    return 16 * text.size() + (qsizetype(1) << 20);
}

// Where a payload of the earlier form begins: behind its opener and index, or behind an opener
// that has lost its index.
qsizetype payloadStart(const QByteArray &text, qsizetype opener)
{
    return opener + kTag + (DigitsAt(text, opener + kTag, kIndexDigits) >= 0 ? kIndexDigits : 0);
}

// The openers inside a span that begin records it runs over: an opener whose bytes up to the
// span's closer hold a program is such a record, its own closer lost or its index damaged, and so
// is one whose bytes up to the next such opener do. Found from the closer back, nearest it first.
// An opener that is text of a program (a name that spells it) frames none. `own` tells whether the
// span's bytes in front of them still hold a program, which is then the span's own.
struct Overrun
{
    QList<qsizetype> openers;
    bool own = true;
    bool untried = false;  // the allowance ran out first
};

Overrun overrunOpeners(
    const QByteArray &text, const Tags &t, qsizetype i, qsizetype close, qsizetype &allowance)
{
    Overrun o;
    const auto tried = [&](qsizetype start, qsizetype end) {
        if (allowance <= 0) {
            o.untried = true;
            return false;
        }
        allowance -= std::max<qsizetype>(end - start, kShortestImage);
        QStringList refused;
        return holdsProgram(text, start, end, refused);
    };
    qsizetype end = close;
    for (qsizetype j = placeFrom(t.openers, close) - 1; j > i && !o.untried; --j) {
        const qsizetype start = payloadStart(text, t.openers[j]);
        // An opener that overlaps the closer ("<VyxPrgLib>") frames nothing.
        if (start < end && tried(start, end)) {
            o.openers << t.openers[j];
            end = t.openers[j];
        }
    }
    const qsizetype own = payloadStart(text, t.openers[i]);
    if (!o.openers.isEmpty() && !o.untried)
        o.own = own < end && tried(own, end);
    return o;
}

QString runsInto(int index, qsizetype pos, qsizetype inner)
{
    return notClosed(index, pos)
        + QStringLiteral(": its closing tag ends the record at byte %1").arg(inner + 1);
}

// The earlier form's whole records in file order: each runs from an opener to a closer of its own
// index with a program between. Its payload is a program record that may hold the form's tags, so
// where two such spans cross or one holds the other, only one is a record and the other is
// damaged: a span that holds the opener of a record is not one, whether that record lies inside it
// (this opener lost its closer and runs to a later one) or ends behind it (this closer is text of
// that record's payload), and neither is a span that holds an opener framing a program up to the
// span's closer. Chosen from the back of the file, every record is known before any span in front
// of it is tried, so no whole record is ever passed over, whatever damage lies around it.
Search wholeEarlierRecords(const QByteArray &text, const Tags &t)
{
    Search s;
    QList<Span> &records = s.records;  // from the back until the end
    qsizetype allowance = searchAllowance(text);
    for (qsizetype i = t.openers.size() - 1; i >= 0 && allowance > 0; --i) {
        const qsizetype at = t.openers[i];
        s.triedFrom = at;
        const int index = DigitsAt(text, at + kTag, kIndexDigits);
        if (index < 0)
            continue;
        const qsizetype start = at + kTag + kIndexDigits;
        const qsizetype limit = records.isEmpty() ? text.size() : records.last().at;
        const QList<qsizetype> &closers = t.closersOf.value(index);
        const qsizetype first = placeFrom(closers, start);
        for (qsizetype k = first; k < closers.size() && closers[k] < limit; ++k) {
            if (allowance <= 0) {
                // Its closers not all tried, this opener is no more known to begin no record than
                // those in front of it.
                s.triedFrom = at + 1;
                break;
            }
            // Even a payload too short to read costs a try.
            allowance -= std::max<qsizetype>(closers[k] - start, kShortestImage);
            QStringList refused;
            if (holdsProgram(text, start, closers[k], refused)) {
                const Overrun o = overrunOpeners(text, t, i, closers[k], allowance);
                if (o.untried)
                    s.triedFrom = at + 1;
                else if (o.own) {
                    records.append({ at, closers[k] });
                    if (!o.openers.isEmpty())
                        s.overrun.insert(at, o.openers);
                } else if (k == first)
                    s.refused.insert(at, runsInto(index, at, o.openers.last()));
                // Every later closer of its index lies behind those records as well.
                break;
            }
            if (k == first)
                s.refused.insert(at, noProgram(index, refused));
        }
    }
    std::reverse(records.begin(), records.end());
    return s;
}

// The record whose payload holds a position, or -1; with `orClose`, also the one it closes.
qsizetype recordHolding(const QList<Span> &records, qsizetype position, bool orClose = false)
{
    const auto after = std::upper_bound(
        records.cbegin(), records.cend(), position, [](qsizetype p, const Span &s) { return p < s.at; });
    return after != records.cbegin()
            && (position < std::prev(after)->close || (orClose && position == std::prev(after)->close))
        ? std::prev(after) - records.cbegin()
        : -1;
}

// Why an opener outside every whole record begins none, as a problem; `next` is the first whole
// record behind it. The closers its record is known to end at are put in `framing`.
void nameDamaged(Records &r, const QByteArray &text, const Tags &t, const Search &s, qsizetype i,
    qsizetype next, QSet<qsizetype> &framing)
{
    const QList<Span> &records = s.records;
    const qsizetype pos = t.openers[i];
    const qsizetype start = pos + kTag + kIndexDigits;
    const int index = DigitsAt(text, pos + kTag, kIndexDigits);
    if (index < 0) {
        r.leaveOut(noIndex(pos), pos);
        framing << closerOfUnindexed(t, pos);
        return;
    }
    if (pos < s.triedFrom) {
        r.leaveOut(QStringLiteral("record %1 at byte %2 was left unread: the file is too damaged to "
                                  "search it whole")
                       .arg(indexText(index))
                       .arg(pos + 1),
            pos, { index });
        return;
    }
    const qsizetype own = firstFrom(t.closersOf.value(index), start);
    if (const qsizetype around = own < 0 ? -1 : recordHolding(records, own); around >= 0) {
        r.leaveOut(notClosed(index, pos)
                + QStringLiteral(": its closing tag stands inside record %1 at byte %2")
                      .arg(QString::fromLatin1(text.mid(records[around].at + kTag, kIndexDigits)))
                      .arg(records[around].at + 1),
            pos, { index });
        return;
    }
    if (own >= 0 && (next >= records.size() || records[next].at > own)) {
        // Framed by its own tags with nothing whole inside: what it holds is no program of its
        // own, as the search found, and every closer inside is its text.
        r.leaveOut(s.refused.value(pos, noProgram(index, {})), pos, { index });
        for (qsizetype k = placeFrom(t.closers, start); k < t.closers.size() && t.closers[k] <= own; ++k)
            framing << t.closers[k];
        return;
    }
    const qsizetype following = i + 1 < t.openers.size() ? t.openers[i + 1] : -1;
    const qsizetype close = firstFrom(t.closers, start);
    if (close >= 0 && (following < 0 || following > close)) {
        // No opener between: the closer ends this record, its index damaged.
        const int closed = DigitsAt(text, close + kTag, kIndexDigits);
        framing << close;
        r.leaveOut(endsWithAnothersCloser(index, pos, closed), pos, { index, closed });
        return;
    }
    r.leaveOut(notClosed(index, pos), pos, { index });
}

// An opener inside a whole record that begins a record of its own, run over by the whole one.
void nameOverrun(Records &r, const QByteArray &text, qsizetype inner, qsizetype around)
{
    const int index = DigitsAt(text, inner + kTag, kIndexDigits);
    const QString within = QStringLiteral(" stands inside record %1 at byte %2")
                               .arg(QString::fromLatin1(text.mid(around + kTag, kIndexDigits)))
                               .arg(around + 1);
    if (index < 0)
        r.leaveOut(QStringLiteral("a record at byte %1 without an index").arg(inner + 1) + within, inner);
    else
        r.leaveOut(QStringLiteral("record %1 at byte %2").arg(indexText(index)).arg(inner + 1) + within,
            inner, { index });
}

// Cuts every record of the earlier form out of the text: its whole records are taken, the tags
// inside them are their payloads' text, every other opener is named as a record left out, and so
// is every closer that no record accounts for.
Records cutEarlierRecords(const QByteArray &text)
{
    const Tags t = tagsOf(text, kOldOpener, kOldCloser);
    const Search s = wholeEarlierRecords(text, t);
    const QList<Span> &records = s.records;
    Records r;
    QList<LongIndex> longIndexes;
    QSet<qsizetype> framing;
    qsizetype next = 0;
    for (qsizetype i = 0; i < t.openers.size(); ++i) {
        const qsizetype pos = t.openers[i];
        if (next < records.size() && records[next].at == pos) {
            const Span &span = records[next++];
            takeRecord(r, longIndexes, text, pos, DigitsAt(text, pos + kTag, kIndexDigits),
                pos + kTag + kIndexDigits, span.close, true);
            for (const qsizetype inner : s.overrun.value(pos))
                nameOverrun(r, text, inner, pos);
            i = placeFrom(t.openers, span.close) - 1;
            continue;
        }
        nameDamaged(r, text, t, s, i, next, framing);
    }
    for (const qsizetype at : t.closers)
        if (recordHolding(records, at, true) >= 0)
            framing << at;
    nameUnopened(r, text, t, framing);
    settleLongIndexes(r, longIndexes);
    return r;
}

// The row a read program is filed under: the category its image carries, or the first one for a
// category the librarian has no row for (its bytes stay as they are).
int rowOf(const ObjProgramClass &program)
{
    const qint64 row = program.CatM();
    return row >= 0 && row < kShownRows ? int(row) : 0;
}

// A program read from a file joins its row as it stands; a cleared row keeps its old objects past
// its count, so the entry goes at the count.
void appendRead(int row, const ObjProgramClass &program)
{
    std::vector<ObjProgramClass> &entries = LIB_PRG[size_t(row)];
    entries.resize(size_t(LIB_PRG_SIZE[size_t(row)]));
    entries.push_back(program);
    LIB_PRG_SIZE[size_t(row)] = int(entries.size());
}

// Takes the programs read only when the whole text was good and every program has room.
bool take(const QMap<int, ObjProgramClass> &programs, QStringList &problems, QStringList *out)
{
    if (problems.isEmpty()) {
        std::array<int, kRows> added {};
        for (const ObjProgramClass &p : programs)
            ++added[size_t(rowOf(p))];
        for (int c = 0; c < kShownRows; ++c)
            if (added[size_t(c)] && LIB_PRG_SIZE[size_t(c)] + added[size_t(c)] > kRowEntries)
                problems
                    << QStringLiteral("category %1 would hold more than %2 programs").arg(c).arg(kRowEntries);
        if (Entries() + programs.size() > kLibraryEntries)
            problems << QStringLiteral("the library would hold more than %1 programs").arg(kLibraryEntries);
    }
    if (!problems.isEmpty()) {
        for (const QString &s : problems.mid(0, kProblemsShown))
            Diagnostics::log(QStringLiteral("program library refused: ") + s);
        if (problems.size() > kProblemsShown)
            Diagnostics::log(QStringLiteral("program library refused: %1 more problems")
                                 .arg(problems.size() - kProblemsShown));
        if (out)
            *out += problems;
        return false;
    }
    for (auto it = programs.cbegin(); it != programs.cend(); ++it) {
        const int row = rowOf(it.value());
        if (row != it.value().CatM())
            Diagnostics::log(QStringLiteral("library record %1: category %2 filed under 0")
                                 .arg(indexText(it.key()))
                                 .arg(it.value().CatM()));
        appendRead(row, it.value());
    }
    LIB_PRG_On = true;
    if (Win_Lib > 0)
        RefreshAll();
    return true;
}

// The image of a read record, or a problem naming it.
bool imageOk(const ObjProgramClass &program, int index, QStringList &problems)
{
    const QString why = ImageRefusal(program.DATA);
    if (!why.isEmpty())
        problems << QStringLiteral("record %1 %2").arg(indexText(index), why);
    return why.isEmpty();
}

// The program of a framed record, or the problems naming it.
bool readFramed(ObjProgramClass &program, const Framed &f, int index, QStringList &problems)
{
    if (!f.earlier)
        program.CopyFrom(f.payload);
    else if (!readEarlier(program, f.payload, index, problems))
        return false;
    return imageOk(program, index, problems);
}

bool isEarlierForm(const QByteArray &text)
{
    const qsizetype old = text.indexOf(kOldOpener);
    const qsizetype current = text.indexOf(kOpener);
    return old >= 0 && (current < 0 || old < current);
}

// Whether a text read in one form leaves records out: a record named, an index missing, or none
// at all.
bool leavesOut(const Records &r)
{
    return !r.problems.isEmpty() || r.framed.isEmpty() || r.framed.lastKey() != r.framed.size() - 1;
}

// The whole records of one reading by place, to tell whether a tag stands inside one.
class Places
{
public:
    Places() = default;
    explicit Places(const QMap<int, Framed> &records)
    {
        for (const Framed &f : records)
            spans_.append({ f.at, f.close + kTag + kIndexDigits });
        std::sort(spans_.begin(), spans_.end());
    }
    void add(const Framed &f)
    {
        const std::pair<qsizetype, qsizetype> span { f.at, f.close + kTag + kIndexDigits };
        spans_.insert(std::lower_bound(spans_.begin(), spans_.end(), span), span);
    }
    // True when a position lies inside a record, from its opener to the end of its closer's index.
    bool hold(qsizetype at) const
    {
        const auto after = std::upper_bound(spans_.cbegin(), spans_.cend(), at,
            [](qsizetype p, const std::pair<qsizetype, qsizetype> &s) { return p < s.first; });
        return after != spans_.cbegin() && at < std::prev(after)->second;
    }

private:
    QList<std::pair<qsizetype, qsizetype>> spans_;  // each reading's records never overlap
};

// One changed byte in an opener reads a record, or the whole file from its first record on, as the
// other form. Where the file's own form leaves records out, the other form's whole records are the
// file's as well: each is taken unless it lies inside a whole record of the file's own form (then
// it is that record's text) or its index is taken already. What either reading names is named,
// unless its tag stands inside a whole record the other reading took.
void takeOtherForm(Records &own, const Records &other)
{
    const Places ownPlaces(own.framed);
    Places taken;
    QList<Problem> twice;  // and the other records the other reading cannot give
    for (auto it = other.framed.cbegin(); it != other.framed.cend(); ++it) {
        if (ownPlaces.hold(it->at))
            continue;
        if (own.framed.contains(it.key())) {
            twice.append({ QStringLiteral("record %1 stands twice").arg(indexText(it.key())), it->at, {} });
            continue;
        }
        // Only a record that gives a program is the file's: tags of the other form that frame
        // none are named where they stand, and their indexes call no others missing.
        ObjProgramClass program;
        QStringList why;
        if (!readFramed(program, it.value(), it.key(), why)) {
            twice.append({ why.join(QStringLiteral("; ")), it->at, { it.key() } });
            continue;
        }
        own.framed.insert(it.key(), it.value());
        taken.add(it.value());
    }
    QList<Problem> problems;
    for (const Problem &p : own.problems)
        if (p.at < 0 || !taken.hold(p.at))
            problems.append(p);
    problems += twice;
    for (const Problem &p : other.problems)
        if (p.at < 0 || (!ownPlaces.hold(p.at) && !taken.hold(p.at)))
            problems.append(p);
    own.problems.clear();
    own.named.clear();
    for (const Problem &p : problems)
        own.leaveOut(p.text, p.at, p.names);
}

}  // namespace

QString ImageRefusal(const QByteArray &image)
{
    if (image.size() < kShortestImage)
        return QStringLiteral("holds %1 bytes, too few for a program").arg(image.size());
    // The closing tag with an index inside an image would end its record early, and the opening
    // tag with an index would start another record of that index, in a file that gives the
    // program that index.
    for (const char *tag : { kCloser, kOpener })
        for (qsizetype at = image.indexOf(tag); at >= 0; at = image.indexOf(tag, at + 1))
            if (DigitsAt(image, at + kTag, kIndexDigits) >= 0)
                return QStringLiteral("holds the library's %1 tag \"%2\" with an index")
                    .arg(tag == kCloser ? QStringLiteral("closing") : QStringLiteral("opening"),
                        QLatin1String(tag));
    return {};
}

namespace {

// The first problems of a list, and how many more there are, as one text.
QString shownProblems(const QStringList &problems)
{
    QStringList shown = problems.mid(0, kProblemsShown);
    if (problems.size() > kProblemsShown)
        shown << QStringLiteral("and %1 more").arg(problems.size() - kProblemsShown);
    return shown.join(QStringLiteral("; "));
}

}  // namespace

QString RefusalMessage(const QString &fileName, const QStringList &problems)
{
    return QStringLiteral("The program library \"%1\" was not loaded: %2.")
        .arg(fileName, shownProblems(problems));
}

QString SalvageMessage(const QString &fileName, int taken, const QStringList &leftOut)
{
    const QString loaded = taken == 1 ? QStringLiteral("its one whole program was loaded")
                                      : QStringLiteral("its %1 whole programs were loaded").arg(taken);
    return QStringLiteral("The program library \"%1\" is damaged; %2, and left out: %3.")
        .arg(fileName, loaded, shownProblems(leftOut));
}

QByteArray F_GET_DATA_FROM_FILE(const QByteArray &opener, const QByteArray &closer, const QByteArray &text)
{
    const qsizetype c = text.indexOf(opener);
    const qsizetype d = text.indexOf(closer, 2);
    if (c < 0 || d <= c)
        return {};
    const qsizetype length = d - c - opener.size();
    return length > 0 ? text.mid(c + opener.size(), length) : QByteArray();
}

QByteArray F_Collect_Library_Program()
{
    // The adders and the readers keep the library within what one file can number, and every
    // image in it free of the closing tag, so each record reads back as it was written.
    QByteArray text;
    qint64 index = 0;
    for (int c = 0; c < kShownRows; ++c) {
        const std::vector<ObjProgramClass> &entries = LIB_PRG[size_t(c)];
        const int count = qMin<int>(LIB_PRG_SIZE[size_t(c)], int(entries.size()));
        for (int k = 0; k < count; ++k)
            text += entries[size_t(k)].Format_LIB(index++);
    }
    return text;
}

bool F_Load_Library_Program(const QByteArray &text, QStringList *problems)
{
    if (text.size() < kShortestLibrary) {
        if (problems)
            *problems << QStringLiteral("it is too short to be a program library");
        return false;
    }
    if (isEarlierForm(text))
        return F_Load_Library_Program_old(text, problems);
    Records r = cutRecords(text);
    nameGaps(r);
    QStringList found = r.texts();
    QMap<int, ObjProgramClass> programs;
    for (auto it = r.framed.cbegin(); it != r.framed.cend(); ++it) {
        ObjProgramClass program;
        program.CopyFrom(it->payload);
        if (imageOk(program, it.key(), found))
            programs.insert(it.key(), program);
    }
    return take(programs, found, problems);
}

int F_Salvage_Library_Program(const QByteArray &text, QStringList &leftOut)
{
    if (text.size() < kShortestLibrary) {
        leftOut << QStringLiteral("it is too short to be a program library");
        return 0;
    }
    const bool earlier = isEarlierForm(text);
    Records r = earlier ? cutEarlierRecords(text) : cutRecords(text);
    if (leavesOut(r))
        takeOtherForm(r, earlier ? cutRecords(text) : cutEarlierRecords(text));
    nameGaps(r);
    leftOut += r.texts();
    int taken = 0;
    // What the programs refuse as they are read is told once, after them all.
    const Refusals::Held refusals;
    for (auto it = r.framed.cbegin(); it != r.framed.cend(); ++it) {
        ObjProgramClass program;
        if (!readFramed(program, it.value(), it.key(), leftOut))
            continue;
        const int row = rowOf(program);
        if (LIB_PRG_SIZE[size_t(row)] >= kRowEntries || Entries() >= kLibraryEntries) {
            leftOut << QStringLiteral("record %1 finds no room in the library").arg(indexText(it.key()));
            continue;
        }
        appendRead(row, program);
        ++taken;
    }
    for (const QString &s : leftOut.mid(0, kProblemsShown))
        Diagnostics::log(QStringLiteral("program library record left out: ") + s);
    if (taken > 0) {
        LIB_PRG_On = true;
        if (Win_Lib > 0)
            RefreshAll();
    }
    return taken;
}

bool F_Load_Library_Program_old(const QByteArray &text, QStringList *problems)
{
    if (text.size() < kShortestLibrary) {
        if (problems)
            *problems << QStringLiteral("it is too short to be a program library");
        return false;
    }
    Records r = cutEarlierRecords(text);
    nameGaps(r);
    QStringList found = r.texts();
    QMap<int, ObjProgramClass> programs;
    const Refusals::Held refusals;
    for (auto it = r.framed.cbegin(); it != r.framed.cend(); ++it) {
        ObjProgramClass program;
        if (readEarlier(program, it->payload, it.key(), found) && imageOk(program, it.key(), found))
            programs.insert(it.key(), program);
    }
    return take(programs, found, problems);
}

}  // namespace Lib_Prg_Module
