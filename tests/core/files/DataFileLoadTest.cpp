// What a data file puts into the store at start-up. The rule, written here apart from the readers:
// a record is usable when it is whole (its own closer ends it before the next record begins), holds
// an object of its kind (not an empty payload, not an unused ID's record, not damage) and has an ID
// the file keeps. A file the strict reader takes gives the store exactly its usable records. A file
// it refuses gives the store the usable records of IDs that have only one, and names the rest; when
// there are none, the file is refused as a whole and the kind falls back to its factory objects.
// Either way, what changes in the store depends on the usable records alone.

#include <QRandomGenerator>
#include <algorithm>
#include <map>
#include <vector>

#include "FilesFixture.h"
#include "TestData.h"
#include "files/FileKinds.h"
#include "files/Preset_Module.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;

namespace {

using FileKinds::Row;

int highestId(const Row &row)
{
    return row.code == ObjectKinds::kFXChain ? VyxClass::kChainEntries - 1 : VyxClass::kStoreEntries - 1;
}

// The image an object of the store holds, where it is held: every object is looked at after every load.
QByteArray &imageAt(VyxClass &store, const Row &row, int id)
{
    switch (row.code) {
    case ObjectKinds::kProgram:
        return store.Program(id).DATA;
    case ObjectKinds::kSetup:
        return store.Setup(id).DATA;
    case ObjectKinds::kFXChain:
        return store.FXXChain(id).DATA;
    case ObjectKinds::kAlgorithm:
        return store.Alg(id).DATA;
    case ObjectKinds::kSong:
        return store.Song(id).DATA;
    case ObjectKinds::kShiftPattern:
        return store.Patt_Shift(id).DATA;
    case ObjectKinds::kVelocityPattern:
        return store.Patt_Vel(id).DATA;
    case ObjectKinds::kIntonation:
        return store.Patt_Int(id).DATA;
    case ObjectKinds::kKeyMap:
        return store.KeyMap(id).DATA;
    case ObjectKinds::kSample:
        return store.Sample(id).DATA;
    default:
        return store.FXpreset(id).DATA;
    }
}

// The inner tag name of a kind's whole form; none for the kinds whose payload is the image.
const char *innerTag(const Row &row)
{
    switch (row.code) {
    case ObjectKinds::kProgram:
        return "Prog_Dat*";
    case ObjectKinds::kSetup:
        return "Set*-Dat*";
    case ObjectKinds::kFXChain:
        return "FX*-*Data";
    default:
        return nullptr;
    }
}

// What a payload of "zz" is damaged by, where it is damage at all.
QString shortPayloadDamage(const Row &row)
{
    switch (row.code) {
    case ObjectKinds::kProgram:
        return QStringLiteral("it holds no readable program");
    case ObjectKinds::kSetup:
        return QStringLiteral("it holds no readable setup");
    case ObjectKinds::kFXChain:
        return QStringLiteral("it holds no readable FX chain");
    case ObjectKinds::kAlgorithm:
        return QStringLiteral("its algorithm has 2 bytes, not 24");
    default:
        return {};
    }
}

QString refusal(const Row &row, const QString &why)
{
    const QString fallback = row.code == ObjectKinds::kSample
        ? QStringLiteral("The samples stay empty")
        : QStringLiteral("The factory %1 are used").arg(QLatin1String(row.plural));
    return QStringLiteral("The data file \"%1\" is damaged (%2) and was not loaded. %3; the file was kept as "
                          "\"%1.damaged\".")
        .arg(QLatin1String(row.dataFile), why, fallback);
}

// One piece of a generated file, between its section tags.
struct Piece
{
    enum Type { Whole, Empty, Unused, Damaged, Cut, NoId, BadId, StrayCloser, Junk } type;
    int id = -1;
    QByteArray bytes = {};
    QString damage = {};  // Damaged: in the reader's words
    QByteArray image = {};  // Whole: the object it holds
    qsizetype at = 0;  // its first byte in the file
};

struct Generated
{
    bool opener = true, closer = true;
    QList<Piece> pieces;
    QByteArray after;  // behind the section's closer
    QByteArray text;

    // What the file is made of, in a line: "[ W2 E6 D5 C200 S201 N B7301 J O2936 ]+" for whole,
    // empty, unused (U), damaged and cut records, stray closers, a record without an ID, one of an
    // ID no object has, stray bytes and an object at an ID the file does not keep; the brackets
    // are the section's tags, a "+" stray bytes behind them.
    std::string Describe(int lastId) const
    {
        std::string out = opener ? "[" : "";
        for (const Piece &p : pieces) {
            static const char *const letters[] = { "W", "E", "U", "D", "C", "N", "B", "S", "J" };
            const bool outside = p.type == Piece::Whole && (p.id < 1 || p.id > lastId);
            out += std::string(" ") + (outside ? "O" : letters[p.type]);
            if (p.id >= 0)
                out += std::to_string(p.id);
        }
        return out + (closer ? " ]" : "") + (after.isEmpty() ? "" : "+");
    }
};

// The whole rule's answer for a file.
struct Expected
{
    bool factory = false;  // the kind's factory objects, and nothing of the file
    // Otherwise: the IDs that hold an object of the file, and its image; every other ID keeps
    // what it was built with.
    std::map<int, QByteArray> objects;
    QString message;  // none: the file stays where it is
};

// A file refused as a whole: the kind's factory objects, and a message saying why.
Expected refused(const Row &row, const QString &why)
{
    Expected e;
    e.factory = true;
    e.message = refusal(row, why);
    return e;
}

// The kinds in the order the start-up loads them.
constexpr int kLoadOrder[] = { ObjectKinds::kProgram, ObjectKinds::kSetup, ObjectKinds::kFXChain,
    ObjectKinds::kSong, ObjectKinds::kKeyMap, ObjectKinds::kAlgorithm, ObjectKinds::kVelocityPattern,
    ObjectKinds::kShiftPattern, ObjectKinds::kIntonation, ObjectKinds::kFXPreset, ObjectKinds::kSample };

class DataFileLoad : public FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        VyxClass built;
        for (const Row &row : FileKinds::kRows) {
            VyxClass fresh;
            if (row.code == ObjectKinds::kFXPreset)
                Preset_Module::Load_Factory_FXPresets(fresh);
            else if (row.code != ObjectKinds::kSample)
                Preset_Module::Load_Factory(fresh, row.code);
            factory.push_back(imagesOf(fresh, row));
            asBuilt.push_back(imagesOf(built, row));
        }
    }

    static std::vector<QByteArray> imagesOf(VyxClass &store, const Row &row)
    {
        std::vector<QByteArray> images(size_t(highestId(row) + 1));
        for (int id = 0; id <= highestId(row); ++id)
            images[size_t(id)] = imageAt(store, row, id);
        return images;
    }
    static size_t indexOf(const Row &row) { return size_t(&row - FileKinds::kRows); }

    // A data file of the folder, and what the rule gives for it.
    struct File
    {
        const Row *row;
        QByteArray text;
        Expected expected;
    };

    // A start-up with a data folder that holds these files, the store as built.
    void startWith(const QList<File> &files)
    {
        QDir(Folders::data()).removeRecursively();
        QDir().mkpath(Folders::data());
        for (const File &f : files) {
            QFile file(dataFile(f.row->dataFile));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(f.text) == f.text.size());
        }
        for (const Row &row : FileKinds::kRows)
            for (int id = 0; id <= highestId(row); ++id)
                imageAt(store(), row, id) = asBuilt[indexOf(row)][size_t(id)];
        ui.messages.clear();
        Load_ALL_Vyx();
    }

    // Every object of the store against the rule: each file's kind as expected, every other kind
    // its factory objects; the messages in the order the kinds load, and where each file is.
    void check(const QList<File> &files)
    {
        QStringList messages;
        std::vector<const File *> fileOf(std::size(FileKinds::kRows), nullptr);
        for (const int code : kLoadOrder)
            for (const File &f : files)
                if (f.row->code == code) {
                    fileOf[indexOf(*f.row)] = &f;
                    if (!f.expected.message.isEmpty())
                        messages << f.expected.message;
                }
        EXPECT_EQ(ui.messages.join(QLatin1Char('\n')).toStdString(),
            messages.join(QLatin1Char('\n')).toStdString());
        for (size_t k = 0; k < std::size(FileKinds::kRows); ++k) {
            const Row &row = FileKinds::kRows[k];
            const Expected *e = fileOf[k] && !fileOf[k]->expected.factory ? &fileOf[k]->expected : nullptr;
            for (int id = 0; id <= highestId(row); ++id) {
                const QByteArray *want = &(e ? asBuilt : factory)[k][size_t(id)];
                if (e)
                    if (const auto it = e->objects.find(id); it != e->objects.end())
                        want = &it->second;
                const QByteArray &held = imageAt(store(), row, id);
                if (held != *want) {
                    ADD_FAILURE() << row.dataFile << " ID " << id << " holds " << held.size()
                                  << " bytes, expected " << want->size();
                    break;
                }
            }
        }
        for (const File &f : files) {
            const QString path = dataFile(f.row->dataFile);
            const bool kept = f.expected.message.isEmpty();
            EXPECT_EQ(read(kept ? path : path + ".damaged"), f.text) << f.row->dataFile;
            EXPECT_EQ(QFile::exists(path), kept) << f.row->dataFile;
        }
    }

    // Every kind's objects, by row: as the store is built, and its factory objects.
    std::vector<std::vector<QByteArray>> asBuilt, factory;
};

// The rule itself, from the pieces a file was made of.
class Rule
{
public:
    Rule(const Row &row, const Generated &g)
        : row_(row)
        , g_(g)
    {
    }

    Expected operator()() const
    {
        Expected e;
        if (g_.text.isEmpty()) {
            e.factory = true;  // an empty file stands for none
            return e;
        }
        const QString strict = strictRefusal();
        if (strict.isEmpty()) {
            for (const Piece &p : g_.pieces)
                if (p.type == Piece::Whole && kept(p.id))
                    e.objects[p.id] = p.image;
            return e;
        }
        QStringList leftOut;
        std::map<int, int> objectsOf;  // every whole record holding an object, by ID
        for (const Piece &p : g_.pieces) {
            switch (p.type) {
            case Piece::NoId:
                leftOut << QStringLiteral("a record at byte %1 has no ID").arg(p.at + 1);
                break;
            case Piece::Cut:
                leftOut << QStringLiteral("record %1 is cut off or not closed").arg(p.id);
                break;
            case Piece::BadId:
                leftOut << QStringLiteral("record %1 has an ID no object can have").arg(p.id);
                break;
            case Piece::Damaged:
                leftOut << QStringLiteral("record %1 is damaged: %2").arg(p.id).arg(p.damage);
                break;
            case Piece::Whole:
                if (++objectsOf[p.id] == 2)
                    leftOut << QStringLiteral("record %1 stands twice").arg(p.id);
                break;
            default:
                break;
            }
        }
        for (const Piece &p : g_.pieces)
            if (p.type == Piece::StrayCloser)
                leftOut << QStringLiteral("record %1 is not opened: only its closing tag is left, at byte %2")
                               .arg(p.id)
                               .arg(p.at + 1);
        if (!g_.closer)
            leftOut << QStringLiteral("it ends before the end of its section, so what followed is lost");
        for (const Piece &p : g_.pieces)
            if (p.type == Piece::Whole && kept(p.id) && objectsOf[p.id] == 1)
                e.objects[p.id] = p.image;
        if (e.objects.empty())
            return refused(row_, strict);
        if (!leftOut.isEmpty()) {
            const int n = int(e.objects.size());
            QStringList shown = leftOut.mid(0, 12);
            if (leftOut.size() > 12)
                shown << QStringLiteral("and %1 more").arg(leftOut.size() - 12);
            e.message
                = QStringLiteral("The data file \"%1\" is damaged; %2, and left out: %3. The file was kept "
                                 "as \"%1.damaged\".")
                      .arg(QLatin1String(row_.dataFile),
                          n == 1 ? QStringLiteral("its one whole record was loaded")
                                 : QStringLiteral("its %1 whole records were loaded").arg(n),
                          shown.join(QStringLiteral("; ")));
        }
        return e;
    }

private:
    bool kept(int id) const { return id >= 1 && id <= row_.lastId; }

    // Why the strict reader refuses the file: the first thing that is not a whole section of whole
    // records in ascending ID order; empty when it takes it.
    QString strictRefusal() const
    {
        if (!g_.opener)
            return QStringLiteral("it holds no section of %1").arg(QLatin1String(row_.plural));
        int last = -1;
        for (const Piece &p : g_.pieces) {
            switch (p.type) {
            case Piece::Junk:
            case Piece::StrayCloser:
                return QStringLiteral("it holds unknown bytes at byte %1").arg(p.at + 1);
            case Piece::NoId:
                return QStringLiteral("a record at byte %1 has no ID").arg(p.at + 1);
            case Piece::BadId:
                return QStringLiteral("record %1 has an ID no object can have").arg(p.id);
            default:
                break;
            }
            if (p.id <= last)
                return QStringLiteral("record %1 stands after record %2").arg(p.id).arg(last);
            if (p.type == Piece::Cut)
                return QStringLiteral("record %1 is cut off or not closed").arg(p.id);
            if (p.type == Piece::Damaged)
                return QStringLiteral("record %1 is damaged: %2").arg(p.id).arg(p.damage);
            last = p.id;
        }
        if (!g_.closer)
            return QStringLiteral("it ends before the end of its section");
        if (!g_.after.isEmpty())
            return QStringLiteral("it holds unknown bytes after its section");
        return {};
    }

    const Row &row_;
    const Generated &g_;
};

// Files of one kind made of whole, empty, unused, damaged and cut records, records without an ID
// or with one no object has, stray closers and stray bytes, in ascending order or any order, with
// IDs drawn from a few so that they repeat.
class Files
{
public:
    Files(const Row &row, quint32 seed)
        : row_(row)
        , random_(seed)
    {
    }

    Generated next()
    {
        Generated g;
        const bool clean = random_.bounded(10) < 3;  // a whole section the strict reader takes
        g.opener = clean || random_.bounded(20) != 0;
        g.closer = clean || random_.bounded(8) != 0;
        if (!clean && g.closer && random_.bounded(16) == 0)
            g.after = junk();
        const int n = int(random_.bounded(9));
        int reserved = 0;  // cut records and stray closers have IDs of their own
        for (int i = 0; i < n; ++i)
            g.pieces << (clean ? cleanPiece() : anyPiece(reserved));
        if (clean) {
            std::sort(
                g.pieces.begin(), g.pieces.end(), [](const Piece &a, const Piece &b) { return a.id < b.id; });
            g.pieces.erase(std::unique(g.pieces.begin(), g.pieces.end(),
                               [](const Piece &a, const Piece &b) { return a.id == b.id; }),
                g.pieces.end());
        }
        if (g.opener)
            g.text = FileKinds::BankOpener(row_);
        for (Piece &p : g.pieces) {
            p.at = g.text.size();
            g.text += p.bytes;
        }
        if (g.closer)
            g.text += FileKinds::BankCloser(row_) + g.after;
        return g;
    }

private:
    QByteArray opener(const QByteArray &id) const { return QByteArray(row_.record) + '>' + id; }
    QByteArray closer(const QByteArray &id) const { return '<' + QByteArray(row_.record) + id; }
    QByteArray record(int id, const QByteArray &payload) const
    {
        return opener(FileKinds::Digits(id)) + payload + closer(FileKinds::Digits(id));
    }
    int poolId()
    {
        const int pool[] = { 1, 2, 3, 4, 5, 6, row_.lastId };
        return pool[random_.bounded(int(std::size(pool)))];
    }
    // An ID no object of the file is kept at: 0, or one above the IDs the file keeps.
    int outsideId()
    {
        if (row_.lastId >= VyxClass::kChainEntries - 1 || random_.bounded(2) == 0)
            return 0;
        return row_.lastId + 1 + int(random_.bounded(quint32(VyxClass::kChainEntries - 1 - row_.lastId)));
    }
    QByteArray junk()
    {
        QByteArray b;
        for (int i = 1 + int(random_.bounded(20)); i > 0; --i)
            b += char('a' + random_.bounded(26));
        return b;
    }
    Piece whole(int id)
    {
        Piece p { Piece::Whole, id, {} };
        const int seed = ++images_;
        if (row_.code == ObjectKinds::kAlgorithm) {
            p.image = StoreFill::Image(24, seed);
            p.bytes = record(id, p.image);
            return p;
        }
        const char *inner = innerTag(row_);
        p.image
            = StoreFill::Image(inner ? 120 + int(random_.bounded(200)) : 1 + int(random_.bounded(200)), seed);
        p.bytes = record(id, inner ? QByteArray(inner) + '>' + p.image + '<' + inner : p.image);
        return p;
    }
    Piece nothing(int id)
    {
        const char *inner = innerTag(row_);
        if (inner && random_.bounded(2))
            return { Piece::Unused, id, record(id, QByteArray(inner) + "><" + inner) };
        return { Piece::Empty, id, record(id, {}) };
    }
    Piece cleanPiece()
    {
        const int id = random_.bounded(6) == 0 ? outsideId() : poolId();
        return random_.bounded(3) == 0 ? nothing(id) : whole(id);
    }
    Piece anyPiece(int &reserved)
    {
        const int id = poolId();
        switch (random_.bounded(16)) {
        case 0:
        case 1:
        case 2:
            return nothing(id);
        case 3:
        case 4: {
            Piece p = whole(id);
            if (!shortPayloadDamage(row_).isEmpty() && random_.bounded(2))
                return { Piece::Damaged, id, record(id, "zz"), shortPayloadDamage(row_) };
            // Another record's closer inside the payload, its ID spoilt.
            return { Piece::Damaged, id, record(id, FileKinds::Payload(p.bytes) + closer("zz")),
                QStringLiteral("it holds the tags of a record") };
        }
        case 5: {
            const int own = 200 + reserved++;
            return { Piece::Cut, own, opener(FileKinds::Digits(own)) + FileKinds::Payload(whole(own).bytes) };
        }
        case 6: {
            const int own = 200 + reserved++;
            return { Piece::StrayCloser, own, closer(FileKinds::Digits(own)) };
        }
        case 7:
            return { Piece::NoId, -1, opener("1x2y") + FileKinds::Payload(whole(id).bytes) + closer("1x2y") };
        case 8: {
            const int bad = VyxClass::kChainEntries + int(random_.bounded(9999 - VyxClass::kChainEntries));
            return { Piece::BadId, bad, record(bad, FileKinds::Payload(whole(bad).bytes)) };
        }
        case 9:
            return { Piece::Junk, -1, junk() };
        case 10:
            return whole(outsideId());
        default:
            return whole(id);
        }
    }

    const Row &row_;
    QRandomGenerator random_;
    int images_ = 0;
};

}  // namespace

// Each round starts with a folder of one generated file of every kind.
TEST_F(DataFileLoad, WhatAFileChangesInTheStoreDependsOnlyOnItsUsableRecords)
{
    std::vector<Files> generators;
    for (const Row &row : FileKinds::kRows)
        generators.emplace_back(row, 20261540 + quint32(row.code));
    for (int round = 0; round < 100; ++round) {
        QList<File> files;
        std::vector<Generated> made;
        std::string what = "round " + std::to_string(round);
        for (const Row &row : FileKinds::kRows) {
            made.push_back(generators[indexOf(row)].next());
            const Generated &g = made.back();
            files.append({ &row, g.text, Rule(row, g)() });
            what += std::string("\n") + row.dataFile + ": " + g.Describe(row.lastId);
        }
        SCOPED_TRACE(what);
        startWith(files);
        check(files);
        if (HasFailure())
            return;
    }
}

// A damaged file whose only other record holds nothing (an empty payload, or an unused ID's record)
// reads as the same file without that record: no record of it is whole, so it is refused as a
// whole and the kind's factory objects are loaded.
TEST_F(DataFileLoad, AnEmptyRecordBesideDamageLeavesTheFileRefusedAsAWhole)
{
    struct Case
    {
        const char *file;
        int kind;
        const char *why;
    };
    const Case cases[] = {
        { "folder/program-damaged-beside-an-empty-record.dat", ObjectKinds::kProgram,
            "record 2 is damaged: it holds no readable program" },
        { "folder/program-damaged-alone.dat", ObjectKinds::kProgram,
            "record 2 is damaged: it holds no readable program" },
        { "folder/setup-damaged-beside-an-empty-record.dat", ObjectKinds::kSetup,
            "record 2 is damaged: it holds no readable setup" },
        { "folder/fxchain-damaged-beside-an-empty-record.dat", ObjectKinds::kFXChain,
            "record 2 is damaged: it holds no readable FX chain" },
        { "folder/algorithm-damaged-beside-an-empty-record.dat", ObjectKinds::kAlgorithm,
            "record 2 is damaged: its algorithm has 2 bytes, not 24" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const Row &row = *FileKinds::Find(c.kind);
        const QList<File> files { { &row, TestData(QLatin1String(c.file)),
            refused(row, QLatin1String(c.why)) } };
        ASSERT_FALSE(files[0].text.isEmpty());
        startWith(files);
        check(files);
    }
    // An unused program's record, as the editor writes one, holds nothing either.
    const Row &programs = *FileKinds::Find(ObjectKinds::kProgram);
    const QByteArray text
        = "Prog*Bank>Prog*Dat*>0001Prog_Dat*><Prog_Dat*<Prog*Dat*0001Prog*Dat*>0002zz<Prog*Dat*0002"
          "<Prog*Bank";
    const QList<File> files { { &programs, text,
        refused(programs, QStringLiteral("record 2 is damaged: it holds no readable program")) } };
    startWith(files);
    check(files);
    EXPECT_EQ(store().Program(1).Name(), "Sine Start");
}
