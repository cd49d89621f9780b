// The cut of the program library file's earlier form: its records hold tagged program records,
// which may hold the form's own tags.

#include "LibraryRecords.h"
#include "app/DigitsAt.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

#include "OverrunSpans.h"
#include "app/FindTag.h"
#include "app/Refusals.h"
#include "model/ProgramRecordTags.h"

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

qsizetype earlierPayloadStart(const QByteArray &text, qsizetype opener)
{
    return opener + kTag + (DigitsAt(text, opener + kTag, kIndexDigits) >= 0 ? kIndexDigits : 0);
}

namespace {

// The tries of a span that holds no other opener of the form, with the program reader: it reads
// only bytes of its own, and no two such spans overlap, so all of them together read the file
// once. Every record framed by its own tags whose program spells none of the form's openers is
// one of them. A payload that holds neither tag a program begins with (the whole form's image
// opener, the segmented form's common opener) holds none, which is told without a read.
class AloneTries
{
public:
    explicit AloneTries(const QByteArray &text)
        : text_(text)
    {
        for (const QByteArrayView tag : { ProgramRecordTags::kWholeOpener, ProgramRecordTags::kCommonOpener })
            for (qsizetype at = FindTag(text, tag); at >= 0; at = FindTag(text, tag, at + 1))
                programOpeners_.append(at);
        std::sort(programOpeners_.begin(), programOpeners_.end());
    }

    // Whether a payload holds a program; only tried out, so what it refuses is kept, not shown.
    bool holds(qsizetype start, qsizetype end, QStringList &refused) const
    {
        refused.clear();
        const qsizetype first = firstFrom(programOpeners_, start);
        if (first < 0 || first + kTag > end)
            return false;
        Refusals::Held trial;
        ObjProgramClass program;
        program.U_Format_PRG(QByteArray::fromRawData(text_.constData() + start, end - start));
        refused = trial.Take();
        return program.OK();
    }

private:
    const QByteArray &text_;
    QList<qsizetype> programOpeners_;  // in file order
};

QString runsInto(int index, qsizetype pos, qsizetype inner)
{
    return notClosed(index, pos)
        + QStringLiteral(": its closing tag ends the record at byte %1").arg(inner + 1);
}

}  // namespace

// The earlier form's whole records in file order: each runs from an opener to a closer of its own
// index with a program between. Its payload is a program record that may hold the form's tags, so
// where two such spans cross or one holds the other, only one is a record and the other is
// damaged: a span that holds the opener of a record is not one, whether that record lies inside it
// (this opener lost its closer and runs to a later one) or ends behind it (this closer is text of
// that record's payload), and neither is a span that holds an opener framing a program up to the
// span's closer. Chosen from the back of the file, every record is known before any span in front
// of it is tried, so no whole record is ever passed over, whatever damage lies around it.
//
// The openers inside a span that begin records it runs over are found from its closer back: the
// nearest one whose bytes up to the closer hold a program is such a record, its own closer lost or
// its index damaged, and so is the nearest one in front of that whose bytes up to that one's opener
// hold a program, and so on. An opener that is text of a program (a name that spells it) frames
// none. The span is a record where its bytes in front of the last of them still hold a program,
// its own: that is, where the span's opener is the next in that row.
EarlierSearch searchEarlierRecords(const QByteArray &text, const Tags &t)
{
    EarlierSearch s;
    const AloneTries tries(text);
    std::optional<OverrunSpans> overrun;
    QList<Span> &records = s.records;  // from the back until the end
    for (qsizetype i = t.openers.size() - 1; i >= 0; --i) {
        const qsizetype at = t.openers[i];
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
        // A span alone among the openers holds no record but its own, and no record found behind
        // it can begin inside it: it is a record when it holds a program.
        if (i + 1 >= t.openers.size() || earlierPayloadStart(text, t.openers[i + 1]) >= close) {
            QStringList refused;
            if (tries.holds(start, close, refused))
                records.append({ at, close });
            else
                s.refused.insert(at, noProgram(index, refused));
            continue;
        }
        if (!overrun)
            overrun.emplace(text, t);
        if (!overrun->holds(start, close)) {
            s.refused.insert(at, noProgram(index, overrun->refused(start, close)));
            continue;
        }
        const qsizetype inner = overrun->nearestHolding(close);
        if (inner <= i) {
            records.append({ at, close });
            continue;
        }
        const qsizetype last = overrun->lastBehind(inner, i);
        if (overrun->inFront(last) != i) {
            s.refused.insert(at, runsInto(index, at, t.openers[last]));
            continue;
        }
        records.append({ at, close });
        QList<qsizetype> &inside = s.overrun[at];
        for (qsizetype j = inner; j > i; j = overrun->inFront(j))
            inside << t.openers[j];
    }
    std::reverse(records.begin(), records.end());
    return s;
}

namespace {

// The record whose payload holds a position, or -1.
qsizetype recordHolding(const QList<Span> &records, qsizetype position)
{
    const auto after = std::upper_bound(
        records.cbegin(), records.cend(), position, [](qsizetype p, const Span &s) { return p < s.at; });
    return after != records.cbegin() && position < std::prev(after)->close
        ? std::prev(after) - records.cbegin()
        : -1;
}

// The closers that records left out are known to end at, and the spans that frame no program
// with nothing whole inside: every closer inside them is text of what they hold. Kept as spans
// and laid over the closers once, since one closer may lie inside thousands of them.
struct Framing
{
    QSet<qsizetype> closers;
    QList<Span> spans;

    void add(qsizetype closer) { closers << closer; }
    void addSpan(qsizetype from, qsizetype to) { spans.append({ from, to }); }
    // The closers of a text that lie inside a span, from its start up to and with its end.
    void layOver(const QList<qsizetype> &all)
    {
        std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.at < b.at; });
        qsizetype k = 0;
        qsizetype reach = -1;  // the furthest end of the spans begun so far
        for (const qsizetype at : all) {
            while (k < spans.size() && spans[k].at <= at)
                reach = std::max(reach, spans[k++].close);
            if (at <= reach)
                closers << at;
        }
    }
};

// Why an opener outside every whole record begins none, as a problem; `next` is the first whole
// record behind it. What its record is known to end at goes into `framing`.
void nameDamaged(Records &r, const QByteArray &text, const Tags &t, const EarlierSearch &s, qsizetype i,
    qsizetype next, Framing &framing)
{
    const QList<Span> &records = s.records;
    const qsizetype pos = t.openers[i];
    const qsizetype start = pos + kTag + kIndexDigits;
    const int index = DigitsAt(text, pos + kTag, kIndexDigits);
    if (index < 0) {
        r.leaveOut(noIndex(pos), pos);
        framing.add(closerOfUnindexed(t, pos));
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
        framing.addSpan(start, own);
        return;
    }
    const qsizetype following = i + 1 < t.openers.size() ? t.openers[i + 1] : -1;
    const qsizetype close = firstFrom(t.closers, start);
    if (close >= 0 && (following < 0 || following > close)) {
        // No opener between: the closer ends this record, its index damaged.
        const int closed = DigitsAt(text, close + kTag, kIndexDigits);
        framing.add(close);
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
    const EarlierSearch s = searchEarlierRecords(text, t);
    const QList<Span> &records = s.records;
    Records r;
    QList<LongIndex> longIndexes;
    Framing framing;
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
    for (const Span &record : records)
        framing.addSpan(record.at, record.close);
    framing.layOver(t.closers);
    nameUnopened(r, text, t, framing.closers);
    settleLongIndexes(r, longIndexes);
    return r;
}

}  // namespace Lib_Prg_Module::LibraryRecords
