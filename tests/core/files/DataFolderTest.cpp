#include <QDirIterator>

#include "FilesFixture.h"
#include "HexBytes.h"
#include "TestData.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "files/FileKinds.h"
#include "files/Load_Obj_from_File_Module.h"
#include "files/Orf_FileM_Module.h"
#include "files/SectionReader.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;

namespace {

class DataFolder : public FilesFixture
{
protected:
    // A restart: a new, empty store and the start-up load.
    void startAgain()
    {
        PreSave_App();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        PreLoad_Vyx();
    }
    static QStringList folder() { return QDir(Folders::data()).entryList(QDir::Files, QDir::Name); }
    // A start with a data folder that holds this one file, and no message told yet.
    void startWith(const char *file, const QByteArray &text)
    {
        QDir(Folders::data()).removeRecursively();
        write(dataFile(file), text);
        ui.messages.clear();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        PreLoad_Vyx();
    }
};

}  // namespace

TEST_F(DataFolder, AFirstRunLoadsTheFactoryFilesAndTheExtraRangesByMarker)
{
    struct Case
    {
        bool grand, velk;
        QList<int> programs, setups, algorithms;  // IDs expected present in the extra ranges
        QList<int> absent;  // programs expected absent
    };
    const Case cases[] = {
        { false, false, { 4096, 4097, 4223 }, {}, {}, {} },
        { true, false, { 3700, 3739, 4096 }, {}, {}, {} },
        { false, true, { 3200, 3201, 3590, 4223 }, { 3200, 3249 }, { 3200, 3590 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("grand %1 velk %2").arg(c.grand).arg(c.velk).toStdString());
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Grand_Module::GRANDEXP = c.grand;
        Velk_64_Module::VELK64 = c.velk;
        // Only the extras: the factory loaders would fill every ID of the bundle file.
        Preset_Module::Load_Extras();
        for (int id : c.programs)
            EXPECT_TRUE(store().Program(id).OK()) << id;
        for (int id : c.setups)
            EXPECT_TRUE(store().Setup(id).OK()) << id;
        for (int id : c.algorithms)
            EXPECT_TRUE(store().Alg(id).OK()) << id;
        EXPECT_EQ(store().Program(3700).OK(), c.grand);
        EXPECT_EQ(store().Program(3200).OK(), c.velk);
        EXPECT_EQ(store().Setup(3200).OK(), c.velk);
        // The marker's own record is not part of a range.
        EXPECT_FALSE(store().Program(4095).OK());
        EXPECT_FALSE(store().Program(3199).OK());
    }

    // Without data files, each factory text fills IDs 1 to the highest it ends with, the boards'
    // ranges included, whether a board is marked or not.
    Grand_Module::GRANDEXP = false;
    Velk_64_Module::VELK64 = false;
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    for (int id : { 3200, 3590, 3700, 3739, 4223 })
        EXPECT_TRUE(store().Program(id).OK()) << id;
    EXPECT_FALSE(store().Program(4224).OK());
    EXPECT_TRUE(store().Setup(3200).OK() && store().Setup(3249).OK());
    EXPECT_FALSE(store().Setup(3250).OK());
    EXPECT_TRUE(store().Alg(3200).OK() && store().Alg(3590).OK());
    EXPECT_FALSE(store().Alg(3591).OK());
    EXPECT_EQ(store().Program(4096).Name(), "GM Piano");
    EXPECT_EQ(store().Program(2).Name(), "Bright Keys");
    EXPECT_TRUE(store().Setup(1).OK() && store().FXXChain(1).OK() && store().Alg(1).OK());
    EXPECT_EQ(store().Song(1).Name().trimmed(), "Demo Song");
    EXPECT_EQ(store().KeyMap(3).Name().trimmed(), "Grand Map");
    EXPECT_TRUE(store().Patt_Vel(1).OK() && store().Patt_Shift(2).OK() && store().Patt_Int(3).OK());
    EXPECT_EQ(store().FXpreset(2).Name().trimmed(), "Plate");
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    EXPECT_TRUE(folder().isEmpty());
}

TEST_F(DataFolder, ShutDownWritesTheFolderAndTheNextStartUpReadsTheSameStore)
{
    PreLoad_Vyx();
    store().Program(2000).CopyFrom(wholeProgram(400, 1));
    store().Setup(2560).CopyFrom(wholeSetup(400, 2));
    store().FXXChain(7000).CopyFrom(image(200, 3));
    for (int id = 0; id < VyxClass::kStoreEntries; ++id)
        store().Alg(id).Constructor();
    PreSave_App();
    // The program, setup and FX chain sections hold a record for every ID and pass their
    // thresholds; the algorithm section of a store without algorithms, its two tags (20 bytes), is
    // at or under 50 and not written.
    EXPECT_EQ(folder(), (QStringList { "FX Chain Data.dat", "Program Data.dat", "Setup Data.dat" }));

    // The small kinds are written after a receive.
    store().Sample(5120).CopyFrom(image(90, 4));
    store().KeyMap(5120).CopyFrom(image(60, 5));
    store().FXpreset(7).CopyFrom(image(70, 6));
    // Not loaded from the folder: nothing is written.
    FILE_OBJ_SAVE(ObjectKinds::kSample);
    EXPECT_FALSE(QFile::exists(dataFile("Sample Data.dat")));

    const QByteArray before[]
        = { S_Format_Vyx_Program_All(), S_Format_Vyx_Setup_Bank(), S_Format_Vyx_FX_Chain_Bank() };
    startAgain();
    EXPECT_EQ(S_Format_Vyx_Program_All(), before[0]);
    EXPECT_EQ(S_Format_Vyx_Setup_Bank(), before[1]);
    EXPECT_EQ(S_Format_Vyx_FX_Chain_Bank(), before[2]);
    // With no algorithm file the factory algorithms come in again.
    EXPECT_TRUE(store().Alg(1).OK());

    // Samples, key maps and FX presets written after a receive come back too.
    store().Sample(5120).CopyFrom(image(90, 4));
    store().KeyMap(5120).CopyFrom(image(60, 5));
    store().FXpreset(7).CopyFrom(image(70, 6));
    for (int kind : { ObjectKinds::kSample, ObjectKinds::kKeyMap, ObjectKinds::kFXPreset })
        FILE_OBJ_SAVE(kind);
    const QByteArray presetsNow = S_Format_Vyx_FXPreset_Bank();
    EXPECT_LT(read(dataFile("FX Preset Data.dat")).size(), 100000);
    startAgain();
    EXPECT_EQ(store().Sample(5120).DATA, image(90, 4));
    EXPECT_EQ(store().KeyMap(5120).DATA, image(60, 5));
    // The presets file is used although it is far under 100000 bytes.
    EXPECT_EQ(S_Format_Vyx_FXPreset_Bank(), presetsNow);
    EXPECT_EQ(store().FXpreset(7).DATA, image(70, 6));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// A store without algorithms writes no "Alg Data.dat" at shut-down: the file of an earlier run
// stays as it was and is read at the next start.
TEST_F(DataFolder, AStoreWithoutAlgorithmsLeavesTheAlgorithmFileOfAnEarlierRun)
{
    PreLoad_Vyx();
    store().Alg(9).DATA = image(24, 9);
    startAgain();
    const QByteArray earlier = read(dataFile("Alg Data.dat"));
    ASSERT_TRUE(earlier.contains("Alg**Data>0009")) << earlier.left(60).toStdString();
    for (int id = 0; id < VyxClass::kStoreEntries; ++id)
        store().Alg(id).Constructor();
    PreSave_App();
    EXPECT_EQ(read(dataFile("Alg Data.dat")), earlier);
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    EXPECT_EQ(store().Alg(9).DATA, image(24, 9));
}

TEST_F(DataFolder, ADamagedFileLoadsItsWholeRecordsNamesTheRestAndIsKeptAside)
{
    const QByteArray rec1 = "Song*Dat*>0001" + image(40, 1) + "<Song*Dat*0001";
    const QByteArray rec2 = "Song*Dat*>0002" + image(40, 2) + "<Song*Dat*0002";
    const QString kept = QStringLiteral(" The file was kept as \"Song Data.dat.damaged\".");
    const QString one = QStringLiteral("The data file \"Song Data.dat\" is damaged; its one whole record was "
                                       "loaded, and left out: ");
    struct Case
    {
        const char *what;
        QByteArray text;
        QList<int> loaded;  // the songs of the file in the store; none: the factory's
        QString message;  // empty: none, and the file stays where it is
    };
    const Case cases[] = {
        { "cut mid-record", "Song*Bank>" + rec1 + rec2.left(30), { 1 },
            one + "record 2 is cut off or not closed; it ends before the end of its section, so what "
                  "followed is lost." + kept },
        { "closer missing", "Song*Bank>" + rec1 + rec2.left(rec2.size() - 14) + "<Song*Bank", { 1 },
            one + "record 2 is cut off or not closed." + kept },
        { "closer of another ID", "Song*Bank>" + rec1 + rec2.left(rec2.size() - 4) + "0003<Song*Bank", { 1 },
            one + "record 2 is cut off or not closed; record 3 is not opened: only its closing tag is left, "
                  "at byte 133." + kept },
        { "section end missing", "Song*Bank>" + rec1 + rec2, { 1, 2 },
            "The data file \"Song Data.dat\" is damaged; its 2 whole records were loaded, and left out: it "
            "ends before the end of its section, so what followed is lost." + kept },
        { "record twice", "Song*Bank>" + rec1 + rec2 + rec2 + "<Song*Bank", { 1 },
            one + "record 2 stands twice." + kept },
        { "wrong kind", "KeyM*Bank>KeyM*Dat*>0001" + image(40, 1) + "<KeyM*Dat*0001<KeyM*Bank", {},
            "The data file \"Song Data.dat\" is damaged (it holds no section of songs) and was not loaded. "
            "The factory songs are used; the file was kept as \"Song Data.dat.damaged\"." },
        // Whole records only: read in any order, and bytes of no record passed over; nothing is lost.
        { "records out of order", "Song*Bank>" + rec2 + rec1 + "<Song*Bank", { 1, 2 }, {} },
        { "bytes after the section", "Song*Bank>" + rec1 + "<Song*Bank" + "junk", { 1 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        startWith("Song Data.dat", c.text);
        EXPECT_EQ(ui.messages, c.message.isEmpty() ? QStringList() : QStringList { c.message });
        if (c.loaded.isEmpty()) {
            // Nothing of the damaged file, the factory songs instead.
            EXPECT_EQ(store().Song(1).Name().trimmed(), "Demo Song");
            EXPECT_FALSE(store().Song(2).DATA == image(40, 2));
        } else {
            for (int id : { 1, 2 })
                EXPECT_EQ(store().Song(id).DATA == image(40, id), c.loaded.contains(id)) << id;
        }
        EXPECT_EQ(read(dataFile(c.message.isEmpty() ? "Song Data.dat" : "Song Data.dat.damaged")), c.text);
        EXPECT_EQ(QFile::exists(dataFile("Song Data.dat")), c.message.isEmpty());
    }
    // A second damaged file does not replace the first one kept aside.
    write(dataFile("Song Data.dat"), "Song*Bank>" + rec1);
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    write(dataFile("Song Data.dat"), "Song*Bank>");
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    EXPECT_EQ(read(dataFile("Song Data.dat.damaged-2")), "Song*Bank>");
    // The shut-down writes its four files and leaves the kept files alone.
    FILE_OBJ_SAVE(ObjectKinds::kSong);
    EXPECT_TRUE(read(dataFile("Song Data.dat")).startsWith("Song*Bank>Song*Dat*>0001"));
    EXPECT_FALSE(read(dataFile("Song Data.dat.damaged")).isEmpty());
}

TEST_F(DataFolder, ThePresetsFileIsUsedWhateverItsSize)
{
    write(dataFile("FX Preset Data.dat"),
        "FXpr*Bank>FXps*Dat*>0009" + image(30, 9) + "<FXps*Dat*0009<FXpr*Bank");
    PreLoad_Vyx();
    EXPECT_EQ(store().FXpreset(9).DATA, image(30, 9));
    EXPECT_FALSE(store().FXpreset(1).OK());
}

// Damage inside whole tags is damage: a record that holds no object of its kind, or one that would
// change at the next save, makes the file damaged, refused and kept aside like a cut file.
TEST_F(DataFolder, DamageInsideWholeRecordsIsADamagedFile)
{
    const auto record = [](const char *tag, const QByteArray &payload) {
        return QByteArray(tag) + ">0005" + payload + "<" + tag + "0005";
    };
    struct Case
    {
        const char *what, *file, *bank, *tag;
        QByteArray payload;
    };
    const Case cases[] = {
        { "a program record of 150 junk bytes", "Program Data.dat", "Prog*Bank", "Prog*Dat*", image(150, 3) },
        { "a program image too small to be saved again", "Program Data.dat", "Prog*Bank", "Prog*Dat*",
            "Prog_Dat*>" + image(30, 3) + "<Prog_Dat*" },
        { "a setup image too small to be saved again", "Setup Data.dat", "Set**Bank", "Set**Dat*",
            "Set*-Dat*>" + image(30, 3) + "<Set*-Dat*" },
        { "an FX chain image too small to be saved again", "FX Chain Data.dat", "FX***Bank", "FX***Data",
            "FX*-*Data>" + image(30, 3) + "<FX*-*Data" },
        { "a program image holding the tags of a record", "Program Data.dat", "Prog*Bank", "Prog*Dat*",
            "Prog_Dat*>" + image(200, 3) + "<Prog*Dat*0009" + image(200, 4) + "<Prog_Dat*" },
        { "a 40-byte algorithm", "Alg Data.dat", "Alg**Bank", "Alg**Data", image(40, 3) },
        { "a packed algorithm with a byte of 80h", "Alg Data.dat", "Alg**Bank", "Alg**Data",
            QByteArray(10, 1) + char(0x82) + QByteArray(17, 1) + char(0xF7) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray text = QByteArray(c.bank) + ">" + record(c.tag, c.payload) + "<" + c.bank;
        startWith(c.file, text);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].contains(QStringLiteral("\"%1\" is damaged (record 5 is damaged").arg(c.file)))
            << ui.messages[0].toStdString();
        EXPECT_EQ(read(dataFile(c.file) + ".damaged"), text);
        EXPECT_FALSE(QFile::exists(dataFile(c.file)));
    }
    // The two whole forms of an algorithm record both load.
    QDir(Folders::data()).removeRecursively();
    const QByteArray packed = QByteArray(28, 1) + char(0xF7);
    write(dataFile("Alg Data.dat"),
        "Alg**Bank>" + record("Alg**Data", image(24, 3)).replace("0005", "0004") + record("Alg**Data", packed)
            + "<Alg**Bank");
    ui.messages.clear();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_EQ(store().Alg(4).DATA, image(24, 3));
    EXPECT_EQ(store().Alg(5).DATA.size(), 24);
}

// Program records with a common section and no layer section that reads (the count asks for
// layers), or an info-page or table section whose counts disagree with its length: no program is
// made up of the template's layers, info pages or table; the file is damaged, named, kept aside as
// it was and never written over.
TEST_F(DataFolder, AProgramRecordWhoseLayersTableOrInfoPagesDoNotReadIsADamagedFile)
{
    for (const char *kept : { "folder/program-record-common-block-only.dat",
             "folder/program-records-fuzzed-5022-bytes.dat", "folder/program-record-table-counts-disagree.dat",
             "folder/program-record-info-pages-counts-disagree.dat",
             "folder/program-records-fuzzed-382-bytes.dat" }) {
        SCOPED_TRACE(kept);
        const QByteArray text = TestData(QLatin1String(kept));
        ASSERT_FALSE(text.isEmpty());
        startWith("Program Data.dat", text);
        EXPECT_EQ(ui.messages,
            QStringList {
                "The data file \"Program Data.dat\" is damaged (record 5 is damaged: it holds no readable "
                "program) and was not loaded. The factory programs are used; the file was kept as "
                "\"Program Data.dat.damaged\"." });
        EXPECT_EQ(store().Program(2).Name(), "Bright Keys");
        PreSave_App();
        EXPECT_EQ(read(dataFile("Program Data.dat") + ".damaged"), text);
        EXPECT_TRUE(read(dataFile("Program Data.dat")).startsWith("Prog*Bank>"));
    }
}

// A record near the form the editor writes loads as its kind's reader reads it, from the data
// folder as from a file read where it lies: the image between the first inner opener and the
// first inner closer after it, whatever stands around them; only the form itself is the whole
// record. None of them is damage: each reads back as the image it read.
TEST_F(DataFolder, ARecordNearTheWholeFormLoadsAsItsReaderReadsIt)
{
    const QByteArray a = image(150, 3), b = image(120, 4);
    const QByteArray p = wholeProgram(300, 3), s = wholeSetup(400, 3);
    struct Case
    {
        const char *what;
        int kind;
        QByteArray payload, image;
    };
    const Case cases[] = {
        { "a program in the whole form", ObjectKinds::kProgram, "Prog_Dat*>" + p + "<Prog_Dat*", p },
        { "a program with bytes after its inner closer", ObjectKinds::kProgram,
            "Prog_Dat*>" + p + "<Prog_Dat*" + "tail", p },
        { "a program with bytes before its inner opener", ObjectKinds::kProgram,
            "head" + QByteArray("Prog_Dat*>") + p + "<Prog_Dat*", p },
        { "a program with a second inner closer", ObjectKinds::kProgram,
            "Prog_Dat*>" + p + "<Prog_Dat*" + b + "<Prog_Dat*", p },
        { "a setup with bytes after its inner closer", ObjectKinds::kSetup,
            "Set*-Dat*>" + s + "<Set*-Dat*" + "tail", s },
        { "an FX chain with a second inner closer", ObjectKinds::kFXChain,
            "FX*-*Data>" + a + "<FX*-*Data" + b + "<FX*-*Data", a },
        { "an FX chain in the whole form", ObjectKinds::kFXChain, "FX*-*Data>" + b + "<FX*-*Data", b },
        { "a song", ObjectKinds::kSong, a, a },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FileKinds::Row &row = *FileKinds::Find(c.kind);
        const QByteArray record = FileKinds::RecordOpener(row) + "0005" + c.payload + FileKinds::RecordCloser(row) + "0005";
        const QByteArray text = FileKinds::BankOpener(row) + record + FileKinds::BankCloser(row);
        startWith(row.dataFile, text);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        VyxClass inPlace;
        const SectionReader::Result read = SectionReader::ReadFile(text, row);
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        Load_Obj_from_File_Module::LoadTo_All(inPlace, c.kind, read.records, 1, row.lastId);
        for (VyxClass *s : { &store(), &inPlace }) {
            VyxClass expected;
            FileKinds::Put(expected, row, 5, c.image);
            EXPECT_EQ(hex(FileKinds::Record(*s, row, 5)), hex(FileKinds::Record(expected, row, 5)));
            EXPECT_FALSE(FileKinds::Present(*s, row, 4));
        }
    }
}

// A record with an empty payload ("Prog*Dat*>0005<Prog*Dat*0005") holds nothing: its ID is
// passed over without a word and its object keeps what it held, in a whole file and in a damaged
// one alike; the file stays where it is.
TEST_F(DataFolder, ARecordWithAnEmptyPayloadLeavesItsObjectAsItWas)
{
    // Two objects of a kind: a program or setup holds what its count gives.
    const auto object = [](int kind, int seed) {
        return kind == ObjectKinds::kProgram ? wholeProgram(260 + seed, seed)
            : kind == ObjectKinds::kSetup    ? wholeSetup(380 + seed, seed)
                                             : image(110 + 10 * seed, seed);
    };
    struct Case
    {
        int kind;
        const char *inner;  // the whole form's inner tag name; none: the payload is the image
    };
    const Case cases[] = {
        { ObjectKinds::kProgram, "Prog_Dat*" },
        { ObjectKinds::kSetup, "Set*-Dat*" },
        { ObjectKinds::kFXChain, "FX*-*Data" },
        { ObjectKinds::kSong, nullptr },
    };
    for (const Case &c : cases) {
        const FileKinds::Row &row = *FileKinds::Find(c.kind);
        SCOPED_TRACE(row.dataFile);
        const QByteArray a = object(c.kind, 3), b = object(c.kind, 4);
        const auto record = [&](const char *id, const QByteArray &img) {
            const QByteArray payload = c.inner ? QByteArray(c.inner) + ">" + img + "<" + c.inner : img;
            return FileKinds::RecordOpener(row) + id + payload + FileKinds::RecordCloser(row) + id;
        };
        const QByteArray empty
            = FileKinds::RecordOpener(row) + "0005" + FileKinds::RecordCloser(row) + "0005";
        const QByteArray records = record("0004", a) + empty + record("0006", b);
        const QByteArray whole = FileKinds::BankOpener(row) + records + FileKinds::BankCloser(row);

        // Read into a store that holds an object 5: it keeps it.
        VyxClass held;
        FileKinds::Put(held, row, 5, b);
        const SectionReader::Result strict = SectionReader::ReadFile(whole, row);
        ASSERT_TRUE(strict.ok) << strict.error.toStdString();
        EXPECT_EQ(Load_Obj_from_File_Module::LoadTo_All(held, c.kind, strict.records, 1, row.lastId), 2);
        EXPECT_EQ(FileKinds::Image(held, row, 4), a);
        EXPECT_EQ(FileKinds::Image(held, row, 5), b);
        EXPECT_EQ(FileKinds::Image(held, row, 6), b);

        // At start-up: loaded, nothing said, nothing kept aside.
        startWith(row.dataFile, whole);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        EXPECT_EQ(FileKinds::Image(store(), row, 4), a);
        EXPECT_FALSE(FileKinds::Present(store(), row, 5));
        EXPECT_EQ(FileKinds::Image(store(), row, 6), b);
        EXPECT_EQ(read(dataFile(row.dataFile)), whole);

        // A damaged file names only its damage; the empty record is neither damage nor a record loaded.
        const QByteArray cut = FileKinds::BankOpener(row) + records;
        startWith(row.dataFile, cut);
        EXPECT_EQ(ui.messages,
            QStringList {
                QStringLiteral("The data file \"%1\" is damaged; its 2 whole records were loaded, and "
                               "left out: it ends before the end of its section, so what followed is "
                               "lost. The file was kept as \"%1.damaged\".")
                    .arg(QLatin1String(row.dataFile)) });
        EXPECT_EQ(FileKinds::Image(store(), row, 6), b);
        EXPECT_FALSE(FileKinds::Present(store(), row, 5));
    }
}

// A record that reads as an object but would not read back as the same object once written is
// damage, though nothing in it is cut or foreign: here a setup in the form the edit buffer writes,
// named so that its whole form, written at the next save, would end inside its name. The same setup
// with a plain name loads, and so does a program named with its whole form's closer: its image ends
// behind the length its own counts give, and it is there again after the next start.
TEST_F(DataFolder, ARecordThatReadsButWouldNotReadBackIsADamagedFile)
{
    struct Case
    {
        int kind;
        const char *name;
        bool damaged;
    };
    const Case cases[] = {
        { ObjectKinds::kSetup, "Stage <Set*-Dat*", true },
        { ObjectKinds::kSetup, "Stage Set*-Dat*", false },
        { ObjectKinds::kProgram, "Piano <Prog_Dat*", false },
        { ObjectKinds::kProgram, "Piano Prog_Dat*", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FileKinds::Row &row = *FileKinds::Find(c.kind);
        const bool program = c.kind == ObjectKinds::kProgram;
        QDir(Folders::data()).removeRecursively();
        const QByteArray record = program
            ? ObjProgramTestImages::segmentedRecord(
                ObjProgramTestImages::make(ObjProgramTestImages::program(2, c.name)), 5)
            : ObjSetupTestImages::segmentedRecord(
                ObjSetupTestImages::make(ObjSetupTestImages::setup({ ObjSetupTestImages::zone({}) }, c.name)),
                5);
        const QByteArray text = FileKinds::BankOpener(row) + record + FileKinds::BankCloser(row);
        write(dataFile(row.dataFile), text);
        const auto name = [&] { return program ? store().Program(5).Name() : store().Setup(5).Name(); };
        ui.messages.clear();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        PreLoad_Vyx();
        if (c.damaged) {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_TRUE(ui.messages[0].contains(
                QStringLiteral("\"%1\" is damaged (record 5 is damaged: its image of ").arg(row.dataFile)))
                << ui.messages[0].toStdString();
            EXPECT_TRUE(ui.messages[0].contains("is no whole setup")) << ui.messages[0].toStdString();
            EXPECT_EQ(read(dataFile(row.dataFile) + ".damaged"), text);
            continue;
        }
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        EXPECT_EQ(name(), c.name);
        startAgain();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        EXPECT_EQ(name(), c.name);
    }
}

// What stands where a data file should be is said: a folder; a file larger than any data file is
// damaged and kept aside. An empty file is as no file: nothing is said. The factory objects are used
// in each case.
TEST_F(DataFolder, AFolderOrAnOversizedDataFileIsReportedAnEmptyOneIsNot)
{
    struct Case
    {
        const char *what, *said;
        bool keptAside;
    };
    const Case cases[] = {
        { "folder", "\"Song Data.dat\" is a folder", false },
        { "empty", nullptr, false },
        { "oversized", "\"Song Data.dat\" is damaged (it is larger than any data file)", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Folders::data()).removeRecursively();
        QDir().mkpath(Folders::data());
        const QString path = dataFile("Song Data.dat");
        if (QLatin1String(c.what) == QLatin1String("folder")) {
            ASSERT_TRUE(QDir().mkpath(path));
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (c.keptAside) {
                ASSERT_TRUE(f.resize(Orf_FileM_Module::kLargestFile + 1));  // sparse: no disk is used
            }
        }
        ui.messages.clear();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        PreLoad_Vyx();
        if (c.said) {
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_TRUE(ui.messages[0].contains(QLatin1String(c.said))) << ui.messages[0].toStdString();
        } else {
            EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        }
        EXPECT_EQ(store().Song(1).Name().trimmed(), "Demo Song");
        EXPECT_EQ(QFile::exists(path + ".damaged"), c.keptAside);
    }
    QDir(Folders::data()).removeRecursively();
}

// A start reads the data folder and deletes nothing in it: a save's left-over temporary file,
// a user's own copies and the files kept aside all stay.
TEST_F(DataFolder, AStartDeletesNothingInTheDataFolder)
{
    const QStringList kept = { "Song Data.dat.rMMlaO", "Program Data.dat.backup", "Song Data.dat.damaged",
        "Song Data.dat.notes.txt", "Mine.dat.rMMlaO", "Song Data.dat" };
    for (const QString &name : kept)
        write(Vyx_File_Module::DataFilePath(name), name == "Song Data.dat" ? QByteArray("Song*Bank><Song*Bank") : "x");
    PreLoad_Vyx();
    for (const QString &name : kept)
        EXPECT_TRUE(QFile::exists(Vyx_File_Module::DataFilePath(name))) << name.toStdString();
}

// A save cut short leaves its temporary file behind under a name of its own form; the next start
// removes those, and only those: a user's copies beside the data files stay.
TEST_F(DataFolder, AStartRemovesOnlyWhatASaveCutShortLeftBehind)
{
    struct Case
    {
        const char *name;
        bool removed;
    };
    const Case cases[] = {
        { "KeyMap Data.dat.vyx-save-fpTRLi.tmp", true },
        { "Program Data.dat.vyx-save-000000.tmp", true },
        { "Program Data.dat.backup", false },
        { "KeyMap Data.dat.fpTRLi", false },
        { "Program Data.dat.vyx-save-fpTRLi.tmp.txt", false },
        { "Mine.dat.vyx-save-fpTRLi.tmp", false },
        { "Song Data.dat.damaged", false },
    };
    for (const Case &c : cases)
        write(Vyx_File_Module::DataFilePath(c.name), "x");
    PreLoad_Vyx();
    for (const Case &c : cases)
        EXPECT_EQ(QFile::exists(Vyx_File_Module::DataFilePath(c.name)), !c.removed) << c.name;

    // What a save writes through is of that form, and gone once the save is done.
    const QDir folder = QFileInfo(Vyx_File_Module::DataFilePath("Song Data.dat")).absoluteDir();
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden);
    ASSERT_TRUE(MacModule::Save_File(Vyx_File_Module::DataFilePath("Song Data.dat"), "Song*Bank><Song*Bank"));
    EXPECT_EQ(read(Vyx_File_Module::DataFilePath("Song Data.dat")), QByteArray("Song*Bank><Song*Bank"));
    QStringList after = folder.entryList(QDir::Files | QDir::Hidden);
    after.removeAll("Song Data.dat");
    EXPECT_EQ(after, before);
    EXPECT_TRUE(MacModule::IsSaveTemporaryOf(
        QFileInfo(MacModule::SaveTemporaryTemplate("Song Data.dat").replace("XXXXXX", "rMMlaO")).fileName(),
        "Song Data.dat"));
}

// The writer keeps record tags out of the files: an object whose record would not read back (here a
// program named like a record's closing tag, an algorithm of an impossible size) is left out with a
// message, and the rest of its file reads back at the next start.
TEST_F(DataFolder, AnObjectThatWouldNotReadBackIsLeftOutOfTheFile)
{
    PreLoad_Vyx();
    store().Program(7).CopyFrom(store().Program(1).DATA);
    store().Program(7).ReName("<Prog*Dat*0007");
    store().Program(8).CopyFrom(store().Program(2).DATA);
    store().Alg(9).DATA = image(35, 9);
    ui.messages.clear();
    PreSave_App();
    EXPECT_EQ(ui.messages,
        (QStringList { "These programs could not be written, as they would not read back: 7.",
            "These algorithms could not be written, as they would not read back: 9." }));

    ui.messages.clear();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_FALSE(store().Program(7).OK());
    EXPECT_EQ(store().Program(8).DATA, store().Program(2).DATA);
    EXPECT_FALSE(store().Alg(9).OK());
}

// An image that ends inside the layers or zones its own count gives (a program cut inside its
// third layer, a setup whose zone count is above the zones it holds) is a damaged record: named, left out,
// and the file kept aside. Taken, the program would show in a channel the layer the previous program left in
// the slot its image could not fill, as its own.
TEST_F(DataFolder, AnImageCutShortOfItsOwnCountsIsADamagedRecord)
{
    using ObjProgramTestImages::program;
    // Three layers: 249 bytes before them and 3 x 318 of layers end at byte 1203; cut 100 bytes
    // into the third layer, the image holds 985.
    const QByteArray whole = program(3, "Whole");
    const QByteArray cut = program(3, "Cut").left(249 + 2 * 318 + 100);
    QByteArray before = program(3, "Before");
    before.replace(249 + 2 * 318, 290, QByteArray(290, '\x55'));
    const auto programRecord = [](const char *id, const QByteArray &img) {
        return "Prog*Dat*>" + QByteArray(id) + "Prog_Dat*>" + img + "<Prog_Dat*<Prog*Dat*" + id;
    };
    const QByteArray programs
        = "Prog*Bank>" + programRecord("0006", whole) + programRecord("0007", cut) + "<Prog*Bank";
    startWith("Program Data.dat", programs);
    EXPECT_EQ(ui.messages,
        QStringList { QStringLiteral(
            "The data file \"Program Data.dat\" is damaged; its one whole record was loaded, and left out: "
            "record 7 is damaged: its program of 985 bytes is cut short of the 3 layers its count gives, "
            "which end at byte 1203. The file was kept as \"Program Data.dat.damaged\".") });
    EXPECT_EQ(store().Program(6).DATA, whole);
    // Whatever the store holds at 7, a channel shows it with its own layer in every slot it uses.
    VyxProgClass &channel = Program_Banks_Module::EditBuffer(0);
    for (const int id : { 6, 7 }) {
        SCOPED_TRACE(id);
        ObjProgramTestImages::make(before).Bring_Program_Obj(0, 1);
        const ObjProgramClass &p = store().Program(id);
        if (p.Bring_Program_Obj(0, id) < 0) {
            EXPECT_FALSE(p.OK());
            EXPECT_EQ(channel.pName, "Before");
            continue;
        }
        EXPECT_EQ(channel.pName, p.Name());
        for (int n = 0; n < p.FUN_Layer_Count(); ++n)
            EXPECT_EQ(channel.LAY_X[size_t(n)].MLbL, p.GET_Layer(n)) << "slot " << n;
    }
    EXPECT_FALSE(store().Program(7).OK());

    // 369 bytes before the zones, each zone of pads of type 0 and no extension 1216 bytes: two
    // zones make 2801, the three its count gives 4017.
    using ObjSetupTestImages::zone;
    const QByteArray two = ObjSetupTestImages::setup({ zone({}), zone({}) }, "Two");
    QByteArray short3 = ObjSetupTestImages::setup({ zone({}), zone({}) }, "Short");
    short3[49] = 3;
    const QByteArray setups = "Set**Bank>Set**Dat*>0004Set*-Dat*>" + two + "<Set*-Dat*<Set**Dat*0004"
        + "Set**Dat*>0005Set*-Dat*>" + short3 + "<Set*-Dat*<Set**Dat*0005<Set**Bank";
    startWith("Setup Data.dat", setups);
    EXPECT_EQ(ui.messages,
        QStringList { QStringLiteral(
            "The data file \"Setup Data.dat\" is damaged; its one whole record was loaded, and left out: "
            "record 5 is damaged: its setup of 2801 bytes is cut short of the 3 zones its count gives, "
            "which end at byte 4017. The file was kept as \"Setup Data.dat.damaged\".") });
    EXPECT_EQ(store().Setup(4).DATA, two);
    EXPECT_FALSE(store().Setup(5).OK());
}

// The shut-down writes no image cut short of the layers or zones its count gives, and says so;
// the next start has none of them. A program whose layers are whole but that ends behind them
// (an edit buffer's image, before the blocks behind the layers reached it) is written and read back.
TEST_F(DataFolder, NoSaveWritesAnImageCutShortOfItsCount)
{
    using ObjProgramTestImages::program;
    using ObjSetupTestImages::zone;
    PreLoad_Vyx();
    const QByteArray bare = program(2, "Bare").left(249 + 2 * 318);
    store().Program(7).CopyFrom(program(3, "Cut").left(249 + 2 * 318 + 100));
    store().Program(8).CopyFrom(bare);
    QByteArray short3 = ObjSetupTestImages::setup({ zone({}), zone({}) }, "Short");
    short3[49] = 3;
    const QByteArray two = ObjSetupTestImages::setup({ zone({}), zone({}) }, "Two");
    store().Setup(3).CopyFrom(short3);
    store().Setup(4).CopyFrom(two);
    ui.messages.clear();
    PreSave_App();
    EXPECT_EQ(ui.messages,
        (QStringList { "These programs could not be written, as they would not read back: 7.",
            "These setups could not be written, as they would not read back: 3." }));

    ui.messages.clear();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    PreLoad_Vyx();
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_FALSE(store().Program(7).OK());
    EXPECT_EQ(store().Program(8).DATA, bare);
    EXPECT_FALSE(store().Setup(3).OK());
    EXPECT_EQ(store().Setup(4).DATA, two);
}
