#include <QLabel>

#include "LibrarianWork.h"
#include "TestData.h"
#include "app/Global_Module.h"
#include "app/MacModule.h"
#include "files/Vyx_File_Module.h"
#include "mainwindow/FrameViewPrgControl.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "midi/MIDI_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "params/SongSelect.h"
#include "protocol/M_REC_SM.h"
#include "setup/SongSelectWindow.h"

namespace {

using Librarian = LibrarianWorkT<EditorSession>;

// The category row of the library that holds a program of that name; -1 when none does.
int categoryHolding(const QByteArray &name)
{
    for (int c = 0; c < Lib_Prg_Module::kRows; ++c)
        for (int k = 0; k < Lib_Prg_Module::LIB_PRG_SIZE[size_t(c)]; ++k)
            if (Lib_Prg_Module::LIB_PRG[size_t(c)][size_t(k)].Name() == name)
                return c;
    return -1;
}

QByteArray song(const QByteArray &name, int size, char fill)
{
    return name.leftJustified(20, '\0') + QByteArray(size - 20, fill);
}

// A press on row r of a grid, counted from the top.
void pick(QmsGridControl *grid, int r)
{
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(60, 24 + 20 * r + 8));
}

}  // namespace

// The program playing on channel 1 added to the library from the librarian's button: it is read
// from the instrument and filed by its category. After a restart of the editor the librarian
// lists it in that category again, byte for byte.
TEST_F(Librarian, AProgramAddedToTheLibraryIsThereAfterARestart)
{
    programs->programs[1030] = SimProgramStore::factoryProgram(1030, 2);
    const QByteArray name = programs->programs[1030].name;
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1030));
    Declaration_Module::CUR_CHANNEL = 0;
    QFile::remove(Lib_Prg_Module::PreferencesLibraryPath());

    QTest::mouseClick(HMAIN().BANKSPRG->FrameView->BLib, Qt::LeftButton, {}, QPoint(5, 5));
    QWidget *opened = libraryWindowIfOpen();
    ASSERT_NE(opened, nullptr);
    Prg_LIBWindow &lib = Prg_LIB();
    QTest::mouseClick(lib.AddCur(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(pumpUntil([&] { return categoryHolding(name) >= 0; }))
        << ui.messages.join(" | ").toStdString();
    const int category = categoryHolding(name);
    const QByteArray image = Lib_Prg_Module::LIB_PRG[size_t(category)][0].DATA;
    lib.Libra_DisplayCat(category);
    EXPECT_TRUE(gridColumn(*lib.LIBGrid(), 1).contains(QString::fromLatin1(name)));
    screenshot(lib, QStringLiteral("BLib_AddCur"));
    lib.close();
    QApplication::processEvents();

    // Quit, and start again: the library comes back from the preferences folder.
    app->Close_Editor();
    ASSERT_TRUE(QFile::exists(Lib_Prg_Module::PreferencesLibraryPath()));
    Lib_Prg_Module::Reset();
    MIDI_Module::MIDI_IN_STRING.clear();
    MIDI_Module::MIDI_OUT_STRING.clear();
    Global_Module::offline = false;
    app = std::make_unique<App>();
    app->Open_Editor();
    MIDI_Module::POLL();
    ASSERT_TRUE(pumpUntil([] { return Global_Module::offline; }));
    QTest::mouseClick(HMAIN().BANKSPRG->FrameView->BLib, Qt::LeftButton, {}, QPoint(5, 5));
    Prg_LIBWindow &again = Prg_LIB();
    ASSERT_EQ(categoryHolding(name), category);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[size_t(category)][0].DATA, image);
    again.Libra_DisplayCat(category);
    EXPECT_TRUE(gridColumn(*again.LIBGrid(), 1).contains(QString::fromLatin1(name)));
    EXPECT_EQ(again.CatNu(category)->text(), QStringLiteral("(1)"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    QFile::remove(Lib_Prg_Module::PreferencesLibraryPath());
}

// A damaged library file opened from the librarian's menu is refused with a message; the library
// keeps what it held and the librarian goes on working.
TEST_F(Librarian, ADamagedLibraryFileChangesNothing)
{
    ASSERT_TRUE(goOnLine());
    ObjProgramClass kept;
    kept.CopyFrom(ObjProgramTestImages::unlinked(1, "Kept"));
    ASSERT_TRUE(Lib_Prg_Module::Append(2, kept));
    const QByteArray filed = Lib_Prg_Module::LIB_PRG[2][0].DATA;
    Prg_LIBWindow &lib = Prg_LIB();
    lib.Show_Me();
    const QString path = files.filePath(QStringLiteral("damaged.vprl"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<VyxPr_Lib00000" + QByteArray(40, '\x01') + "VyxPr_Lib>0000");
    f.close();
    ui.fileAnswer = path;
    EXPECT_TRUE(lib.MenuHandler(QStringLiteral("mnuLibLoad")));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG_SIZE[2], 1);
    EXPECT_EQ(Lib_Prg_Module::LIB_PRG[2][0].DATA, filed);
    lib.Libra_DisplayCat(2);
    EXPECT_EQ(gridColumn(*lib.LIBGrid(), 1).value(0), QStringLiteral("Kept"));
    EXPECT_TRUE(lib.isVisible());

    // A user's library holding a program too short to carry its category: named, and nothing
    // taken.
    ui.messages.clear();
    ui.fileAnswer = TestDataPath(QStringLiteral("library/one-image-of-30-bytes.vprl"));
    EXPECT_TRUE(lib.MenuHandler(QStringLiteral("mnuLibLoad")));
    EXPECT_EQ(ui.messages,
        (QStringList { "The program library \"one-image-of-30-bytes.vprl\" was not loaded: "
                       "record 00000 holds 30 bytes, too few for a program. Nothing was loaded." }));
    EXPECT_EQ(Lib_Prg_Module::Entries(), 1);
}

TEST_F(Librarian, LibraryProgramsGoToNewIdsOfTheUserBank)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(sendLibraryProgramsToTheUserBank()) << ui.messages.join(" | ").toStdString();
    checkLibraryProgramsAtTheirNewIds();
}

// A bank file beside the instrument's bank in the song chooser's manager: each side lists its own
// song at an ID, so the two compare row by row. The file's song written into an ID the instrument
// leaves empty reaches the instrument and the store there, and nowhere else.
TEST_F(Librarian, ABankFileIsComparedWithTheInstrumentsBankAndWrittenIntoIt)
{
    ASSERT_TRUE(goOnLine());
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.Song(3).CopyFrom(song("Waltz", 300, '\x03'));
    store.Song(4).CopyFrom(song("Bossa", 200, '\x04'));
    const QString bank = files.filePath(QStringLiteral("small.hsng"));
    ASSERT_TRUE(Vyx_File_Module::Save_Bank_Obj(21, false, bank));
    store.Song(3).CopyFrom(song("Changed", 300, '\x07'));
    store.Song(4) = ObjSongClass();

    SongSelect::ShowMe(QStringLiteral("MSTS"), 0, 0, 0, 0);
    SongSelectWindow &chooser = SongSelectW();
    QTest::mouseClick(chooser.ButLib(), Qt::LeftButton);
    LibControl &lib = *chooser.LibC();
    ASSERT_TRUE(lib.isVisible());
    ASSERT_TRUE(lib.LoadTo_Library(false, bank));
    const QStringList file = gridColumn(*lib.ObGrid(), 1).mid(2, 2);
    const QStringList instrument = gridColumn(*lib.BnGrid(), 1).mid(2, 2);
    EXPECT_EQ(file, (QStringList { "Waltz", "Bossa" }));
    EXPECT_EQ(instrument.value(0), QStringLiteral("Changed"));
    EXPECT_NE(instrument.value(1), QStringLiteral("Bossa"));
    screenshot(chooser, QStringLiteral("SongSelect_ButLib_compare"));

    sim->received.clear();
    pick(lib.ObGrid(), 3);  // the file's song 4
    pick(lib.BnGrid(), 3);  // into the instrument's 4
    QTest::mouseClick(lib.ButWriteTo(), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return objectWrites->saved.contains({ 112, 4 }); }));
    settle();
    EXPECT_EQ(savesHeard(), QStringList { "112:4" });
    EXPECT_EQ(objectWrites->saved.value({ 112, 4 }).body, song("Bossa", 200, '\x04').mid(20));
    EXPECT_EQ(store.Song(4).DATA, song("Bossa", 200, '\x04'));
    EXPECT_EQ(store.Song(3).Name(), QByteArray("Changed"));
    EXPECT_EQ(gridColumn(*lib.BnGrid(), 1).value(3), QStringLiteral("Bossa"));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    chooser.close();
}
