/*
 * Drives the library panel that copies songs and key maps between a bank file and the instrument,
 * and checks its status text, grids, buttons and the saves it causes. The fixture first writes a
 * small song bank file through the editor's own store, then empties those slots, so what turns up
 * later came from the file. The first test runs the panel inside the song chooser: load a file,
 * pick a source row, pick a destination row, write. The other tests build a LibControl of their
 * own and call InitializeLib before anything else, since the kind it sets decides the bank's
 * label, the menus and whether saving is possible.
 */
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/protocol/RefusedSendCloser.h"
#include "FrameOutline.h"
#include "PumpEvents.h"
#include "Screenshots.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "files/Vyx_File_Module.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "gui/params/MenuPicker.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Module.h"
#include "params/SongSelect.h"
#include "setup/SongSelectWindow.h"

namespace {

// The command the simulated instrument is told to refuse for the second write of the first test.
constexpr int kSave = 0x21;

// The size is the whole length, name field included: song("Waltz", 300, 3) gives 20 name bytes
// padded with zeros and 280 fill bytes. A different fill in each song lets a comparison tell whose
// body was written.
QByteArray song(const QByteArray &name, int size, char fill)
{
    return name.leftJustified(20, '\0') + QByteArray(size - 20, fill);
}

// The song chooser's library panel over a small song bank file, against the simulated instrument.
class LibControlTest : public DialogSimFixture
{
protected:
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        ObjectSelect_Module::Reset();
        SongSelectWindow::Install();
        // The bank file: two songs, written by the editor's own bank writer.
        store().Song(3).CopyFrom(song("Waltz", 300, '\x03'));
        store().Song(4).CopyFrom(song("Bossa", 200, '\x04'));
        bank = dir.path() + QStringLiteral("/small.hsng");
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // bank file.
        ASSERT_TRUE(Vyx_File_Module::Save_Bank_Obj(21, false, bank));
        // Songs 3 and 4 were needed in the store only while the file was written. Left there, a
        // later "Waltz" could have come from the store.
        store().Song(3) = ObjSongClass();
        store().Song(4) = ObjSongClass();
        store().Song(12).CopyFrom(song("Init", 150, '\x0C'));
    }
    void TearDown() override
    {
        SingleWindows::Reset();
        ObjectSelect_Module::Reset();
        DialogSimFixture::TearDown();
    }
    static SongSelectWindow &w() { return SongSelectW(); }
    LibControl &lib() { return *w().LibC(); }
    // A press on row r of a grid, counted from the top.
    static void pick(QmsGridControl *grid, int r)
    {
        // The offsets are a 24 pixel heading, rows of 20 pixels and 8 pixels into the row: row 2
        // is pressed at y = 72. Rows count from 0, so in a list of all IDs row r holds ID r + 1.
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(60, 24 + 20 * r + 8));
    }
    QString hover()
    {
        // The event is sent straight to the button, so the text can be read at once and the real
        // pointer's place doesn't matter.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(lib().ButWriteTo(), &enter);
        return lib().Stat()->text();
    }
    int saves(int kind, int id) const { return writes->saves.value({ kind, id }); }

    // Holds both bank files and removes them when the fixture is destroyed, after each test.
    QTemporaryDir dir;
    QString bank;
};

}  // namespace

TEST_F(LibControlTest, ManagerWritesAFileSongIntoTheChosenIdOnlyOnceTheInstrumentTakesIt)
{
    SongSelect::ShowMe(QStringLiteral("MSTS"), 0, 0, 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    QTest::mouseClick(w().ButLib(), Qt::LeftButton);
    ASSERT_TRUE(lib().isVisible());
    EXPECT_EQ(lib().bLab()->text(), QStringLiteral("VyxK  Songs and Riffs Bank"));
    EXPECT_EQ(hover(), QStringLiteral("Select source from the Buffer Bank"));

    ASSERT_TRUE(lib().LoadTo_Library(false, bank));
    EXPECT_EQ(lib().ObGrid()->Heading, QStringLiteral(" Songs and Riffs - All:"));
    EXPECT_EQ(lib().ButFL()->Caption, QStringLiteral("Found"));
    EXPECT_EQ(lib().GetCaption_LB(3, 1), QStringLiteral("Waltz"));

    // The order matters: the third click brings the list back to "All", where row 11 is ID 12. In
    // the "Found" list the same row would not stand for that ID.
    const QString headings[] = { QStringLiteral(" Songs and Riffs - Found:"),
        QStringLiteral(" Songs and Riffs - Sorted A...Z:"), QStringLiteral(" Songs and Riffs - All:") };
    for (const QString &h : headings) {
        QTest::mouseClick(lib().ButFB(), Qt::LeftButton);
        EXPECT_EQ(lib().BnGrid()->Heading, h);
    }
    pick(lib().ObGrid(), 2);  // ID 3
    EXPECT_EQ(hover(), QStringLiteral("Select destination from the VyxK  Songs and Riffs Bank"));
    pick(lib().BnGrid(), 11);  // ID 12
    EXPECT_EQ(hover(), QStringLiteral("Write 3  : Waltz to 12  : Init"));
    QDir().mkpath(ScreenshotDir());
    w().grab().save((ScreenshotDir() + QStringLiteral("/lib_control.png")));

    QTest::mouseClick(lib().ButWriteTo(), Qt::LeftButton);
    PumpEvents::settle();
    EXPECT_EQ(saves(112, 12), 1);
    // The saved body leaves out the 20 byte name field, so it is compared with the song from byte
    // 20 on: 280 bytes of 3.
    EXPECT_EQ(writes->saved.value({ 112, 12 }).body, song("Waltz", 300, '\x03').mid(20));
    EXPECT_EQ(store().Song(12).Name(), QByteArray("Waltz"));
    EXPECT_TRUE(ui.messages.isEmpty());

    // A refused save leaves the store as it was and is shown in the send's window until the user
    // ends it.
    writes->refuseCommand = kSave;
    pick(lib().ObGrid(), 3);  // ID 4
    EXPECT_EQ(hover(), QStringLiteral("Write 4  : Bossa to 12  : Waltz"));
    {
        // Has to exist before the click, so that it is there to note and end the send's window
        // once the refusal appears.
        RefusedSendCloser user;
        QTest::mouseClick(lib().ButWriteTo(), Qt::LeftButton);
        PumpEvents::settle();
        EXPECT_EQ(user.shown,
            QStringList { "The instrument refused the object ID# 0012. Sending stopped." });
    }
    EXPECT_EQ(store().Song(12).Name(), QByteArray("Waltz"));
    EXPECT_TRUE(ui.messages.isEmpty());

    // Another file keeps the chosen source ID: the write takes what the new file holds there.
    store().Song(4) = ObjSongClass();
    store().Song(4).CopyFrom(song("Samba", 200, '\x05'));
    const QString other = dir.path() + QStringLiteral("/other.hsng");
    ASSERT_TRUE(Vyx_File_Module::Save_Bank_Obj(21, false, other));
    store().Song(4) = ObjSongClass();
    ASSERT_TRUE(lib().LoadTo_Library(false, other));
    // No row was picked since the second file was loaded: source 4 and destination 12 both outlive
    // the load, and only the name read from the file changes.
    EXPECT_EQ(hover(), QStringLiteral("Write 4  : Samba to 12  : Waltz"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(lib().ButWriteTo(), &leave);
    EXPECT_EQ(lib().Stat()->text(), QString());
}

TEST_F(LibControlTest, KindIsSetOnceAndTheGridsFollowTheHeight)
{
    LibControl c;
    c.InitializeLib(133);
    EXPECT_EQ(c.bLab()->text(), QStringLiteral("VyxK Key Maps Bank"));
    // A second call with another kind has no effect; label and kind both stay those of the first.
    c.InitializeLib(112);
    EXPECT_EQ(c.bLab()->text(), QStringLiteral("VyxK Key Maps Bank"));
    EXPECT_EQ(c.Kind(), 133);

    struct Case
    {
        int height, grid;
    };
    // The grid heights are whole rows of 20 pixels plus 4: 364 is 18 rows, 504 is 25. The last two
    // heights leave room for no row, and the grid stays at 4 instead of shrinking further.
    const Case cases[] = { { 465, 364 }, { 600, 504 }, { 113, 4 }, { 75, 4 } };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.height);
        c.resize(600, k.height);
        // The control is not shown in this test, and Qt holds back the resize event of a hidden
        // widget, so the layout is asked for directly.
        c.ResizeMe();
        EXPECT_EQ(c.ObGrid()->height(), k.grid);
        EXPECT_EQ(c.BnGrid()->height(), k.grid);
    }
    // Each grid's rounded frame covers from 8 left of it and 40 above it, its width + 16 and its
    // height + 48 pixels, and not one more.
    c.resize(600, 465);
    c.ResizeMe();
    const QImage shown = c.grab().toImage();
    for (const QmsGridControl *grid : { c.ObGrid(), c.BnGrid() }) {
        const QRect frame(grid->x() - 8, grid->y() - 40, grid->width() + 16, grid->height() + 48);
        ExpectOutline(shown, frame, 0x8F8F8F, "grid frame");
        // QRect::right() is the last column inside the frame, so one more is the first outside it.
        // The mask drops the alpha byte, leaving only the colour to compare.
        EXPECT_NE(shown.pixel(frame.right() + 1, frame.center().y()) & 0xFFFFFF, 0x8F8F8FU);
        EXPECT_NE(shown.pixel(frame.center().x(), frame.bottom() + 1) & 0xFFFFFF, 0x8F8F8FU);
    }

    // "All" shows IDs 1 to 2560, though the key maps' store holds 5120.
    c.GridShowType_BN(2);
    EXPECT_EQ(c.BnGrid()->Rows, 2560);
}

TEST_F(LibControlTest, SaveIsRefusedForKindsWithoutABankFile)
{
    LibControl c;
    c.InitializeLib(158);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    // An answer is ready in case a file dialog opens. The empty list of titles then shows that the
    // refusal came before any dialog, not that a dialog was cancelled.
    ui.fileAnswer = dir.path() + QStringLiteral("/samples.hsmp");
    QTest::mouseClick(c.ButSAVE(), Qt::LeftButton);
    EXPECT_EQ(ui.messages, QStringList { QStringLiteral("Samples cannot be saved as a bank file.") });
    EXPECT_TRUE(ui.fileTitles.isEmpty());
    EXPECT_FALSE(QFile::exists(ui.fileAnswer));
}

TEST_F(LibControlTest, EditMenuWaitsForAnInstrumentObjectAndTheMidiMenuDoesNot)
{
    LibControl c;
    c.InitializeLib(133);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    MenuPicker picker;
    QTest::mouseClick(c.ButEDIT(), Qt::LeftButton);
    // No row of the instrument's grid has been picked yet, so the click opens no menu and the MIDI
    // menu below is the first one recorded.
    EXPECT_TRUE(picker.shown.empty());
    QTest::mouseClick(c.ButMIDI(), Qt::LeftButton);
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_TRUE(picker.shown[0].contains(QStringLiteral("Send Keymaps Data")));

    store().KeyMap(2).CopyFrom(QByteArray("Split").leftJustified(60, '\0'));
    // The store changed after the grid was filled, so passing the current mode back in lists it
    // again.
    c.GridShowType_BN(c.Model().GridMode_BN);  // found: ID 2 alone
    pick(c.BnGrid(), 0);
    // The model keeps the object's ID, not its row: row 0 gives 2.
    EXPECT_EQ(c.Model().Cur_obj_Bn, 2);
    QTest::mouseClick(c.ButEDIT(), Qt::LeftButton);
    ASSERT_EQ(picker.shown.size(), 2u);
    EXPECT_TRUE(picker.shown[1].contains(QStringLiteral("Copy Split")));
}

// As it opens the write-to button takes the skin picture Arrowright_X by name and shows it in place
// of its caption.
TEST_F(LibControlTest, TheWriteToButtonShowsTheArrowPictureByName)
{
    LibControl c;
    c.InitializeLib(133);
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    EXPECT_TRUE(c.ButWriteTo()->HasPicture);
    // The expected picture comes from the same lookup by name, so the test keeps no copy of the
    // image.
    EXPECT_EQ(c.ButWriteTo()->Image, SkinPictures::Get(QStringLiteral("Arrowright_X")));
}
