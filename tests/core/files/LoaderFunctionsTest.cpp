/*
 * Builds bank sections as text from one store, loads them into a second and compares the result
 * with a third, which plays the factory set. The first tests settle which objects a load takes,
 * which it flags as ROM and how damaged records are reported. The FactorySet tests then let
 * ROM_Obj_Module build its shared factory set, first from the bundle and then from files written
 * to a folder of their own. That set lives in statics which outlast a test, so these tests drop it
 * before and after use. The last test counts and lists the kinds that a load leaves alone.
 */
#include <functional>
#include <gtest/gtest.h>

#include "FilesFixture.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "files/FileKinds.h"
#include "files/Loader_Functions.h"
#include "files/ROM_Obj_Module.h"
#include "model/Loader_declar.h"
#include "protocol/ObjectKinds.h"

namespace {

using namespace ObjectKinds;

// Whole-instrument files made from a source set, read into a fresh set as the data window does,
// compared with a factory set of the test's own.
class LoaderFunctions : public FilesFixture
{
protected:
    // Gives the image a name field of 20 bytes, filled up with NULs, and then size bytes of fill,
    // so the defaults make 140 bytes. A name longer than 20 bytes would not be cut and would shift
    // the data behind it.
    void named(ObjImage &image, const QByteArray &name, char fill = '\x05', int size = 120)
    {
        image.CopyFrom(name.leftJustified(20, '\0') + QByteArray(size, fill));
    }
    // The kind's bank section with the records of the given IDs of the source set.
    QByteArray section(int kind, std::initializer_list<int> ids)
    {
        // Find's result is used without a check, so kind has to be one that has a row.
        const FileKinds::Row &row = *FileKinds::Find(kind);
        QByteArray text = FileKinds::BankOpener(row);
        // Records are written in the order of the list and from what source holds at this moment;
        // a change to source after this call is not in the text.
        for (int id : ids)
            text += FileKinds::Record(source, row, id);
        return text + FileKinds::BankCloser(row);
    }
    Loader_Functions::LoadReport load(const QByteArray &file)
    {
        // The factory set is compared as it stands now, so a test has to fill it before it calls
        // load.
        return Loader_Functions::Load_ALL_User(target, &factory, file);
    }

    // GoogleTest constructs a new fixture for each test, so all three stores start as constructed.
    VyxClass source;
    VyxClass target;
    VyxClass factory;
};

}  // namespace

TEST_F(LoaderFunctions, ProgramsAndSetupsComeFromTheUserBankOnly)
{
    // The IDs sit on both sides of the split between the banks: 1 and 1023 belong to the ROM bank,
    // 1024 and 2047 to the user bank.
    for (int id : { 1, 1023, 1024, 2047 }) {
        source.Program(id).CopyFrom(ObjProgramTestImages::unlinked(1, "P" + QByteArray::number(id)));
        source.Setup(id).CopyFrom(
            ObjSetupTestImages::setup({ ObjSetupTestImages::zone({}) }, "S" + QByteArray::number(id)));
    }
    const auto report
        = load(section(kProgram, { 1, 1023, 1024, 2047 }) + section(kSetup, { 1, 1023, 1024, 2047 }));
    // Leaving out the records of the ROM bank is no damage, so 1 and 1023 are not listed as
    // skipped.
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(' ').toStdString();
    // The file did hold data for these two IDs. The target keeps none of it, yet the entries carry
    // the ROM flag.
    for (int id : { 1, 1023 }) {
        EXPECT_TRUE(target.Program(id).DATA.isEmpty()) << id;
        EXPECT_TRUE(target.Program(id).ROM) << id;
        EXPECT_TRUE(target.Setup(id).DATA.isEmpty()) << id;
        EXPECT_TRUE(target.Setup(id).ROM) << id;
    }
    for (int id : { 1024, 2047 }) {
        EXPECT_EQ(target.Program(id).DATA, source.Program(id).DATA) << id;
        EXPECT_FALSE(target.Program(id).ROM) << id;
        EXPECT_EQ(target.Setup(id).DATA, source.Setup(id).DATA) << id;
    }
    // 2048 is one past the last user program, and the flag does not reach it.
    EXPECT_FALSE(target.Program(2048).ROM);
    // Four records of each kind were in the file, but only 1024 and 2047 were taken, hence 2.
    EXPECT_EQ(Loader_Functions::Display_NofO(target, kProgram), 2);
    EXPECT_EQ(Loader_Functions::Display_NofO(target, kSetup), 2);
    EXPECT_EQ(
        Loader_Functions::DisplayObjElse(target, kProgram), (QStringList { "1024 P1024", "2047 P2047" }));
}

TEST_F(LoaderFunctions, ChainsAndAlgorithmsEqualToTheFactoryOnesAreFlagged)
{
    named(factory.FXXChain(7), "Factory");
    named(source.FXXChain(7), "Factory");  // unchanged factory chain
    named(source.FXXChain(8), "Factory");  // the same bytes at an ID whose factory chain is empty
    // Differs from the other chains in both name and fill, so the comparison of its data further
    // down can't succeed with another chain's bytes.
    named(source.FXXChain(9), "Mine", '\x09');
    named(source.FXXChain(7000), "Last");
    // The algorithms cover three cases: 5 differs from its factory counterpart, 17 has none, and
    // 30 is equal to it. Just 30 is to be flagged.
    factory.Alg(5).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x01'));
    source.Alg(5).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));
    source.Alg(17).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x03'));
    source.Alg(30).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x01'));
    factory.Alg(30).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x01'));

    load(section(kFXChain, { 7, 8, 9, 7000 }) + section(kAlgorithm, { 5, 17, 30 }));
    EXPECT_TRUE(target.FXXChain(7).ROM);
    EXPECT_FALSE(target.FXXChain(8).ROM);
    EXPECT_EQ(target.FXXChain(9).DATA, source.FXXChain(9).DATA);
    EXPECT_TRUE(target.Alg(30).ROM);
    // Four chains were loaded and 7 is flagged as factory, which leaves 3. The algorithms go the
    // same way: three loaded, 30 flagged, 2 left.
    EXPECT_EQ(Loader_Functions::Display_NofO(target, kFXChain), 3);
    EXPECT_EQ(Loader_Functions::DisplayObjElse(target, kFXChain),
        (QStringList { "0008 Factory", "0009 Mine", "7000 Last" }));
    EXPECT_EQ(Loader_Functions::Display_NofO(target, kAlgorithm), 2);
    // No name was given to the algorithms; the list shows "Alg" and the ID in place of one.
    EXPECT_EQ(Loader_Functions::DisplayObjElse(target, kAlgorithm),
        (QStringList { "0005 Alg 0005", "0017 Alg 0017" }));
    // Nothing of a kind the window does not load.
    EXPECT_EQ(Loader_Functions::DisplayObjElse(target, kSong), QStringList());
}

TEST_F(LoaderFunctions, DamagedRecordsAreSkippedAndNamed)
{
    named(source.FXXChain(3), "Before");
    named(source.FXXChain(5), "After");
    const FileKinds::Row &chains = *FileKinds::Find(kFXChain);
    QByteArray file = section(kFXChain, { 3, 5 });
    // A short record between the two, and one with an ID no file keeps.
    const QByteArray shortOne
        = FileKinds::RecordOpener(chains) + "0004" + "tiny" + FileKinds::RecordCloser(chains) + "0004";
    // The payload of 200 bytes is longer than that of the good chains (140), so it is the ID,
    // beyond the bound of 7000, that gets this record refused and not a lack of data.
    const QByteArray farOne = FileKinds::RecordOpener(chains) + "9000" + QByteArray(200, 'x')
        + FileKinds::RecordCloser(chains) + "9000";
    // Both bad records go in right before record 5, so the file runs 3, 4, 9000, 5. Chain 5 then
    // arrives only if reading goes on behind the damage.
    file.insert(file.indexOf(FileKinds::RecordOpener(chains) + "0005"), shortOne + farOne);

    const auto report = load(file);
    // Has to be an ASSERT: the next lines index the list, which must not happen when it is
    // shorter. The entries come in the order of the file.
    ASSERT_EQ(report.skipped.size(), 2);
    EXPECT_TRUE(report.skipped[0].contains("record 4 is damaged")) << report.skipped[0].toStdString();
    EXPECT_TRUE(report.skipped[1].contains("record 9000")) << report.skipped[1].toStdString();
    EXPECT_TRUE(target.FXXChain(4).DATA.isEmpty());
    EXPECT_EQ(target.FXXChain(3).DATA, source.FXXChain(3).DATA);
    EXPECT_EQ(target.FXXChain(5).DATA, source.FXXChain(5).DATA);
}

TEST_F(LoaderFunctions, AFileWithoutSectionsLoadsNothing)
{
    // Text without any section opener is not an error: nothing is taken and nothing is reported.
    const auto report = load(QByteArray(600, ' '));
    EXPECT_TRUE(report.skipped.isEmpty());
    for (int kind : { kSetup, kProgram, kFXChain, kAlgorithm })
        EXPECT_EQ(Loader_Functions::Display_NofO(target, kind), 0) << kind;
    // An opener without its closer is no section either.
    EXPECT_TRUE(
        Loader_Functions::Section(FileKinds::BankOpener(*FileKinds::Find(kAlgorithm)) + "x", kAlgorithm)
            .isEmpty());
}

TEST(LoaderDeclar, BanksAndBounds)
{
    using namespace Loader_declar;
    EXPECT_EQ(Bank_ROM_Prg_start(), 1);
    // The user bank begins right behind the ROM bank, so no ID lies between them or in both. The
    // setups are held to the same rule below.
    EXPECT_EQ(Bank_ROM_Prg_end() + 1, Bank_USER_Prg_start());
    EXPECT_EQ(Bank_USER_Prg_end(), 2047);
    EXPECT_EQ(Bank_ROM_Mlt_end() + 1, Bank_USER_Mlt_start());
    // This range is a count that includes ID 0: the last program is 2047 and the range 2048.
    EXPECT_EQ(OBJrange_Prg, Bank_USER_Prg_end() + 1);
    EXPECT_EQ(Loader_Functions::Bound(kFXChain), 7000);
    EXPECT_EQ(Loader_Functions::Bound(kAlgorithm), 2560);
    EXPECT_EQ(Loader_Functions::Bound(kFXPreset), 0);
}

namespace {

// The factory set as a first opening builds it, from the bundle or from a resources folder of the
// test's own in the home folder.
class FactorySet : public FilesFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, since it sets up the folders and forgets the resources; the factory
        // set is dropped afterwards, so the test begins without one.
        FilesFixture::SetUp();
        forget();
    }
    void TearDown() override
    {
        // The base removes just the data folder. The Resources folder and the set built from it
        // have to go here, or a later test could read this test's files instead of the bundle's.
        QDir(ownResources()).removeRecursively();
        Preset_Module::ForgetResources();
        forget();
        FilesFixture::TearDown();
    }
    static void forget()
    {
        // The three statics are set back together, so that the next Initialize_ROM_Obj starts from
        // nothing instead of keeping the set of an earlier test or case.
        ROM_Obj_Module::rom_OBJECT.reset();
        ROM_Obj_Module::rom_OBJECT_tried = false;
        ROM_Obj_Module::rom_OBJECT_intialized = false;
    }
    static QString ownResources()
    {
        // The path hangs on VYX_HOME; the tests count on it being set, as QDir takes an empty path
        // for the working directory.
        return QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources"));
    }
};

}  // namespace

TEST_F(FactorySet, IsBuiltOnceFromTheBundleAndHoldsOnlyChainsAndAlgorithms)
{
    ROM_Obj_Module::Initialize_ROM_Obj();
    ASSERT_TRUE(ROM_Obj_Module::rom_OBJECT);
    EXPECT_TRUE(ROM_Obj_Module::rom_OBJECT_intialized);
    EXPECT_TRUE(ui.messages.isEmpty());
    VyxClass *built = ROM_Obj_Module::rom_OBJECT.get();
    int chains = 0, algs = 0, others = 0;
    // Counting starts at 1, so entry 0 is left out. Each check yields a bool that adds 1 for an
    // object found.
    for (int id = 1; id < VyxClass::kStoreEntries; ++id) {
        algs += built->Alg(id).OK();
        others += built->Program(id).OK() + built->Setup(id).OK() + !built->Song(id).DATA.isEmpty()
            + !built->KeyMap(id).DATA.isEmpty() + !built->FXpreset(id).DATA.isEmpty();
    }
    // Chains have an entry count of their own and therefore need a separate loop.
    for (int id = 1; id < VyxClass::kChainEntries; ++id)
        chains += built->FXXChain(id).OK();
    EXPECT_GT(chains, 0);
    EXPECT_GT(algs, 0);
    EXPECT_EQ(others, 0);
    // The mark catches a refill of the same object, which comparing the pointers alone would not
    // show.
    built->Alg(1).DATA = "mark";
    ROM_Obj_Module::Initialize_ROM_Obj();  // a later window opens
    EXPECT_EQ(ROM_Obj_Module::rom_OBJECT.get(), built);
    EXPECT_EQ(built->Alg(1).DATA, "mark");
}

// A factory file that cannot be read leaves its kind as constructed and says nothing; the build ends
// there, so the chains are not read after the algorithms' file failed. A file without records
// leaves its kind as constructed and the build goes on; bytes of no record around whole records
// are passed over without a word. A damaged file gives the set every whole record, behind the
// damage too, is reported once, and the set is not taken for whole.
TEST_F(FactorySet, AFileThatCannotBeReadEndsTheBuildAndADamagedOneGivesEveryWholeRecord)
{
    const FileKinds::Row &algs = *FileKinds::Find(kAlgorithm);
    const FileKinds::Row &chains = *FileKinds::Find(kFXChain);
    VyxClass source;
    source.Alg(7).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x01'));
    source.Alg(2500).CopyFrom(QByteArray(ObjAlgClass::kImageSize, '\x02'));
    source.FXXChain(3).CopyFrom(QByteArray("Hall").leftJustified(20, '\0') + QByteArray(120, '\x05'));
    // Chain 5 is in neither algFile nor chainFile; it appears in one case alone, as the damaged
    // record.
    source.FXXChain(5).CopyFrom(QByteArray("Room").leftJustified(20, '\0') + QByteArray(120, '\x06'));
    source.FXXChain(8).CopyFrom(QByteArray("Plate").leftJustified(20, '\0') + QByteArray(120, '\x07'));
    const QByteArray algFile = FileKinds::Record(source, algs, 7) + FileKinds::Record(source, algs, 2500);
    const QByteArray chainFile = FileKinds::Record(source, chains, 3) + FileKinds::Record(source, chains, 8);
    const struct
    {
        const char *why;
        // Null and empty are different cases here: QByteArray() writes no file, while
        // QByteArray("") is not null and writes a file of zero bytes.
        QByteArray algFile;  // null: no file at all
        QByteArray chainFile;
        // True means the set must equal source at the tested IDs, false that it must equal a store
        // as constructed.
        bool algsRead, chainsRead;  // 3 and 8 in the set
        const char *message;  // the one message, or null for none
    } cases[] = {
        { "no chain file", algFile, QByteArray(), true, false, nullptr },
        { "no algorithm file", QByteArray(), chainFile, false, false, nullptr },
        { "an empty algorithm file", QByteArray(""), chainFile, false, true, nullptr },
        { "an empty chain file", algFile, QByteArray(""), true, false, nullptr },
        { "a line end behind the last record", algFile + "\n", chainFile + "\r\n", true, true, nullptr },
        { "line ends between the records", algFile,
            "\n" + FileKinds::Record(source, chains, 3) + "\n" + FileKinds::Record(source, chains, 8) + "\n",
            true, true, nullptr },
        { "a closing tag of no record behind the last", algFile, chainFile + "<FX***Data0005", true, true,
            "damaged" },
        { "chain 5 damaged between 3 and 8",
            FileKinds::Record(source, algs, 7) + FileKinds::Record(source, algs, 2500),
            FileKinds::Record(source, chains, 3) + FileKinds::Record(source, chains, 5).chopped(6)
                + FileKinds::Record(source, chains, 8),
            true, true, "damaged" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        forget();
        ui.messages.clear();
        // Removing the folder keeps the previous case's files from standing in for one that this
        // case leaves out. The resources are forgotten after the folder is made anew, and the
        // build comes last, when the files are in place.
        QDir(ownResources()).removeRecursively();
        QDir().mkpath(ownResources());
        Preset_Module::ForgetResources();
        if (!c.algFile.isNull())
            write(ownResources() + "/VyxK_AlgData.dat", c.algFile);
        if (!c.chainFile.isNull())
            write(ownResources() + "/VyxK_FXChainData.dat", c.chainFile);
        ROM_Obj_Module::Initialize_ROM_Obj();
        ASSERT_TRUE(ROM_Obj_Module::rom_OBJECT);
        // A fresh store serves as the yardstick for a kind that was not read, so the test need not
        // assume what an unused entry holds.
        VyxClass constructed;
        for (int id : { 7, 2500 })
            EXPECT_EQ(
                ROM_Obj_Module::rom_OBJECT->Alg(id).DATA, (c.algsRead ? source : constructed).Alg(id).DATA);
        for (int id : { 3, 8 })
            EXPECT_EQ(ROM_Obj_Module::rom_OBJECT->FXXChain(id).DATA,
                (c.chainsRead ? source : constructed).FXXChain(id).DATA);
        // Holds in the damaged case too: chopping 6 bytes off the record turns its end
        // "<FX***Data0005" into "<FX***Da", so it has no whole closer and chain 5 is not taken.
        EXPECT_EQ(ROM_Obj_Module::rom_OBJECT->FXXChain(5).DATA, constructed.FXXChain(5).DATA);
        if (c.message) {
            // The set exists and holds the whole records, but the flag stays down after damage. A
            // missing or empty file, by contrast, leaves it up, as the other branch checks.
            EXPECT_FALSE(ROM_Obj_Module::rom_OBJECT_intialized);
            ASSERT_EQ(ui.messages.size(), 1);
            EXPECT_TRUE(ui.messages[0].contains("VyxK_FXChainData.dat")) << ui.messages[0].toStdString();
            EXPECT_TRUE(ui.messages[0].contains(QLatin1String(c.message))) << ui.messages[0].toStdString();
        } else {
            EXPECT_TRUE(ROM_Obj_Module::rom_OBJECT_intialized);
            EXPECT_TRUE(ui.messages.isEmpty());
        }
        // A second call must neither build again nor repeat the message, even after a damaged
        // file, where rom_OBJECT_intialized is still false.
        const qsizetype told = ui.messages.size();
        VyxClass *built = ROM_Obj_Module::rom_OBJECT.get();
        ROM_Obj_Module::Initialize_ROM_Obj();
        EXPECT_EQ(ROM_Obj_Module::rom_OBJECT.get(), built);
        EXPECT_EQ(ui.messages.size(), told);
    }
}

// The kinds the window does not load are still counted and listed by the same walk, and their
// factory flag does not hide them; their last ID is still looked at.
TEST_F(LoaderFunctions, TheOtherKindsCountEveryObjectThatHoldsData)
{
    const struct
    {
        // The position in the selector, which KindAt turns into the kind's code; the two numbers
        // are not interchangeable.
        int index;
        int kind;
        // Used as an ID itself, so the walk has to include it.
        int last;
        // The lambdas spell out ObjImage & as their return type; without it they would return a
        // copy, and named would not reach the target.
        std::function<ObjImage &(int)> at;
        std::function<void(int)> flag;
    } kinds[] = {
        { 4, kSong, Loader_declar::OBJrange_Song, [&](int id) -> ObjImage & { return target.Song(id); },
            [&](int id) { target.Song(id).ROM = true; } },
        { 5, kKeyMap, Loader_declar::OBJrange_KeyM, [&](int id) -> ObjImage & { return target.KeyMap(id); },
            [&](int id) { target.KeyMap(id).ROM = true; } },
        { 6, kSample, Loader_declar::OBJrange_Sample, [&](int id) -> ObjImage & { return target.Sample(id); },
            [&](int id) { target.Sample(id).ROM = true; } },
        { 7, kShiftPattern, Loader_declar::OBJrange_PatShift,
            [&](int id) -> ObjImage & { return target.Patt_Shift(id); },
            [&](int id) { target.Patt_Shift(id).ROM = true; } },
        { 8, kVelocityPattern, Loader_declar::OBJrange_PatVel,
            [&](int id) -> ObjImage & { return target.Patt_Vel(id); },
            [&](int id) { target.Patt_Vel(id).ROM = true; } },
        { 9, kIntonation, Loader_declar::OBJrange_PatInt,
            [&](int id) -> ObjImage & { return target.Patt_Int(id); },
            [&](int id) { target.Patt_Int(id).ROM = true; } },
    };
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(Loader_Functions::KindAt(k.index), k.kind);
        EXPECT_EQ(Loader_Functions::Display_NofO(target, k.kind), 0);
        named(k.at(3), "Three");
        named(k.at(k.last), "Last");
        // Flagged after it was filled, object 3 still counts, so the result is 2. A flagged chain
        // or algorithm would drop out.
        k.flag(3);
        EXPECT_EQ(Loader_Functions::Display_NofO(target, k.kind), 2);
        // The list pads IDs to four digits, but the expected text for the last one does not, so
        // the two agree only for IDs of 1000 and above.
        EXPECT_EQ(Loader_Functions::DisplayObjElse(target, k.kind),
            (QStringList { "0003 Three", QStringLiteral("%1 Last").arg(k.last) }));
    }
    // FX presets have no count, and neither has a selector position passed as a code.
    named(target.FXpreset(1), "Preset");
    // The preset does hold data; the 0 comes from its kind, not from an empty store.
    EXPECT_EQ(Loader_Functions::Display_NofO(target, kFXPreset), 0);
    EXPECT_EQ(Loader_Functions::Display_NofO(target, 4), 0);
    // 9 is the highest position in the table above; the one behind it gives 0 instead of a code.
    EXPECT_EQ(Loader_Functions::KindAt(10), 0);
}
