// The program library file: its writer, its loads and the salvage of a damaged one. Its records
// are cut by either form's rules (LibraryRecords.h).

#include "Lib_Prg_Module.h"
#include "LibraryRecords.h"
#include "app/DigitsAt.h"

#include <QMap>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "app/Diagnostics.h"
#include "app/Refusals.h"

namespace Lib_Prg_Module {

using LibraryRecords::cutEarlierRecords;
using LibraryRecords::cutRecords;
using LibraryRecords::Framed;
using LibraryRecords::indexText;
using LibraryRecords::kCloser;
using LibraryRecords::kIndexDigits;
using LibraryRecords::kOldCloser;
using LibraryRecords::kOldOpener;
using LibraryRecords::kOpener;
using LibraryRecords::kTag;
using LibraryRecords::nameGaps;
using LibraryRecords::Problem;
using LibraryRecords::readEarlier;
using LibraryRecords::Records;

namespace {

constexpr int kProblemsShown = 12;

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

// The whole records of one reading by place, to tell whether a tag stands in one's text. A
// current-form record's payload is its image, every byte of it. An earlier-form record's payload is
// a program record, whose bytes outside the sections its program is read from (between them and
// behind the last) are no program's text: a tag there stands in no record, and a record there is
// one of its own.
class Places
{
public:
    Places() = default;
    explicit Places(const QMap<int, Framed> &records)
    {
        for (const Framed &f : records)
            spans_.append(Span(f));
        std::sort(spans_.begin(), spans_.end());
    }
    void add(const Framed &f)
    {
        const Span span(f);
        spans_.insert(std::lower_bound(spans_.begin(), spans_.end(), span), span);
    }
    // True when the bytes from `from` to `to` lie inside a record, from its opener to the end of its
    // closer's index, and are text of its program.
    bool hold(qsizetype from, qsizetype to) const
    {
        const auto after = std::upper_bound(
            spans_.cbegin(), spans_.cend(), from, [](qsizetype p, const Span &s) { return p < s.from; });
        if (after == spans_.cbegin() || from >= std::prev(after)->to)
            return false;
        return std::prev(after)->programText(from, to);
    }
    bool holdTag(qsizetype at) const { return hold(at, at + kTag + kIndexDigits); }

private:
    struct Span
    {
        explicit Span(const Framed &f)
            : from(f.at)
            , to(f.close + kTag + kIndexDigits)
            , record(f)
        {
        }
        bool operator<(const Span &other) const { return from < other.from; }
        // Whether bytes of the text inside the record are its program's: blanked, the record reads
        // as another program or as none. Where its program lies is settled in one read of the
        // record, which tells most bytes apart (those asked about begin with a tag, so blanked
        // they change); only bytes it cannot tell, such as a tag the read was guided by, are tried
        // by reading the record with them blanked. A read of the whole record for every tag in it
        // would make the time grow with their number times its size.
        bool programText(qsizetype a, qsizetype b) const
        {
            if (!record.earlier)
                return true;
            const qsizetype start = record.close - record.payload.size();
            a = qMax(a, start) - start;
            b = qMin(b, record.close) - start;
            if (a >= b)
                return false;
            if (!places) {
                const Refusals::Held trial;
                places = ObjProgramClass::ProgramText_PRG(record.payload);
            }
            bool unsure = false;
            for (const ObjProgramClass::TextPlace &p : *places) {
                if (b - a >= kTag && p.textFrom <= a && b <= p.textTo)
                    return true;
                const bool passedOver = p.textTo <= a && b <= p.closerAt;
                unsure = unsure || (a < p.to && p.from < b && !passedOver);
            }
            return unsure && readsOtherwise(a, b);
        }
        bool readsOtherwise(qsizetype a, qsizetype b) const
        {
            QByteArray blanked = record.payload;
            blanked.replace(a, b - a, QByteArray(b - a, ' '));
            const Refusals::Held trial;
            if (!program)
                program = readProgram(record.payload);
            return *program != readProgram(blanked);
        }
        static QByteArray readProgram(const QByteArray &payload)
        {
            ObjProgramClass read;
            read.U_Format_PRG(payload);
            return read.DATA;
        }

        qsizetype from, to;
        Framed record;
        // Where the record's program lies, and that program, found once they are asked for.
        mutable std::optional<QList<ObjProgramClass::TextPlace>> places;
        mutable std::optional<QByteArray> program;
    };

    QList<Span> spans_;  // each reading's records never overlap
};

// One changed byte in an opener reads a record, or the whole file from its first record on, as the
// other form. Where the file's own form leaves records out, the other form's whole records are the
// file's as well: each is taken unless it lies in the text of a whole record of the file's own
// form (then it is that record's text) or its index is taken already. What either reading names is
// named, unless its tag stands in the text of a whole record the other reading took.
void takeOtherForm(Records &own, const Records &other)
{
    const Places ownPlaces(own.framed);
    Places taken;
    QList<Problem> twice;  // and the other records the other reading cannot give
    for (auto it = other.framed.cbegin(); it != other.framed.cend(); ++it) {
        if (ownPlaces.hold(it->at, it->close + kTag + kIndexDigits))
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
        if (p.at < 0 || !taken.holdTag(p.at))
            problems.append(p);
    problems += twice;
    for (const Problem &p : other.problems)
        if (p.at < 0 || (!ownPlaces.holdTag(p.at) && !taken.holdTag(p.at)))
            problems.append(p);
    own.problems.clear();
    own.named.clear();
    for (const Problem &p : problems)
        own.leaveOut(p.text, p.at, p.names);
}

// Every record of a text as one reading: its own form's records and, where they leave records
// out or the text holds a tag of the other form at all, the other form's whole records too (a
// library may hold records of both forms, and one of them unread is a program lost at the next
// save). A closer of the other form counts as well: it is what is left of a record whose opener
// lost a byte, and must be named. Every index missing is named.
Records readBothForms(const QByteArray &text)
{
    const bool earlier = isEarlierForm(text);
    Records r = earlier ? cutEarlierRecords(text) : cutRecords(text);
    if (leavesOut(r) || text.contains(earlier ? kOpener : kOldOpener)
        || text.contains(earlier ? kCloser : kOldCloser))
        takeOtherForm(r, earlier ? cutRecords(text) : cutEarlierRecords(text));
    nameGaps(r);
    return r;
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
    // One program of fewer than 70 bytes makes a text too short to be read as a library: spaces
    // behind its record, outside every record, make it one without changing what it holds.
    if (!text.isEmpty() && text.size() < kShortestLibrary)
        text = text.leftJustified(kShortestLibrary, ' ');
    return text;
}

bool F_Load_Library_Program(const QByteArray &text, QStringList *problems)
{
    if (text.size() < kShortestLibrary) {
        if (problems)
            *problems << QStringLiteral("it is too short to be a program library");
        return false;
    }
    const Records r = readBothForms(text);
    QStringList found = r.texts();
    QMap<int, ObjProgramClass> programs;
    const Refusals::Held refusals;
    for (auto it = r.framed.cbegin(); it != r.framed.cend(); ++it) {
        ObjProgramClass program;
        if (readFramed(program, it.value(), it.key(), found))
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
    const Records r = readBothForms(text);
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
