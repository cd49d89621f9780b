#include <QFile>
#include <QSignalSpy>

#include "FilesFixture.h"
#include "app/Notify.h"
#include "files/FileKinds.h"
#include "librarian/Lib_Prg_Module.h"
#include "librarian/PrgLibrarian.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;

namespace {

class BankFiles : public FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        for (auto &row : Lib_Prg_Module::LIB_PRG)
            row.clear();
        Lib_Prg_Module::LIB_PRG_SIZE = {};
        Lib_Prg_Module::Cur_LPrgCat = 0;
        Lib_Prg_Module::LIB_PRG_On = false;
        QFile::remove(Lib_Prg_Module::PreferencesLibraryPath());
    }
    void TearDown() override
    {
        QFile::remove(Lib_Prg_Module::PreferencesLibraryPath());
        Lib_Prg_Module::Reset();
        FilesFixture::TearDown();
    }
    // A program image with its name and main category.
    static QByteArray program(int id, int category)
    {
        QByteArray p = wholeProgram(300, id);
        p.replace(0, 20, QByteArray("Prog ").append(QByteArray::number(id)).leftJustified(20, '\0'));
        p[30] = char(category);
        return p;
    }
};

}  // namespace

TEST_F(BankFiles, ABankSavedFromBankFiveFillsBankEight)
{
    for (int j = 1; j <= 128; ++j)
        store().Program(5 * 128 + j).CopyFrom(program(5 * 128 + j, j % 21));
    const QString path = temp("bank5.vpb");
    ASSERT_TRUE(Save_Bank_Program(5, false, path));
    EXPECT_TRUE(read(path).startsWith("Prog*Bank>005Prog*Dat*>0641"));
    EXPECT_FALSE(Save_Bank_Program(32, false, temp("gm.vpb")));
    EXPECT_FALSE(QFile::exists(temp("gm.vpb")));

    // The load that offers to transmit has the program grid draw the target bank anew, once; the
    // one that does not, neither.
    QSignalSpy rewritten(&NOTIFY(), &Notify::storeBankRewritten);
    ui.answers = { true };
    ASSERT_TRUE(LoadTo_Bank_Program(8, false, path, true));
    ASSERT_EQ(rewritten.size(), 1);
    EXPECT_EQ(rewritten[0], (QList<QVariant> { 138, 1025, 1152 }));
    for (int j = 1; j <= 128; ++j)
        EXPECT_EQ(store().Program(1024 + j).DATA, program(640 + j, j % 21)) << j;
    EXPECT_FALSE(store().Program(1024).OK());
    EXPECT_FALSE(store().Program(1153).OK());
    EXPECT_EQ(ui.questions,
        QStringList { "Transmit Program Data to User A\nThis will replace existing programs in User A." });
    EXPECT_EQ(windows.calls, QStringList { "M_TRN.ShowMe 1 8" });

    // The bank saved from what was loaded is read back whole, into yet another bank.
    const QString again = temp("bank8.vpb");
    ASSERT_TRUE(Save_Bank_Program(8, false, again));
    ui.messages.clear();
    ASSERT_TRUE(LoadTo_Bank_Program(9, false, again, false));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_EQ(ui.questions.size(), 1);
    EXPECT_EQ(rewritten.size(), 1);
    for (int j = 1; j <= 128; ++j)
        EXPECT_EQ(store().Program(1152 + j).DATA, program(640 + j, j % 21)) << j;

    // Into the General MIDI bank: IDs 4096-4223.
    ASSERT_TRUE(LoadTo_Bank_Program(32, false, path, false));
    EXPECT_EQ(store().Program(4096).DATA, program(641, 1));
    EXPECT_EQ(store().Program(4223).DATA, program(768, 128 % 21));
}

TEST_F(BankFiles, RecordsNumberedFromOneAreReadWhenNoneMatchTheBank)
{
    QByteArray text = "Prog*Bank>012";
    for (int id : { 1, 2, 128 })
        text += store().Program(0).Format_PRG(id).replace(
            "Prog_Dat*><Prog_Dat*", "Prog_Dat*>" + program(id, 3) + "<Prog_Dat*");
    text += "<Prog*Bank012";
    ASSERT_TRUE(LoadTo_Bank_Program_Data(text, 9, false, "b.vpb"));
    EXPECT_EQ(store().Program(9 * 128 + 1).DATA, program(1, 3));
    EXPECT_EQ(store().Program(9 * 128 + 128).DATA, program(128, 3));
    EXPECT_FALSE(store().Program(9 * 128 + 3).OK());
}

// A save over a bank file whose program would not read back keeps the file's earlier record at
// that program's place, in either numbering the loads read: the records numbered for the bank, or
// 0001-0128. The save is refused with a message naming the program; a load of the file still gives
// the version saved before.
TEST_F(BankFiles, ASaveKeepsTheEarlierRecordOfARefusedProgramInEitherNumbering)
{
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kProgram);
    const QString path = temp("bank1.vpb");
    for (const bool fromOne : { false, true }) {
        SCOPED_TRACE(fromOne ? "records 0001-0128" : "records 0129-0256");
        for (int j = 1; j <= 128; ++j)
            store().Program(128 + j).CopyFrom(program(128 + j, 2));
        QFile::remove(path);
        ASSERT_TRUE(Save_Bank_Program(1, false, path));
        QByteArray text = read(path);
        if (fromOne)
            for (int j = 1; j <= 128; ++j) {
                const QByteArray from = FileKinds::Digits(128 + j), to = FileKinds::Digits(j);
                text.replace(FileKinds::RecordOpener(row) + from, FileKinds::RecordOpener(row) + to);
                text.replace(FileKinds::RecordCloser(row) + from, FileKinds::RecordCloser(row) + to);
            }
        write(path, text);
        const QByteArray saved = store().Program(129).DATA;
        store().Program(129).ReName(FileKinds::RecordCloser(row) + "0129");
        ui.messages.clear();
        EXPECT_FALSE(Save_Bank_Program(1, false, path));
        EXPECT_EQ(ui.messages,
            QStringList { "These programs could not be written, as they would not read back: 129." });
        store().Program(129).CopyFrom(QByteArray());
        ui.messages.clear();
        ASSERT_TRUE(LoadTo_Bank_Program(1, false, path, false));
        EXPECT_EQ(store().Program(129).DATA, saved);
        EXPECT_EQ(store().Program(130).DATA, program(130, 2));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    }
}

TEST_F(BankFiles, ADamagedOrForeignBankFileIsRefusedWholeAndChangesNothing)
{
    store().Program(1025).CopyFrom(program(1, 1));
    for (int j = 1; j <= 3; ++j)
        store().Program(j).CopyFrom(program(j, 2));
    const QByteArray good = S_Format_Vyx_Program_Bank(0);
    const qsizetype second = good.indexOf("Prog*Dat*>0002");
    struct Case
    {
        const char *what;
        QByteArray text;
    };
    const Case cases[] = {
        { "cut mid-record", good.left(second + 200) },
        { "closer missing", good.left(second - 14) + good.mid(second) },
        { "closer of another ID", QByteArray(good).replace("<Prog*Dat*0002", "<Prog*Dat*0003") },
        { "section end missing", good.left(good.size() - 13) },
        { "other bank number at the end", good.left(good.size() - 3) + "004" },
        { "section not at the start", "x" + good },
    };
    const QByteArray before = S_Format_Vyx_Program_All();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        write(temp("bad.vpb"), c.text);
        EXPECT_FALSE(LoadTo_Bank_Program(8, false, temp("bad.vpb"), true));
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(ui.messages[0].startsWith("The file \"bad.vpb\" was not loaded: "))
            << ui.messages[0].toStdString();
        EXPECT_TRUE(ui.questions.isEmpty());
        EXPECT_EQ(S_Format_Vyx_Program_All(), before);
    }
    // An empty or missing file, one without a program bank section (a setup bank file), and a
    // whole one whose section holds no record of either numbering (none at all, or only record 0999
    // in a bank 3 file): false, nothing changed, nothing said or asked.
    const QByteArray bank3 = S_Format_Vyx_Program_Bank(3);
    const qsizetype from = bank3.indexOf("Prog*Dat*>0385");
    const qsizetype to = bank3.indexOf("<Prog*Dat*0385") + 14;
    const QByteArray otherIds
        = "Prog*Bank>003" + QByteArray(bank3.mid(from, to - from)).replace("0385", "0999") + "<Prog*Bank003";
    write(temp("empty.vpb"), QByteArray());
    write(temp("none.vpb"), "Prog*Bank>000<Prog*Bank000");
    write(temp("other.vpb"), otherIds);
    write(temp("setups.vpb"), S_Format_Vyx_Setup_Bank());
    for (const char *file : { "missing.vpb", "empty.vpb", "setups.vpb", "none.vpb", "other.vpb" }) {
        SCOPED_TRACE(file);
        ui.messages.clear();
        EXPECT_FALSE(LoadTo_Bank_Program(8, false, temp(file), true));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        EXPECT_TRUE(ui.questions.isEmpty());
        EXPECT_EQ(S_Format_Vyx_Program_All(), before);
    }
}

TEST_F(BankFiles, BankFilesOfTheOtherKindsGoBackAndForth)
{
    struct Case
    {
        int dialogKind, kind, id;
    };
    const Case cases[] = { { 1, ObjectKinds::kAlgorithm, 2560 }, { 3, ObjectKinds::kFXChain, 2560 },
        { 17, ObjectKinds::kKeyMap, 5120 }, { 18, ObjectKinds::kIntonation, 2560 },
        { 19, ObjectKinds::kShiftPattern, 9 }, { 20, ObjectKinds::kVelocityPattern, 10 },
        { 21, ObjectKinds::kSong, 11 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialogKind);
        const FileKinds::Row &row = *FileKinds::Find(c.kind);
        const QByteArray payload = c.kind == ObjectKinds::kFXChain
            ? "FX*-*Data>" + image(200, c.id) + "<FX*-*Data"
            : image(c.kind == ObjectKinds::kAlgorithm ? 24 : 80, c.id);
        FileKinds::Take(store(), row, c.id, payload);
        const QString path = temp("bank.x");
        ASSERT_TRUE(Save_Bank_Obj(c.dialogKind, false, path));
        VyxClass panel;
        ASSERT_TRUE(LoadTo_Bank_Obj(c.dialogKind, panel, false, path));
        EXPECT_EQ(FileKinds::Record(panel, row, c.id), FileKinds::Record(store(), row, c.id));
        // A file of another kind loads nothing into the panel, without a message.
        VyxClass other;
        ui.messages.clear();
        EXPECT_FALSE(LoadTo_Bank_Obj(c.dialogKind == 21 ? 17 : 21, other, false, path));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    }

    // An FX chain bank file keeps chains 1-2560: the chains above are not written, and a file that
    // holds records above 2560 (here the whole 1-7000 section the data file keeps) is read only up
    // to 2560.
    const FileKinds::Row &chains = *FileKinds::Find(ObjectKinds::kFXChain);
    const QByteArray chain = "FX*-*Data>" + image(200, 1) + "<FX*-*Data";
    for (int id : { 2561, 5120, 7000 })
        FileKinds::Take(store(), chains, id, chain);
    ASSERT_TRUE(Save_Bank_Obj(3, false, temp("chains.vxb")));
    const QByteArray saved = read(temp("chains.vxb"));
    EXPECT_TRUE(saved.contains("FX***Data>2560"));
    EXPECT_FALSE(saved.contains("FX***Data>2561"));
    EXPECT_TRUE(saved.endsWith("<FX***Data2560<FX***Bank"));
    write(temp("chains7000.vxb"), S_Format_Section(store(), ObjectKinds::kFXChain));
    ASSERT_TRUE(read(temp("chains7000.vxb")).contains("FX***Data>7000"));
    VyxClass panel;
    ASSERT_TRUE(LoadTo_Bank_Obj(3, panel, false, temp("chains7000.vxb")));
    EXPECT_EQ(FileKinds::Record(panel, chains, 2560), FileKinds::Record(store(), chains, 2560));
    for (int id : { 2561, 5120, 7000 })
        EXPECT_FALSE(FileKinds::Present(panel, chains, id)) << id;

    store().Setup(7).CopyFrom(wholeSetup(400, 7));
    ASSERT_TRUE(Save_Bank_Obj(15, false, temp("setups.vsb")));
    Vyx_Program_Setup_Module::InitializeVyxClass();
    ui.answers = { true };
    ASSERT_TRUE(LoadTo_Bank_Setup(false, temp("setups.vsb"), true));
    EXPECT_EQ(store().Setup(7).DATA, wholeSetup(400, 7));
    EXPECT_EQ(ui.questions, QStringList { "Transmit Multi Data?\nThis may replace existing Multis." });
    EXPECT_EQ(windows.calls, QStringList { "M_TRN.ShowMe 8 0" });
}

// A setup or algorithm bank load of a file without that kind's section has loaded nothing: it
// says so and asks nothing, so that no transmit is offered as though the file had been read.
TEST_F(BankFiles, ASetupOrAlgorithmLoadWithoutItsSectionAsksNothing)
{
    store().Setup(7).CopyFrom(wholeSetup(400, 7));
    const QByteArray before = S_Format_Vyx_Setup_Bank();
    write(temp("programs.vsb"), S_Format_Vyx_Program_Bank(0));
    ui.answers = { true };
    EXPECT_FALSE(LoadTo_Bank_Setup(false, temp("programs.vsb"), true));
    EXPECT_EQ(ui.messages,
        QStringList { "The file \"programs.vsb\" was not loaded: it holds no section of setups." });
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_EQ(S_Format_Vyx_Setup_Bank(), before);

    ui.messages.clear();
    EXPECT_FALSE(LoadTo_Bank_Alg_File(false, temp("programs.vsb")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("The file \"programs.vsb\" was not loaded: it holds no section of "))
        << ui.messages[0].toStdString();
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(BankFiles, ImportIntoTheLibrarySortsByCategoryOrIntoTheShownOne)
{
    for (int j = 1; j <= 5; ++j)
        store().Program(3 * 128 + j).CopyFrom(program(j, j == 5 ? 77 : j));
    const QByteArray bank = S_Format_Vyx_Program_Bank(3);

    ui.answers = { true };
    ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(bank, "lib.vpb"));
    // The question is an OK and Cancel box, OK for sorting.
    EXPECT_EQ(ui.confirmations, QStringList { "Sort bank programs into corresponding library categories?" });
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[1], 1);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[4], 1);
    // A category byte without a library row lands in the first row.
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[0], 1);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[0][0].CatM(), 0);

    Lib_Prg_Module::Cur_LPrgCat = 7;
    ui.answers = { false };
    ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(bank, "lib.vpb"));
    ASSERT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[7], 5);
    for (const ObjProgramClass &p : Lib_Prg_Module::LIB_PRG[7])
        EXPECT_EQ(p.CatM(), 7);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[7][4].Name(), "Prog 5");
    EXPECT_FALSE(store().Program(1).OK());
}

// An empty file, a file without a program bank section, or a well-formed one that yields no
// program of its bank nor records 1-128 imports nothing, asks nothing and says nothing.
TEST_F(BankFiles, ImportOfAFileWithoutProgramsIsQuiet)
{
    store().Program(3 * 128 + 1).CopyFrom(program(1, 2));
    // A bank 3 file whose one record carries ID 999, neither of bank 3 nor 1-128.
    const QByteArray bank = S_Format_Vyx_Program_Bank(3);
    const qsizetype from = bank.indexOf("Prog*Dat*>0385");
    const qsizetype to = bank.indexOf("<Prog*Dat*0385") + 14;
    const QByteArray otherIds
        = "Prog*Bank>003" + QByteArray(bank.mid(from, to - from)).replace("0385", "0999") + "<Prog*Bank003";
    store().Setup(7).CopyFrom(wholeSetup(400, 7));
    const QByteArray texts[]
        = { QByteArray(), S_Format_Vyx_Setup_Bank(), QByteArray("Prog*Bank>000<Prog*Bank000"), otherIds };
    for (const QByteArray &text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        ui.answers = { true };
        EXPECT_FALSE(LoadTo_Bank_Program_Data_To_Lib(text, "empty.vpb"));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
        EXPECT_TRUE(ui.confirmations.isEmpty());
        EXPECT_TRUE(ui.questions.isEmpty());
        for (int row = 0; row < Lib_Prg_Module::kShownRows; ++row)
            EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[size_t(row)], 0) << row;
    }
}

// The import appends to the library held in memory. A library never read in this run is read from
// the user's file first, so that shut-down writes back both; one the user emptied as a new library
// takes the bank's programs alone, without the file's coming back beside them.
TEST_F(BankFiles, ImportAppendsToTheLibraryInMemory)
{
    struct Case
    {
        const char *name;
        bool openedFirst;  // the librarian read the file as it opened
        bool newLibrary;  // then the user made a new library
        QList<QByteArray> expected;
    };
    const Case cases[] = {
        { "never read", false, false, { "Prog 9", "Prog 1" } },
        { "read when the librarian opened", true, false, { "Prog 9", "Prog 1" } },
        { "new library after the read", true, true, { "Prog 1" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Lib_Prg_Module::Reset();
        ObjProgramClass kept;
        kept.CopyFrom(program(9, 2));
        QFile f(Lib_Prg_Module::PreferencesLibraryPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kept.Format_LIB(0));
        f.close();
        if (c.openedFirst) {
            ASSERT_TRUE(Lib_Prg_Module::Load_Preferences_Library());
        }
        if (c.newLibrary)
            PrgLibrarian::NewLibrary();
        store().Program(3 * 128 + 1).CopyFrom(program(1, 2));
        ui.answers = { true };
        ASSERT_TRUE(LoadTo_Bank_Program_Data_To_Lib(S_Format_Vyx_Program_Bank(3), "lib.vpb"));
        QList<QByteArray> names;
        for (int k = 0; k < Lib_Prg_Module::LIB_PRG_SIZE[2]; ++k)
            names << Lib_Prg_Module::LIB_PRG[2][size_t(k)].Name();
        EXPECT_EQ(names, c.expected);
        EXPECT_TRUE(Lib_Prg_Module::LIB_PRG_Loaded);
    }
}
