// Every file road of every kind: an object whose record would not give it back is named, the file
// written over keeps its earlier record of that ID, and a file written anew leaves the object out
// without calling the save a success.
#include "FilesFixture.h"
#include "HexBytes.h"
#include "TestData.h"
#include "files/FileKinds.h"
#include "files/SectionReader.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;
using namespace ObjectKinds;

namespace {

constexpr int kId = 5;

class WrittenOverFiles : public FilesFixture
{
protected:
    // The object of the kind whose first 20 bytes (where every kind keeps its name) are the text; a
    // program or setup holds what its count gives.
    static QByteArray named(const FileKinds::Row &row, const QByteArray &text, int seed)
    {
        QByteArray image = row.code == kProgram ? wholeProgram(300, seed)
            : row.code == kSetup                ? wholeSetup(400, seed)
                                                : StoreFill::Image(180, seed);
        image.replace(0, 20, text.leftJustified(20, ' ', true));
        if (row.code == kProgram)
            image[30] = 3;
        return image;
    }

    // What a reader of the file takes for kId: the file read strictly, as the loads read it.
    QByteArray heldInFile(const QString &path, const FileKinds::Row &row, bool bankNumbered = false)
    {
        const QByteArray text = read(path);
        const SectionReader::Result r = SectionReader::ReadSection(
            text, row, text.indexOf(FileKinds::BankOpener(row)), bankNumbered);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        FileKinds::Put(back, row, kId, QByteArray());
        for (const SectionReader::Record &record : r.records)
            if (record.id == kId)
                FileKinds::Take(back, row, kId, record.payload);
        return FileKinds::Image(back, row, kId);
    }

    static QString refusal(const FileKinds::Row &row)
    {
        return QStringLiteral("These %1 could not be written, as they would not read back: %2.")
            .arg(QLatin1String(row.plural))
            .arg(kId);
    }

    // After a write of the typed object: either it was written and reads back, or the refusal names
    // it, the write is no success and the file holds what it held before (earlier; empty for a file
    // written anew). Returns whether it was refused.
    bool expectKept(const char *road, const FileKinds::Row &row, bool written, const QByteArray &held,
        const QByteArray &typed, QByteArray &earlier)
    {
        SCOPED_TRACE(road);
        const bool refused = !ui.messages.isEmpty();
        if (refused) {
            EXPECT_EQ(ui.messages, QStringList { refusal(row) });
            EXPECT_FALSE(written);
            EXPECT_EQ(hex(held), hex(earlier));
        } else {
            EXPECT_TRUE(written);
            EXPECT_EQ(hex(held), hex(typed));
            earlier = typed;
        }
        ui.messages.clear();
        return refused;
    }

    VyxClass back;
};

struct BankRoad
{
    int kind;
    int dialog;  // 0: no bank file of its own
};
// The kinds whose objects carry a typed name, with their bank file dialogs.
constexpr BankRoad kKinds[] = { { kProgram, 10 }, { kSetup, 15 }, { kFXChain, 3 }, { kKeyMap, 17 },
    { kIntonation, 18 }, { kShiftPattern, 19 }, { kVelocityPattern, 20 }, { kSong, 21 }, { kSample, 0 },
    { kFXPreset, 0 } };

// The tag texts a record of the kind, its whole form or a file's sections are found by.
QList<QByteArray> tagTexts(const FileKinds::Row &row)
{
    const QByteArray opener = FileKinds::RecordOpener(row), closer = FileKinds::RecordCloser(row);
    QList<QByteArray> texts = { opener, closer, opener + "0005", closer + "0005", closer + "0004",
        FileKinds::BankOpener(row), FileKinds::BankCloser(row), "<Set**Bank", "Prog*Bank>" };
    const NamedImage::WholeTags whole = FileKinds::WholeFormTags(row);
    if (!whole.opener.isEmpty())
        texts << whole.opener.toByteArray() << whole.closer.toByteArray()
              << whole.closer.toByteArray() + "<" + QByteArray(row.record);
    return texts;
}

}  // namespace

// Every tag text typed as the name of an object of every kind, taken through the data folder, its
// bank file and the whole-instrument file: each written over a file that held the object's earlier
// version, and each written anew. A record holding its own closer with its ID cannot be read back
// whole, so that one is refused on every road.
TEST_F(WrittenOverFiles, EveryTagTextInEveryKindKeepsTheEarlierRecordOnEveryRoad)
{
    PreLoad_Vyx();
    ui.messages.clear();
    const QString bankFile = temp("typed.bank"), newBank = temp("new.bank");
    const QString wholeFile = temp("typed.hvy"), newWhole = temp("new.hvy");
    for (const BankRoad &road : kKinds) {
        const FileKinds::Row &row = *FileKinds::Find(road.kind);
        SCOPED_TRACE(row.plural);
        const bool shutDown = road.kind == kProgram || road.kind == kSetup || road.kind == kFXChain;
        const bool inWhole = road.kind != kFXPreset;
        const auto writeData = [&] {
            if (shutDown)
                Save_ALL_Vyx(QString());
            else
                FILE_OBJ_SAVE(road.kind);
        };
        const auto writeBank = [&](const QString &path) {
            return road.kind == kProgram ? Save_Bank_Program(0, false, path) : Save_Bank_Obj(road.dialog, false, path);
        };

        // The earlier version, written on every road.
        QByteArray earlierData = named(row, "Earlier", 1), earlierBank = earlierData, earlierWhole = earlierData;
        FileKinds::Put(store(), row, kId, earlierData);
        writeData();
        if (road.dialog) {
            ASSERT_TRUE(writeBank(bankFile));
        }
        if (inWhole) {
            ASSERT_TRUE(Save_All_As(false, wholeFile));
        }
        ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();

        const QString dataPath = DataFilePath(QLatin1String(row.dataFile));
        const QByteArray ownCloser = FileKinds::RecordCloser(row) + "0005";
        int seed = 2;
        for (const QByteArray &text : tagTexts(row)) {
            SCOPED_TRACE(text.toStdString());
            const QByteArray typed = named(row, text, seed++);
            FileKinds::Put(store(), row, kId, typed);
            // Each write first, then what the file holds.
            writeData();
            bool refused = expectKept(
                "data folder", row, ui.messages.isEmpty(), heldInFile(dataPath, row), typed, earlierData);
            EXPECT_TRUE(refused || text != ownCloser);
            const bool numbered = road.kind == kProgram;
            if (road.dialog) {
                bool written = writeBank(bankFile);
                refused = expectKept("bank file written over", row, written, heldInFile(bankFile, row, numbered),
                    typed, earlierBank);
                EXPECT_TRUE(refused || text != ownCloser);
                // Written anew, a refused object has no earlier record to keep.
                QFile::remove(newBank);
                written = writeBank(newBank);
                QByteArray nothing;
                EXPECT_EQ(expectKept("bank file written anew", row, written, heldInFile(newBank, row, numbered),
                              typed, nothing),
                    refused);
            }
            if (inWhole) {
                bool written = Save_All_As(false, wholeFile);
                refused = expectKept("whole-instrument file written over", row, written,
                    heldInFile(wholeFile, row), typed, earlierWhole);
                EXPECT_TRUE(refused || text != ownCloser);
                if (refused) {
                    QFile::remove(newWhole);
                    written = Save_All_As(false, newWhole);
                    QByteArray nothing;
                    EXPECT_TRUE(expectKept("whole-instrument file written anew", row, written,
                        heldInFile(newWhole, row), typed, nothing));
                }
            }
            // The store keeps the object as it is, refused or not.
            EXPECT_EQ(hex(FileKinds::Image(store(), row, kId)), hex(typed));
            if (HasFailure())
                return;
        }
        FileKinds::Put(store(), row, kId, QByteArray());
    }
}

// A program renamed so that its name is its record's closer, after a start from a data folder that
// held it as "My Piano": the shut-down names it and leaves the file as it was, so that the next start
// has "My Piano" again. The same for a setup renamed so, with the rest of its file written as ever.
TEST_F(WrittenOverFiles, AStoredObjectThatWouldNotReadBackKeepsItsEarlierVersionOverARestart)
{
    const QByteArray before = TestData("folder/program-1-my-piano.dat");
    ASSERT_EQ(before.size(), 124796);
    write(dataFile("Program Data.dat"), before);
    PreLoad_Vyx();
    ASSERT_EQ(store().Program(1).Name().trimmed(), "My Piano");
    const QByteArray piano = store().Program(1).DATA;
    store().Program(1).ReName("<Prog*Dat*0001");
    PreSave_App();
    EXPECT_EQ(ui.messages, QStringList { "These programs could not be written, as they would not read back: 1." });
    ui.messages.clear();
    EXPECT_TRUE(read(dataFile("Program Data.dat")) == before);
    EXPECT_FALSE(read(dataFile("Program Data.dat"))
        == TestData("folder/program-1-renamed-to-its-closer-written-without-it.dat"));
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    EXPECT_EQ(hex(store().Program(1).DATA), hex(piano));

    // A setup so renamed, and an algorithm that became of a size no algorithm has.
    store().Setup(1).CopyFrom(named(*FileKinds::Find(kSetup), "Stage", 9));
    const QByteArray stage = store().Setup(1).DATA;
    const QByteArray algorithm = image(24, 9);
    store().Alg(9).DATA = algorithm;
    PreSave_App();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    store().Setup(1).ReName("<Set**Dat*0001");
    store().Setup(2).CopyFrom(stage);
    store().Setup(2).ReName("Second Stage");
    store().Alg(9).DATA = image(35, 9);
    PreSave_App();
    EXPECT_EQ(ui.messages,
        (QStringList { "These algorithms could not be written, as they would not read back: 9.",
            "These setups could not be written, as they would not read back: 1." }));
    ui.messages.clear();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_EQ(hex(store().Setup(1).DATA), hex(stage));
    EXPECT_EQ(store().Setup(2).Name().trimmed(), "Second Stage");
    EXPECT_EQ(hex(store().Alg(9).DATA), hex(algorithm));
    EXPECT_EQ(hex(store().Program(1).DATA), hex(piano));
}

// A file that stands at the path and cannot be read is not written over when an object would go
// without its earlier record: the bank file and the data file stay as they are, and the user hears
// that nothing was written.
TEST_F(WrittenOverFiles, AFileWhoseEarlierRecordsCannotBeReadIsNotWrittenOver)
{
    PreLoad_Vyx();
    const FileKinds::Row &row = *FileKinds::Find(kSong);
    const QByteArray damaged = "Song*Bank>Song*Dat*>0005Old song";
    const QString bank = temp("damaged.hsng");
    write(bank, damaged);
    write(dataFile(row.dataFile), damaged);
    store().Song(kId).CopyFrom(named(row, "<Song*Dat*0005", 4));
    ui.messages.clear();

    EXPECT_FALSE(Save_Bank_Obj(21, false, bank));
    EXPECT_EQ(read(bank), damaged);
    EXPECT_EQ(ui.messages,
        (QStringList { refusal(row),
            "The file \"damaged.hsng\" was not written over: what it holds of them cannot be read." }));
    ui.messages.clear();

    FILE_OBJ_SAVE(kSong);
    EXPECT_EQ(read(dataFile(row.dataFile)), damaged);
    EXPECT_EQ(ui.messages,
        (QStringList { refusal(row),
            "The data file \"Song Data.dat\" could not be written; the songs of this session are not kept." }));
}
