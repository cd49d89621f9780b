/*
 * Drives the layer mixer's favourites menu and the organizer window with simulated clicks and key
 * presses, starting each test without a favourites file. A favourite is five numbers on a line: it
 * goes from the file into the mixer's LFav list, from there into a menu entry or an organizer row,
 * and when chosen into PARAMLAY, the mixer's columns. The organizer edits its own copy of LFav,
 * and OK hands that copy back. The windows, PARAMLAY and the file outlive a test body, so the
 * fixture resets them, while MenuPicker answers the pop-up menus.
 */
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "MenuPicker.h"
#include "Screenshots.h"
#include "app/MacModule.h"
#include "controls/SingleWindows.h"
#include "params/ColStrClass.h"
#include "params/GEN_StrLayer_Module.h"
#include "performance/Key_Piano_Module.h"
#include "program/GEN_StrLayer_Menus.h"
#include "program/LFAVORG.h"
#include "program/LayMix.h"

using namespace GEN_StrLayer_Module;

namespace {

// Five numbers in column order. The three favourites differ at each position, so a wrong order or
// a wrong column shows up in a comparison.
const QString a = QStringLiteral("76 218 219 2 300");
const QString b = QStringLiteral("2 3 4 5 7");
const QString c = QStringLiteral("10 11 12 13 14");

// Returns a marker when the file can't be opened, so a test can tell a file that was not written
// from one written empty.
QByteArray readFile()
{
    QFile f(FavouritesPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class Favourites : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MacModule::app_pref_path.clear();
        QFile::remove(FavouritesPath());
        LoadKLYRLabels();
        PARAMLAY = {0, 0, 0, 0, 0};
    }
    void TearDown() override
    {
        // LFAVORG() makes the window on demand, so asking first avoids building one only to delete
        // it.
        if (LFAVORGExists())
            delete &LFAVORG();
        delete &LayMix();
        // Objects handed to deleteLater() are destroyed here; otherwise they would linger into a
        // later test, as no event loop runs in between.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes after the windows are gone, since the mixer writes this file when it closes.
        QFile::remove(FavouritesPath());
    }

    static void setMixerList(const QStringList &items)
    {
        // Sets the list directly, without the file, and replaces the whole object so that no entry
        // of an earlier case remains.
        LayMix().LFav = std::make_unique<ColStrClass>();
        for (const QString &s : items)
            LayMix().LFav->Add(s);
    }
    static QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < LFAVORG().ListF()->count(); ++r)
            out << LFAVORG().ListF()->item(r)->text();
        return out;
    }
    static void select(int row) { LFAVORG().ListF()->setCurrentRow(row); }
    static void press(int button) { QTest::mouseClick(LFAVORG().PushB(button), Qt::LeftButton); }
};

}  // namespace

TEST_F(Favourites, FirstPressReadsTheFileAndShowsTheCommandsAndFavourites)
{
    // Opening a file for writing creates the file but not its folder.
    QDir().mkpath(QFileInfo(FavouritesPath()).absolutePath());
    QFile f(FavouritesPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("76 218 219 2 300\n76 77 77 2 300\n");
    f.close();

    MenuPicker picker;
    // A favourite's entry carries kFirstFavourite plus its place in the file counted from 0, so +
    // 1 picks the second line, 76 77 77 2 300.
    picker.picks = {[](QMenu &m) { return MenuPicker::byData(m, kFirstFavourite + 1); }};
    LayMix().ButC_Click(LayMixWindow::kFavouritesButton);
    EXPECT_TRUE(LayMix().ReadWriteLayF_ON);
    ASSERT_EQ(picker.shown.size(), 1u);
    // Number 77 has an empty name in the second favourite, but its separators stay, so the entry
    // still has five positions.
    EXPECT_EQ(picker.shown[0], (QStringList{"Add current configuration", "Organize", "-",
                                            "Level | Pitch Coarse | Pitch Fine | XPose | Alg ID#",
                                            "Level |  |  | XPose | Alg ID#"}));
    // The chosen favourite became the columns.
    EXPECT_EQ(PARAMLAY, (std::array<qint64, kColumns>{76, 77, 77, 2, 300}));
}

TEST_F(Favourites, NoFileGivesCommandsOnlyAndClosingWritesAnEmptyFile)
{
    MenuPicker picker;
    LayMix().ButC_Click(LayMixWindow::kFavouritesButton);
    EXPECT_EQ(picker.shown.at(0), (QStringList{"Add current configuration", "Organize", "-"}));
    // The picker has no picks and dismissed the menu, so the list is empty and the file is written
    // with no bytes at all.
    LayMix().close();
    EXPECT_EQ(readFile(), QByteArray());
}

TEST_F(Favourites, AddingTwiceGivesTwoEqualFavouritesWrittenOnClose)
{
    PARAMLAY = {300, 301, 10, 13, 326};
    MenuPicker picker;
    // Each press of the button shows one menu and uses up one pick, so two presses need two.
    picker.picks = {[](QMenu &m) { return MenuPicker::byData(m, kAddCurrent); },
                    [](QMenu &m) { return MenuPicker::byData(m, kAddCurrent); }};
    LayMix().ButC_Click(LayMixWindow::kFavouritesButton);
    LayMix().ButC_Click(LayMixWindow::kFavouritesButton);
    EXPECT_EQ(LayMix().LFav->items(), (QStringList{"300 301 10 13 326", "300 301 10 13 326"}));
    // Adding changes only the list in memory; the file appears when the mixer closes, one line for
    // each favourite.
    EXPECT_EQ(readFile(), QByteArray("<missing>"));
    LayMix().close();
    EXPECT_EQ(readFile(), QByteArray("300 301 10 13 326\n300 301 10 13 326\n"));
}

TEST_F(Favourites, OrganizerEditsACopyThatOKHandsBack)
{
    struct Case { const char *button; int sel; QStringList after; int selAfter; };
    // selAfter is the row left selected, or -1 for none. Removing row 1 keeps row 1 selected,
    // which then holds c, while removing the last row leaves nothing selected. Up on the first
    // row, Down on the last and a press without a selection change nothing.
    const Case cases[] = {
        {"Up", 1, {b, a, c}, 0},
        {"Down", 1, {a, c, b}, 2},
        {"Remove", 1, {a, c}, 1},
        {"Remove", 2, {a, b}, -1},
        {"Up", 0, {a, b, c}, 0},
        {"Down", 2, {a, b, c}, 2},
        {"Up", -1, {a, b, c}, -1},
        {"Remove", -1, {a, b, c}, -1},
    };
    for (const Case &cs : cases) {
        SCOPED_TRACE(::testing::Message() << cs.button << " " << cs.sel);
        setMixerList({a, b, c});
        // Switches browsing off before a row is selected, so the selection does not apply a
        // favourite to the columns. It is needed in each pass because OK deletes the window and a
        // new one starts with the box checked.
        LFAVORG().CheckB()->setChecked(false);
        LFAVORG().ShowMe(QStringLiteral("LF"), *LayMix().LFav);
        select(cs.sel);
        const QByteArray name(cs.button);
        press(name == "Up" ? LFAVORGWindow::kUp : name == "Down" ? LFAVORGWindow::kDown : LFAVORGWindow::kRemove);
        EXPECT_EQ(LFAVORG().favourites()->items(), cs.after);
        EXPECT_EQ(rows().size(), cs.after.size());
        for (int r = 0; r < rows().size(); ++r)
            EXPECT_EQ(rows()[r], FavouriteText(cs.after[r]));
        // A list can have a current item that is not selected, so currentRow() alone would report
        // a row where the user sees no selection.
        const int selected = LFAVORG().ListF()->currentItem() && LFAVORG().ListF()->currentItem()->isSelected()
                                 ? LFAVORG().ListF()->currentRow() : -1;
        EXPECT_EQ(selected, cs.selAfter);
        // The layer mixer's own list is untouched until OK.
        EXPECT_EQ(LayMix().LFav->items(), (QStringList{a, b, c}));
        press(LFAVORGWindow::kOK);
        EXPECT_EQ(LayMix().LFav->items(), cs.after);
        // OK destroys the organizer and clears its open flag, so the next pass works on a new
        // window.
        EXPECT_FALSE(LFAVORGExists());
        EXPECT_FALSE(WindowOpen<LFAVORGWindow>());
    }
}

TEST_F(Favourites, CancelAndCloseKeysDiscardTheCopy)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        setMixerList({a, b});
        LFAVORG().ShowMe(QStringLiteral("LF"), *LayMix().LFav);
        EXPECT_TRUE(WindowOpen<LFAVORGWindow>());
        select(0);
        // Makes the copy differ from the mixer's list; without this, a copy handed back by mistake
        // would go unnoticed.
        press(LFAVORGWindow::kRemove);
        if (way == 0)
            press(LFAVORGWindow::kCancel);
        else if (way == 1)
            QTest::keyClick(LFAVORG().ListF(), Qt::Key_Escape);
        else {
            // Command+W, where the platform has the application menu's close keys.
            const bool mac = MacModule::MACX;
            MacModule::MACX = true;
            // Qt reports the Command key as ControlModifier on macOS. The key goes to the list, so
            // it has to travel up to the window to close it.
            QTest::keyClick(LFAVORG().ListF(), Qt::Key_W, Qt::ControlModifier);
            MacModule::MACX = mac;
        }
        EXPECT_FALSE(LFAVORGExists());
        EXPECT_EQ(LayMix().LFav->items(), (QStringList{a, b}));
    }
}

TEST_F(Favourites, KeysTakeTheWindowsSharedHandlingAndEnterPressesOK)
{
    setMixerList({a, b});
    LFAVORG().ShowMe(QStringLiteral("LF"), *LayMix().LFav);
    select(0);
    // A key that reaches the window plays the piano; the arrows move the list's own selection.
    const qint64 played = Key_Piano_Module::KeysPlayed;
    QTest::keyClick(&LFAVORG(), Qt::Key_Q);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
    QTest::keyClick(LFAVORG().ListF(), Qt::Key_Down);
    EXPECT_EQ(LFAVORG().ListF()->currentRow(), 1);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 1);
    EXPECT_TRUE(LFAVORGExists());
    // Return presses the default button: the edited copy goes back to the layer mixer.
    press(LFAVORGWindow::kDown);
    // Row 1 holds b and is the last row, so the Down press before this moved nothing and Remove
    // takes b, leaving only a.
    press(LFAVORGWindow::kRemove);
    QTest::keyClick(LFAVORG().ListF(), Qt::Key_Return);
    EXPECT_FALSE(LFAVORGExists());
    EXPECT_EQ(LayMix().LFav->items(), (QStringList { a }));
}

TEST_F(Favourites, BrowseAppliesTheSelectedFavourite)
{
    setMixerList({a, b});
    LFAVORG().ShowMe(QStringLiteral("LF"), *LayMix().LFav);
    ASSERT_TRUE(LFAVORG().CheckB()->isChecked());
    select(1);
    EXPECT_EQ(PARAMLAY, (std::array<qint64, kColumns>{2, 3, 4, 5, 7}));
    LFAVORG().CheckB()->setChecked(false);
    select(0);
    // With browsing off, selecting a leaves the columns at b's numbers.
    EXPECT_EQ(PARAMLAY, (std::array<qint64, kColumns>{2, 3, 4, 5, 7}));
    press(LFAVORGWindow::kOK);
    // OK hands back the list but does not apply the selected favourite, even though a is selected.
    EXPECT_EQ(PARAMLAY, (std::array<qint64, kColumns>{2, 3, 4, 5, 7}));
}

TEST_F(Favourites, ShownAgainTheRowsMirrorTheNewCopy)
{
    setMixerList({a, b});
    LFAVORG().ShowMe(QStringLiteral("LF"), *LayMix().LFav);
    // The layer mixer closes and hides the organizer; it keeps its copy and its open flag.
    LayMix().close();
    ASSERT_TRUE(LFAVORGExists());
    EXPECT_FALSE(LFAVORG().isVisible());
    EXPECT_TRUE(WindowOpen<LFAVORGWindow>());
    setMixerList({c});
    MenuPicker picker;
    picker.picks = {[](QMenu &m) { return MenuPicker::byData(m, kOrganize); }};
    // Marks the file as already read, so the press keeps the list set above instead of loading
    // one.
    LayMix().ReadWriteLayF_ON = true;
    LayMix().ButC_Click(LayMixWindow::kFavouritesButton);
    EXPECT_EQ(rows(), (QStringList{FavouriteText(c)}));
    EXPECT_EQ(LFAVORG().favourites()->items(), (QStringList{c}));
}

TEST_F(Favourites, OrganizerLaysItselfOutForItsSize)
{
    LFAVORG().ShowMe(QStringLiteral("LF"), ColStrClass());
    EXPECT_EQ(LFAVORG().windowTitle(), QStringLiteral("Organize Favorites"));
    EXPECT_EQ(LFAVORG().size(), QSize(473, 377));
    EXPECT_EQ(LFAVORG().CheckB()->geometry(), QRect(383, 14, 100, 20));
    // Shown at its designed size, the form stands as designed: the list 363 high.
    EXPECT_TRUE(LFAVORG().isVisible());
    EXPECT_EQ(LFAVORG().ListF()->geometry(), QRect(6, 7, 365, 363));
    EXPECT_EQ(LFAVORG().PushB(LFAVORGWindow::kOK)->geometry(), QRect(383, 337, 80, 20));
    EXPECT_EQ(LFAVORG().PushB(LFAVORGWindow::kCancel)->geometry(), QRect(383, 307, 80, 20));
    // The layout follows the window's edges. The buttons start 90 from the right, 250 - 90 = 160;
    // the list is 108 narrower and 15 lower than the window, 142 by 235; OK sits 40 and Cancel 70
    // above the bottom edge, at 210 and 180.
    LFAVORG().resize(250, 250);
    EXPECT_EQ(LFAVORG().PushB(LFAVORGWindow::kUp)->x(), 160);
    EXPECT_EQ(LFAVORG().CheckB()->x(), 160);
    EXPECT_EQ(LFAVORG().ListF()->size(), QSize(142, 235));
    EXPECT_EQ(LFAVORG().PushB(LFAVORGWindow::kOK)->y(), 210);
    EXPECT_EQ(LFAVORG().PushB(LFAVORGWindow::kCancel)->y(), 180);
    EXPECT_EQ(LFAVORG().PushB(LFAVORGWindow::kRemove)->y(), 154);
    // Back at the designed size by a resize, the rule lays it out: the list then 362 high.
    LFAVORG().resize(473, 377);
    // The same rule gives 377 - 15 = 362, one less than the designed height, so the two checks at
    // this size must differ.
    EXPECT_EQ(LFAVORG().ListF()->geometry(), QRect(6, 7, 365, 362));
    EXPECT_EQ(LFAVORG().PushB(LFAVORGWindow::kOK)->geometry(), QRect(383, 337, 80, 20));
    QDir().mkpath(ScreenshotDir());
    // Saves a picture for viewing; no check compares it.
    LFAVORG().grab().save((ScreenshotDir() + QStringLiteral("/favourites_organizer.png")));
}
