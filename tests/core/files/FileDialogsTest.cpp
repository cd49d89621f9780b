/*
 * Pins how the file dialogs behave for numbered kinds: the extension a saved name ends up with,
 * the cleaned suggestion, titles, filters, and the load or save itself. SetFileDial works through
 * shared globals: FILEMANData is what a save writes and what an open fills, while FILEMANFileName
 * and DefExt keep the name and extension. They outlive a call, so the tests set them first and
 * then check what a call changes or keeps. The fixture's ui answers in place of a user and records
 * the titles shown.
 */
#include "FilesFixture.h"
#include "files/FileTypesObj.h"
#include "files/Orf_FileM_Module.h"

using namespace Orf_FileM_Module;

namespace {
class FileDialogs : public FilesFixture
{
};
}  // namespace

TEST_F(FileDialogs, SavedNamesGetTheDefaultExtensionUnlessTheyEndInAnEditorExtension)
{
    struct Case
    {
        int kind;
        const char *chosen, *written;
    };
    // Which endings are kept depends on the kind: .vpb stays for kind 10 but gets .vprl added for
    // kind 12, and Lib.VPRL passes unchanged, so case does not matter. Kinds 17 and 20 add their
    // extension even to a name that already has it.
    const Case cases[] = {
        { 10, "/t/Bank", "/t/Bank.vpb" },
        { 10, "/t/Bank.vpb", "/t/Bank.vpb" },
        { 10, "/t/Bank.vss", "/t/Bank.vss" },
        { 12, "/t/Lib.vpb", "/t/Lib.vpb.vprl" },
        { 12, "/t/Lib.VPRL", "/t/Lib.VPRL" },
        { 8, "/t/Mix.vpb", "/t/Mix.vpb.vmix" },
        { 17, "/t/Maps.hmap", "/t/Maps.hmap.hmap" },
        { 17, "/t/Maps", "/t/Maps.hmap" },
        { 20, "/t/Vel", "/t/Vel.hvpb" },
        { 20, "/t/Vel.hvsb", "/t/Vel.hvsb.hvpb" },
        { 20, "/t/Vel.hvpb", "/t/Vel.hvpb.hvpb" },
        { 22, "/t/Samples.vprl", "/t/Samples.vprl" },
        { 7, "/t/All.HVY", "/t/All.HVY" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(SavedPath(c.kind, c.chosen), QString::fromLatin1(c.written));
    }
}

TEST_F(FileDialogs, SuggestedNamesLoseOneOfEachWildcard)
{
    struct Case
    {
        const char *in, *out;
    };
    // A removed character becomes a space. Only the first period of a.b.c goes, while two
    // apostrophes go and the third stays.
    const Case cases[]
        = { { "Pad/Str;2.5", "Pad Str 2 5" }, { "a.b.c", "a b.c" }, { "a'b'c'd", "a b c'd" }, { "", "" } };
    for (const Case &c : cases)
        EXPECT_EQ(GetRidOdWildCh(c.in), QString::fromLatin1(c.out)) << c.in;
}

TEST_F(FileDialogs, TitlesFiltersAndTheDialogRoad)
{
    EXPECT_EQ(Title(4, 2), "Save VyxK FX Preset Bank  As...");
    EXPECT_EQ(Title(10, 1), "Load VyxK Program Bank");
    EXPECT_EQ(Filters(20), QStringList { "Velocity Pattern Bank Data (*.hvsb *.hvpb)" });
    EXPECT_EQ(Filters(13), QStringList { "VyxK Program (*.vpr)" });
    // Save: the chosen name gets its extension and the buffer is written.
    FILEMANData = "bank text";
    ui.fileAnswer = temp("Chosen");
    ASSERT_TRUE(SetFileDial(10, 2, "Pad/Str"));
    EXPECT_EQ(FILEMANFileName, temp("Chosen.vpb"));
    EXPECT_EQ(read(temp("Chosen.vpb")), "bank text");
    EXPECT_EQ(DefExt, ".vpb");

    // Open: the whole file, exactly its bytes.
    write(temp("three.bin"), QByteArray("\x00\xF7\x41", 3));
    ui.fileAnswer = temp("three.bin");
    ASSERT_TRUE(SetFileDial(11, 1, "ignored"));
    // The explicit length 3 matters: without it the literal would end at its leading zero byte and
    // compare as empty.
    EXPECT_EQ(FILEMANData, QByteArray("\x00\xF7\x41", 3));
    EXPECT_EQ(ui.fileTitles.last(), "Load VyxK Program Layer");

    // Cancel.
    ui.fileAnswer.clear();
    EXPECT_FALSE(SetFileDial(11, 1, ""));
    // The three bytes from the open above are gone: cancelling empties the buffer instead of
    // keeping the previous file.
    EXPECT_TRUE(FILEMANData.isEmpty());
    write(temp("empty.bin"), QByteArray());
    EXPECT_EQ(Load_File(temp("empty.bin")), QByteArray());
    EXPECT_EQ(Load_File(temp("no such file")), QByteArray());
}

// A kind outside the table touches nothing; a kind of the table with a mode that is neither open
// nor save still takes the kind's extension and the suggested name, and shows no dialog.
TEST_F(FileDialogs, AnyCallWithAKnownKindSetsItsExtensionAndTheSuggestedName)
{
    DefExt = ".old";
    FILEMANFileName = "old name";
    FILEMANDialogTitle = "old title";
    FILEMANData = "kept";
    // An answer is ready, so a dialog shown by mistake would be accepted and leave its title in
    // ui.fileTitles.
    ui.fileAnswer = temp("never");
    EXPECT_FALSE(SetFileDial(23, 1, "new name"));
    EXPECT_EQ(DefExt, ".old");
    EXPECT_EQ(FILEMANFileName, "old name");
    for (int mode : { 0, 3 }) {
        SCOPED_TRACE(mode);
        EXPECT_FALSE(SetFileDial(10, mode, "Suggested"));
        EXPECT_EQ(DefExt, ".vpb");
        EXPECT_EQ(FILEMANFileName, "Suggested");
        EXPECT_EQ(FILEMANDialogTitle, "old title");
        EXPECT_EQ(FILEMANData, "kept");
        // Put back so that the pass for mode 3 has to set the extension itself and cannot pass on
        // what mode 0 left.
        DefExt = ".old";
    }
    EXPECT_TRUE(ui.fileTitles.isEmpty());
}

TEST(FileTypesObj, SixImportedBankDataTypes)
{
    FileTypesObj::_Initialize();
    EXPECT_EQ(FileTypesObj::KeyMapBankData()->Extensions(), ".hmap");
    EXPECT_EQ(FileTypesObj::VelocityPatternBankData()->Name(), "Velocity Pattern Bank Data");
    EXPECT_EQ(FileTypesObj::SampleBankData()->Extensions(), ".hsmp");
    EXPECT_TRUE(FileTypesObj::SongBankData()->Imported());
    EXPECT_EQ(FileTypesObj::IntonationBankData()->Registrations(), 1);
}
