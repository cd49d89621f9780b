#include "Loader_Functions.h"
#include "app/DigitsAt.h"

#include <QCoreApplication>
#include <vector>

#include "FileKinds.h"
#include "app/Refusals.h"
#include "model/Loader_declar.h"
#include "model/NamedImage.h"
#include "model/VyxClass.h"
#include "protocol/ObjectKinds.h"

namespace Loader_Functions {

namespace {

constexpr int kTag = 10;
constexpr int kIdDigits = 4;

// The ID digits of the first closer between from and to; -1 when there is none.
int closerIdBetween(const QByteArray &section, const QByteArray &closer, qsizetype from, qsizetype to)
{
    const qsizetype at = section.indexOf(closer, from);
    return at >= 0 && at < to ? DigitsAt(section, at + kTag, kIdDigits) : -1;
}

// Walks the records of a section front to back, each once, handing every whole record whose ID
// lies in from..to to take. A record is its opener with four digits, the payload, and the closer
// with the same digits before the next record's opener; the first record of an ID counts. A
// record that cannot be told apart, is damaged, stands twice, carries an ID no file of the kind
// keeps, or holds a section tag (the editor's whole-instrument file could not give it back) is
// named in the report and skipped; the walk goes on with the next record.
template <typename Take>
void walk(
    const QByteArray &section, const FileKinds::Row &row, int from, int to, LoadReport &report, Take take)
{
    const QByteArray opener = FileKinds::RecordOpener(row);
    const QByteArray closer = FileKinds::RecordCloser(row);
    const QString kind = QLatin1String(row.plural);
    std::vector<bool> seen(size_t(row.lastId) + 1, false);
    // What the records' images refuse on the way in is told once, after the whole section.
    const Refusals::Held refusals;
    qsizetype pos = 0;
    while ((pos = section.indexOf(opener, pos)) >= 0) {
        const int id = DigitsAt(section, pos + kTag, kIdDigits);
        const qsizetype start = pos + kTag + kIdDigits;
        if (id < 0) {
            report.skipped
                << QStringLiteral("A record of the %1 at byte %2 has no ID.").arg(kind).arg(pos + 1);
            pos = start;
            continue;
        }
        const qsizetype next = section.indexOf(opener, start);
        const qsizetype end = section.indexOf(closer + FileKinds::Digits(id), start);
        if (end < 0 || (next >= 0 && next < end)) {
            // Its own closer is missing or damaged: what stands up to the next record is not
            // taken, and the records after it are read for themselves.
            const int other = closerIdBetween(section, closer, start, next >= 0 ? next : section.size());
            if (other >= 0 && other != id)
                report.skipped << QStringLiteral(
                    "%1 record %2 at byte %3 ends with the closing tag of record %4.")
                                      .arg(kind)
                                      .arg(id)
                                      .arg(pos + 1)
                                      .arg(other);
            else
                report.skipped << QStringLiteral("%1 record %2 is not closed.").arg(kind).arg(id);
            pos = start;
            continue;
        }
        pos = end + kTag + kIdDigits;
        if (id < 1 || id > row.lastId) {
            report.skipped << QStringLiteral("%1 record %2 has an ID no file keeps.").arg(kind).arg(id);
            continue;
        }
        if (id < from || id > to)
            continue;
        if (seen[size_t(id)]) {
            report.skipped
                << QStringLiteral("%1 record %2 stands twice; the first is kept.").arg(kind).arg(id);
            continue;
        }
        // The first record decides, an empty one too: it leaves the ID empty, and a later record
        // of the ID is a repeat like any other.
        seen[size_t(id)] = true;
        const QByteArray payload = section.mid(start, end - start);
        if (payload.isEmpty())
            continue;
        if (const QString why = FileKinds::Damage(row, payload); !why.isEmpty()) {
            report.skipped << QStringLiteral("%1 record %2 is damaged: %3.").arg(kind).arg(id).arg(why);
            continue;
        }
        if (const QByteArray tag = SectionTagIn(payload); !tag.isEmpty()) {
            report.skipped << QStringLiteral("%1 record %2 is damaged: it holds the section tag \"%3\".")
                                  .arg(kind)
                                  .arg(id)
                                  .arg(QString::fromLatin1(tag));
            continue;
        }
        take(id, payload);
        QCoreApplication::processEvents();
    }
}

// Images equal in length and bytes; two empty ones are equal.
bool same(const QByteArray &a, const QByteArray &b)
{
    return a.size() == b.size() && a == b;
}

}  // namespace

void LoadTo_USER_Program_All(VyxClass &target, const QByteArray &section, LoadReport &report)
{
    for (int id = Loader_declar::Bank_ROM_Prg_start(); id <= Loader_declar::Bank_ROM_Prg_end(); ++id)
        target.Program(id).ROM = true;
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kProgram);
    walk(section, row, Loader_declar::Bank_USER_Prg_start(), Loader_declar::Bank_USER_Prg_end(), report,
        [&](int id, const QByteArray &payload) { FileKinds::Take(target, row, id, payload); });
}

void LoadTo_USER_Setup_All(VyxClass &target, const QByteArray &section, LoadReport &report)
{
    for (int id = Loader_declar::Bank_ROM_Mlt_start(); id <= Loader_declar::Bank_ROM_Mlt_end(); ++id)
        target.Setup(id).ROM = true;
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kSetup);
    walk(section, row, Loader_declar::Bank_USER_Mlt_start(), Loader_declar::Bank_USER_Mlt_end(), report,
        [&](int id, const QByteArray &payload) { FileKinds::Take(target, row, id, payload); });
}

void LoadTo_USER_FXChain_All(
    VyxClass &target, VyxClass *factory, const QByteArray &section, LoadReport &report)
{
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kFXChain);
    walk(section, row, 1, Loader_declar::OBJrange_Fxc, report, [&](int id, const QByteArray &payload) {
        ObjFXChainClass &image = target.FXXChain(id);
        FileKinds::Take(target, row, id, payload);
        image.ROM = factory && same(image.DATA, factory->FXXChain(id).DATA);
    });
}

void LoadTo_USER_Alg_All(VyxClass &target, VyxClass *factory, const QByteArray &section, LoadReport &report)
{
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kAlgorithm);
    walk(section, row, 1, Loader_declar::OBJrange_alg, report, [&](int id, const QByteArray &payload) {
        ObjAlgClass &image = target.Alg(id);
        FileKinds::Take(target, row, id, payload);
        image.ROM = factory && same(image.DATA, factory->Alg(id).DATA);
    });
}

QByteArray SectionTagIn(const QByteArray &payload)
{
    for (const FileKinds::Row &row : FileKinds::kRows)
        for (const QByteArray &tag : { FileKinds::BankOpener(row), FileKinds::BankCloser(row) })
            if (payload.contains(tag))
                return tag;
    return {};
}

QByteArray Section(const QByteArray &file, int kind)
{
    const FileKinds::Row *row = FileKinds::Find(kind);
    if (!row)
        return {};
    const qsizetype open = file.indexOf(FileKinds::BankOpener(*row));
    if (open < 0)
        return {};
    const qsizetype start = open + kTag;
    const qsizetype close = file.indexOf(FileKinds::BankCloser(*row), start);
    return close < 0 ? QByteArray() : file.mid(start, close - start);
}

namespace {

// A kind's section that opens and never closes holds records that nothing reads: said, not passed
// over.
void reportUnclosed(const QByteArray &file, int kind, LoadReport &report)
{
    const FileKinds::Row &row = *FileKinds::Find(kind);
    const qsizetype open = file.indexOf(FileKinds::BankOpener(row));
    if (open >= 0 && file.indexOf(FileKinds::BankCloser(row), open + kTag) < 0)
        report.skipped << QStringLiteral("The section of the %1 is not closed; none of them was read.")
                              .arg(QLatin1String(row.plural));
}

}  // namespace

LoadReport Load_ALL_User(VyxClass &target, VyxClass *factory, const QByteArray &file)
{
    LoadReport report;
    for (int kind :
        { ObjectKinds::kProgram, ObjectKinds::kSetup, ObjectKinds::kFXChain, ObjectKinds::kAlgorithm })
        reportUnclosed(file, kind, report);
    LoadTo_USER_Program_All(target, Section(file, ObjectKinds::kProgram), report);
    LoadTo_USER_Setup_All(target, Section(file, ObjectKinds::kSetup), report);
    LoadTo_USER_FXChain_All(target, factory, Section(file, ObjectKinds::kFXChain), report);
    LoadTo_USER_Alg_All(target, factory, Section(file, ObjectKinds::kAlgorithm), report);
    return report;
}

int KindAt(qint64 index)
{
    switch (index) {
    case 0:
        return ObjectKinds::kSetup;
    case 1:
        return ObjectKinds::kProgram;
    case 2:
        return ObjectKinds::kFXChain;
    case 3:
        return ObjectKinds::kAlgorithm;
    case 4:
        return ObjectKinds::kSong;
    case 5:
        return ObjectKinds::kKeyMap;
    case 6:
        return ObjectKinds::kSample;
    case 7:
        return ObjectKinds::kShiftPattern;
    case 8:
        return ObjectKinds::kVelocityPattern;
    case 9:
        return ObjectKinds::kIntonation;
    default:
        return 0;
    }
}

int Bound(int kind)
{
    using namespace Loader_declar;
    switch (kind) {
    case ObjectKinds::kProgram:
        return OBJrange_Prg;
    case ObjectKinds::kSetup:
        return OBJrange_Stp;
    case ObjectKinds::kFXChain:
        return OBJrange_Fxc;
    case ObjectKinds::kAlgorithm:
        return OBJrange_alg;
    case ObjectKinds::kSong:
        return OBJrange_Song;
    case ObjectKinds::kShiftPattern:
        return OBJrange_PatShift;
    case ObjectKinds::kVelocityPattern:
        return OBJrange_PatVel;
    case ObjectKinds::kIntonation:
        return OBJrange_PatInt;
    case ObjectKinds::kKeyMap:
        return OBJrange_KeyM;
    case ObjectKinds::kSample:
        return OBJrange_Sample;
    default:
        return 0;
    }
}

namespace {

// Calls visit(id, name) for each object the set holds of the kind, ascending. Of the four kinds
// the window loads, factory-flagged objects are left out; the other kinds have no factory flag
// that counts.
template <typename Image, typename Visit> void visitPresent(const Image &image, int id, Visit &visit)
{
    if (image.OK())
        visit(id, image.Name());
}

template <typename Visit> void eachUser(VyxClass &set, int kind, Visit visit)
{
    const int top = Bound(kind);
    for (int id = 1; id <= top; ++id) {
        switch (kind) {
        case ObjectKinds::kProgram:
            if (const ObjProgramClass &p = set.Program(id); p.OK() && !p.ROM)
                visit(id, p.Name());
            break;
        case ObjectKinds::kSetup:
            if (const ObjSetupClass &s = set.Setup(id); s.OK() && !s.ROM)
                visit(id, s.Name());
            break;
        case ObjectKinds::kFXChain:
            if (const ObjFXChainClass &c = set.FXXChain(id); c.OK() && !c.ROM)
                visit(id, c.Name());
            break;
        case ObjectKinds::kAlgorithm:
            if (const ObjAlgClass &a = set.Alg(id); a.OK() && !a.ROM)
                visit(id, QByteArray("Alg ") + NamedImage::IdText(id));
            break;
        case ObjectKinds::kSong:
            if (const ObjSongClass &o = set.Song(id); o.OKN().isEmpty())
                visit(id, o.Name());
            break;
        case ObjectKinds::kKeyMap:
            visitPresent(set.KeyMap(id), id, visit);
            break;
        case ObjectKinds::kSample:
            visitPresent(set.Sample(id), id, visit);
            break;
        case ObjectKinds::kShiftPattern:
            visitPresent(set.Patt_Shift(id), id, visit);
            break;
        case ObjectKinds::kVelocityPattern:
            visitPresent(set.Patt_Vel(id), id, visit);
            break;
        case ObjectKinds::kIntonation:
            visitPresent(set.Patt_Int(id), id, visit);
            break;
        default:
            return;
        }
    }
}

}  // namespace

qint64 Display_NofO(VyxClass &set, int kind)
{
    qint64 n = 0;
    eachUser(set, kind, [&](int, const QByteArray &) { ++n; });
    return n;
}

QList<QPair<int, QString>> UserObjects(VyxClass &set, int kind)
{
    QList<QPair<int, QString>> objects;
    eachUser(set, kind, [&](int id, const QByteArray &name) {
        objects.append({ id, QString::fromLatin1(name) });
    });
    return objects;
}

QStringList DisplayObjElse(VyxClass &set, int kind)
{
    QStringList rows;
    eachUser(set, kind, [&](int id, const QByteArray &name) {
        rows << QString::fromLatin1(NamedImage::IdText(id) + ' ' + name);
    });
    return rows;
}

}  // namespace Loader_Functions
