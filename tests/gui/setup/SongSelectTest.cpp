/*
 * Drives the song chooser window through clicks and direct calls, and checks what arrives at three
 * ends: the application's own values, the simulated instrument's buffers and the window itself. A
 * fixture rebuilds shared static state for each test and fills a store with five songs, whose IDs
 * and names decide the rows expected later. A test opens the window with a context string that
 * selects the target of a pick, picks a grid row, lets pending events run, then compares both
 * sides. The remaining tests cover the views, the layout, and copy, paste and delete.
 */
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "PumpEvents.h"
#include "UserResize.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "gui/params/MenuPicker.h"
#include "master/New_MasterModule.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Module.h"
#include "objects/Write_Module.h"
#include "params/ParamDomain.h"
#include "params/SongSelect.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "setup/SongSelectWindow.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimParameters.h"
#include "Screenshots.h"

namespace {

// Builds raw song data: a 20-byte name field padded with zero bytes, then a body of fives that
// fills up to size. For "Waltz" and 1520 the body is 1500 bytes, the figure the status line shows.
// The name must fit in 20 bytes and size must be at least 20, as a longer name is not cut and
// would make the result longer than size.
QByteArray song(const QByteArray &name, int size)
{
    return name.leftJustified(20, '\0') + QByteArray(size - 20, '\x05');
}

// The song chooser over a small store of songs, talking to the simulated instrument.
class SongSelectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store and the parameter arrays are static and outlive a test, so they are set back
        // before anything is filled in. The songs have to be stored after this call, which leaves
        // the store empty.
        Vyx_Program_Setup_Module::InitializeVyxClass();
        ParamDomain::Reset();
        New_SetupModule::STP_PAR = {};
        New_MasterModule::MST_PAR = {};
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        // The simulator works on the backend just installed, and the two helpers below are built
        // on the simulator, so these steps cannot change places.
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimParameters>(*sim);
        writes = std::make_unique<SimObjectWrites>(*sim);
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        Write_Module::SendSpool.reset();
        ObjectSelect_Module::Reset();
        store().Song(12).CopyFrom(song("Waltz", 1520));
        store().Song(5).CopyFrom(song("Bossa", 400));
        store().Song(40).CopyFrom(song("Ambient", 200));
        store().Song(2560).CopyFrom(song("Last", 150));
        store().Song(3000).CopyFrom(song("Beyond", 150));  // past the status line's songs
        SongSelectWindow::Install();
    }
    void TearDown() override
    {
        // The windows go first, while the simulated instrument and the I/O object still exist. The
        // helpers then go before the simulator they refer to, the reverse of the order in SetUp.
        SingleWindows::Reset();
        ObjectSelect_Module::Reset();
        writes.reset();
        buffers.reset();
        sim.reset();
        Write_Module::SendSpool.reset();
        ObjectModule::I_O_I.reset();
        New_SetupModule::STP_PAR = {};
        New_MasterModule::MST_PAR = {};
    }
    static VyxClass &store() { return *Vyx_Program_Setup_Module::VyxOBJ(); }
    static SongSelectWindow &w() { return SongSelectW(); }
    // Reads the whole list, including rows scrolled out of view, in the order the grid holds it. A
    // comparison with the result therefore checks the sorting as well as the content.
    QList<qint64> rows() const
    {
        QList<qint64> ids;
        for (qint64 r = 0; r < w().SnGrid()->Rows; ++r)
            ids << w().SnGrid()->RowValue(r);
        return ids;
    }
    // A press on the grid's row r of those in view.
    void press(qint64 r, Qt::MouseButton button = Qt::LeftButton)
    {
        // Row r is hit at y = 24 + 20 * r + 8, so row 1 is pressed at y 52. The counter is static
        // and runs on across tests, which moves x by a pixel per press within 60 to 109, so two
        // presses in succession do not land on the same point.
        QTest::mouseClick(w().SnGrid(), button, {}, QPoint(60 + int(++clicks_ % 50), 24 + 20 * int(r) + 8));
    }
    // How many times the instrument was asked to save an object (kind and ID low septet first).
    int saves(int kind, int id) const
    {
        // Joins two 7-bit bytes, low one first: 3000 travels as 56, 23, because 23 * 128 + 56 =
        // 3000. The size test in the loop has to come before the reads, which reach up to byte 10.
        const auto septets
            = [](const QByteArray &m, int at) { return uchar(m[at + 1]) * 128 + uchar(m[at]); };
        int n = 0;
        for (const QByteArray &m : sim->received)
            if (m.size() > 11 && uchar(m[4]) == 0x5A && uchar(m[5]) == 0x21 && septets(m, 7) == kind
                && septets(m, 9) == id)
                ++n;
        return n;
    }

    // Not owned: it points at the peer the backend returned, so TearDown does not delete it.
    VirtualMidiPeer *vyx = nullptr;
    // Declared ahead of the two helpers that refer to it, so that member destruction also removes
    // them first.
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
    std::unique_ptr<SimObjectWrites> writes;
    static inline int clicks_ = 0;
};

}  // namespace

// The found view lists the stored IDs in ascending order, so row 1 is song 12. Zones count from 0
// in the code and from 1 in the title: zone 2 reads "Zone 3".
TEST_F(SongSelectTest, EachContextAppliesThePickedSongWhereItBelongs)
{
    struct Case
    {
        const char *context;
        qint64 channel, zone;
        const char *title;
    };
    const Case cases[] = {
        { "SSSR", 0, 2, "Select Song for Riff (Zone 3 )" },
        { "PRGR", 4, 0, "Select Song for Program" },
        { "MSTS", 0, 0, "Select Song for Master Default Sequence" },
    };
    // The window stays open from one context to the next, so each ShowMe has to redirect a window
    // that is already showing.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        SongSelect::ShowMe(QString::fromLatin1(c.context), c.channel, c.zone, 0, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
        EXPECT_EQ(w().windowTitle(), QString::fromLatin1(c.title));
        EXPECT_TRUE(WindowOpen<SongSelectWindow>());
        EXPECT_EQ(rows(), (QList<qint64> { 5, 12, 40, 2560, 3000 }));
        press(1);
        PumpEvents::settle();
        EXPECT_EQ(w().Cur_Obj, 12);
        EXPECT_EQ(w().Stat()->text(), QStringLiteral("Waltz     ( size:1500 )"));
    }
    EXPECT_EQ(New_SetupModule::STP_PAR[2][260], 12);
    EXPECT_EQ(buffers->zones[2][260], 12);
    EXPECT_EQ(ParamDomain::Find(701)->Value({ .channel = 4 }, 8), 12);
    // The master default sequence is sent, and not kept among the master page's values.
    EXPECT_EQ(uchar(buffers->master.midi[33]) * 256 + uchar(buffers->master.midi[34]), 12);
    EXPECT_EQ(New_MasterModule::MST_PAR[32], 0);

    w().close();
    EXPECT_FALSE(WindowOpen<SongSelectWindow>());
}

// A song above 2560 goes to each place unchanged: the riff and the program take songs up to 5120,
// the master default sequence is sent although its own control stops at 2560. The status line
// names songs up to 2560 only.
TEST_F(SongSelectTest, ASongAbove2560GoesToEachPlaceAndLeavesTheStatusLine)
{
    // A value other than 0 and 3000, so that the last check can tell an untouched entry from one
    // that was cleared or overwritten.
    New_MasterModule::MST_PAR[32] = 7;
    const char *contexts[] = { "SSSR", "PRGR", "MSTS" };
    for (const char *context : contexts) {
        SCOPED_TRACE(context);
        // The same channel and zone go to every context, and each uses its own part: the riff
        // lands in zone 2, the program's song in channel 4.
        SongSelect::ShowMe(QString::fromLatin1(context), 4, 2, 0, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
        press(4);  // the found view's last row: "Beyond" (3000)
        PumpEvents::settle();
        EXPECT_EQ(w().Cur_Obj, 3000);
        EXPECT_EQ(w().Stat()->text(), QStringLiteral("-"));
    }
    // 3000 needs both bytes of the master word checked below: 11 * 256 + 184.
    EXPECT_EQ(New_SetupModule::STP_PAR[2][260], 3000);
    EXPECT_EQ(buffers->zones[2][260], 3000);
    EXPECT_EQ(ParamDomain::Find(701)->Value({ .channel = 4 }, 8), 3000);
    // Master parameter 32 is the word at byte 33 of the instrument's master block.
    EXPECT_EQ(uchar(buffers->master.midi[33]) * 256 + uchar(buffers->master.midi[34]), 3000);
    EXPECT_EQ(New_MasterModule::MST_PAR[32], 7);
}

TEST_F(SongSelectTest, ViewsCycleAndTheFoundViewsListSongsUpTo5120)
{
    store().Song(5120).CopyFrom(song("Zenith", 150));
    SongSelect::ShowMe(QStringLiteral("SSSR"), 0, 0, 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    struct Step
    {
        const char *heading, *button;
        QList<qint64> ids;
    };
    // The button names the view that the next click brings. Sorting goes by name, not ID: Ambient
    // (40), Beyond (3000), Bossa (5), Last (2560), Waltz (12), Zenith (5120).
    const Step steps[] = {
        { "Found:", "A...Z", { 5, 12, 40, 2560, 3000, 5120 } },
        { "Sorted A...Z:", "All", { 40, 3000, 5, 2560, 12, 5120 } },
        { "All Songs:", "Found", {} },
        { "Found:", "A...Z", { 5, 12, 40, 2560, 3000, 5120 } },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // Step 0 checks the view the window opens with; each later step is one click further, and
        // the last one is back at the start.
        if (i > 0)
            QTest::mouseClick(w().ButF(), Qt::LeftButton);
        EXPECT_EQ(w().SnGrid()->Heading, QString::fromLatin1(steps[i].heading));
        EXPECT_EQ(w().ButF()->Caption, QString::fromLatin1(steps[i].button));
        // An empty ID list marks the all view, where the count and both ends are checked instead.
        // Row r holds ID r + 1 there, so song 5120 appears in the found views but not in this one.
        if (steps[i].ids.isEmpty()) {
            EXPECT_EQ(w().SnGrid()->Rows, 3685);
            EXPECT_EQ(w().SnGrid()->RowValue(0), 1);
            EXPECT_EQ(w().SnGrid()->RowValue(3684), 3685);
        } else {
            EXPECT_EQ(rows(), steps[i].ids);
        }
    }
}

// The all view lists IDs 1 to 3685 whether or not a song is stored under them, and its last row
// is picked like any other; a song above 2560 is applied but leaves the status line as it was.
TEST_F(SongSelectTest, AllViewReachesItsLastIdInAFullStoreAndAnEmptyOne)
{
    struct Case
    {
        const char *store;
        bool empty;
        const char *name3000;
    };
    // The full store has to come first: the second pass empties it and nothing in the loop fills
    // it again.
    const Case cases[] = { { "full", false, "Beyond" }, { "empty", true, "" } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.store);
        if (c.empty)
            Vyx_Program_Setup_Module::InitializeVyxClass();
        // Clears both copies, so that the 3000 left by the first pass cannot pass for a value
        // written by the second.
        New_SetupModule::STP_PAR[1][260] = 0;
        buffers->zones[1][260] = 0;
        SongSelect::ShowMe(QStringLiteral("SSSR"), 0, 1, 0, 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
        w().GridShowType(2);
        QmsGridControl &grid = *w().SnGrid();
        EXPECT_EQ(grid.Heading, QStringLiteral("All Songs:"));
        EXPECT_EQ(grid.Rows, 3685);
        EXPECT_EQ(grid.GetCaption(3000, 1), QString::fromLatin1(c.name3000));

        // The index is one past the last row, so the grid has to limit it and show the end of the
        // list. The click 6 pixels above the bottom edge then meets the row of ID 3685.
        grid.TopIndex(grid.Rows, false);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(60, grid.height() - 6));
        PumpEvents::settle();
        EXPECT_EQ(w().Cur_Obj, 3685);
        EXPECT_EQ(New_SetupModule::STP_PAR[1][260], 3685);
        EXPECT_EQ(buffers->zones[1][260], 3685);
        EXPECT_EQ(w().Stat()->text(), QStringLiteral("-"));

        w().SelectObject(3000);
        PumpEvents::settle();
        EXPECT_EQ(New_SetupModule::STP_PAR[1][260], 3000);
        EXPECT_EQ(buffers->zones[1][260], 3000);
        EXPECT_EQ(w().Stat()->text(), QStringLiteral("-"));
        w().close();
        PumpEvents::settle();
    }
}

// While the user drags the window's edge the list and "Close" stay; when the drag ends they follow.
TEST_F(SongSelectTest, WhileTheUserDragsTheLayoutWaitsForTheEndOfTheDrag)
{
    SongSelect::ShowMe(QStringLiteral("MSTS"), 0, 0, 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    const int list = w().SnGrid()->height();
    const QPoint exit = w().ExitC()->pos();
    UserResize::Step(w(), { 470, 530 });
    UserResize::Step(w(), { 500, 600 });
    // Makes sure the window really took the new size; otherwise an unchanged list would prove
    // nothing about waiting.
    ASSERT_EQ(w().size(), QSize(500, 600));
    EXPECT_EQ(w().SnGrid()->height(), list);
    EXPECT_EQ(w().ExitC()->pos(), exit);
    UserResize::End(w());
    // At 500 by 600 the list is 36 pixels shorter than the window, and the button sits 60 from the
    // right edge and 40 from the bottom.
    EXPECT_EQ(w().SnGrid()->height(), 564);
    EXPECT_EQ(w().ExitC()->pos(), QPoint(440, 560));
    w().close();
    PumpEvents::settle();
}

TEST_F(SongSelectTest, LayoutFollowsTheWindowAndTheLibraryPanel)
{
    SongSelect::ShowMe(QStringLiteral("MSTS"), 0, 0, 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    // A movable modal window: close, minimise and maximise buttons, resizable up to 600 wide.
    EXPECT_EQ(w().windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(w().windowFlags().testFlags(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(w().minimumSize(), QSize(440, 464));
    EXPECT_EQ(w().maximumSize(), QSize(600, 32000));
    EXPECT_EQ(w().Stat()->geometry(), QRect(234, 22, 243, 16));
    // Saving a pixmap does not create missing folders, so the folder is made first.
    QDir().mkpath(ScreenshotDir());
    w().grab().save((ScreenshotDir() + QStringLiteral("/song_select.png")));
    w().resize(500, 600);
    PumpEvents::settle();
    EXPECT_EQ(w().SnGrid()->height(), 564);
    EXPECT_EQ(w().ExitC()->pos(), QPoint(440, 560));

    // Back to the smallest size, so that the widening to 600 by the library panel can be seen.
    // Closing the panel brings the grid back but keeps the width.
    w().resize(440, 464);
    QTest::mouseClick(w().ButLib(), Qt::LeftButton);
    EXPECT_EQ(w().width(), 600);
    EXPECT_TRUE(w().LibC()->isVisible());
    EXPECT_EQ(w().LibC()->Kind(), 112);
    EXPECT_FALSE(w().SnGrid()->isVisible());
    EXPECT_EQ(w().ButLib()->Caption, QStringLiteral("Close"));
    QTest::mouseClick(w().ButLib(), Qt::LeftButton);
    EXPECT_EQ(w().width(), 600);
    EXPECT_TRUE(w().SnGrid()->isVisible());
    EXPECT_EQ(w().ButLib()->Caption, QStringLiteral("MANAGER"));
    EXPECT_EQ(w().ButLib()->TextColor, QColor(0xEE, 0xC6, 0x8A));
}

// The menu's Paste sends the clipboard song, and the window sends it to the same ID once more.
TEST_F(SongSelectTest, PasteSendsTheSongTwiceAndADeleteShowsTheSortedList)
{
    MenuPicker picker;
    SongSelect::ShowMe(QStringLiteral("SSSR"), 0, 1, 0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, ObjectSelect_Module::kCopy); } };
    press(1, Qt::RightButton);  // chooses "Waltz" and copies it
    EXPECT_EQ(picker.shown.at(0), (QStringList { "Copy Waltz", "-", "Delete Waltz" }));
    // Drops the traffic of the copy, so that the counts below cover the paste alone.
    sim->received.clear();

    // Without this, entry 0 would still be the first menu, which had no Paste line because nothing
    // had been copied yet.
    picker.shown.clear();
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, ObjectSelect_Module::kPaste); } };
    press(2, Qt::RightButton);  // onto "Ambient" (40)
    PumpEvents::settle();
    EXPECT_EQ(picker.shown.at(0), (QStringList { "Copy Ambient", "Paste Waltz", "-", "Delete Ambient" }));
    EXPECT_EQ(saves(112, 40), 2);
    // The two sends follow one another whole: the same four commands twice, each run ending in the
    // 21 that saves() counts.
    EXPECT_EQ(SimObjectWrites::Commands(sim->received, 112, 40), QStringLiteral("06 01 01 21 06 01 01 21"));
    // The instrument gets the body without the 20-byte name field, while the store keeps all 1520
    // bytes, so song 40 is called "Waltz" from here on.
    const QByteArray waltz = song("Waltz", 1520).mid(20);
    EXPECT_EQ(writes->savedBodies.value({ 112, 40 }), (QList<QByteArray> { waltz, waltz }));
    EXPECT_EQ(store().Song(40).DATA, song("Waltz", 1520));
    EXPECT_EQ(New_SetupModule::STP_PAR[1][260], 40);
    EXPECT_EQ(w().Stat()->text(), QStringLiteral("Waltz     ( size:1500 )"));

    // A song deleted elsewhere leaves the list, which then shows sorted.
    store().Song(5) = ObjSongClass();
    // The song is cleared before the signal goes out, and no events are processed before the
    // checks, so the list has to be rebuilt during the emit.
    emit NOTIFY().storeObjectChanged(112, 5);
    EXPECT_EQ(w().SnGrid()->Heading, QStringLiteral("Sorted A...Z:"));
    // Songs 12 and 40 now share a name, and the lower ID comes first.
    EXPECT_EQ(rows(), (QList<qint64> { 3000, 2560, 12, 40 }));  // Beyond, Last, Waltz, Waltz
}
