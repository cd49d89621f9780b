// The cut of the program library file's earlier form: its records hold tagged program records,
// which may hold the form's own tags.

#include "LibraryRecords.h"
#include "app/DigitsAt.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "app/Refusals.h"

namespace Lib_Prg_Module::LibraryRecords {

namespace {

// The problem naming an earlier-form record whose program does not read, with what it refused.
QString noProgram(int index, const QStringList &refused)
{
    return refused.isEmpty() ? QStringLiteral("record %1 holds no program").arg(indexText(index))
                             : QStringLiteral("record %1 holds no program (%2)")
                                   .arg(indexText(index), refused.join(QStringLiteral(", ")));
}

}  // namespace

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

namespace {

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
// a library was ever written to needs, since each of its records is tried about once. Even a
// payload too short to read costs as much as a short program record.
constexpr qsizetype kLeastTryCost = 100;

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
        allowance -= std::max<qsizetype>(end - start, kLeastTryCost);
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
        const qsizetype whole = records.isEmpty() ? text.size() : records.last().at;
        const QList<qsizetype> &closers = t.closersOf.value(index);
        const qsizetype first = placeFrom(closers, start);
        // A record ends at the first closer of its index. A span running on over it, to a second
        // opener of the index behind it or to a later closer, would take that closer and the bytes
        // behind it for the program's: the file contradicts itself, and such a span is no record.
        // (An opener before that closer is text of this record's program, a name that spells it.)
        if (first >= closers.size() || closers[first] >= whole)
            continue;
        const qsizetype close = closers[first];
        // Even a payload too short to read costs a try.
        allowance -= std::max<qsizetype>(close - start, kLeastTryCost);
        QStringList refused;
        if (!holdsProgram(text, start, close, refused)) {
            s.refused.insert(at, noProgram(index, refused));
            continue;
        }
        const Overrun o = overrunOpeners(text, t, i, close, allowance);
        if (o.untried)
            s.triedFrom = at + 1;
        else if (o.own) {
            records.append({ at, close });
            if (!o.openers.isEmpty())
                s.overrun.insert(at, o.openers);
        } else
            s.refused.insert(at, runsInto(index, at, o.openers.last()));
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

}  // namespace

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

}  // namespace Lib_Prg_Module::LibraryRecords
