/*
 * Drives the shift, velocity and intonation selector windows from the mouse click through to the
 * instrument. The fixture fills a small store and puts a simulated instrument behind the MIDI
 * backend. A click on a grid row picks an ID, which goes into the current zone's or the master's
 * settings and, where the window has a step editor, loads the pattern there. Writing or pasting
 * then sends the pattern to the instrument, changes the store and refreshes the list. Messages and
 * window events are handled in the event loop, so tests let it settle before they look at results
 * that depend on it.
 */
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "PumpEvents.h"
#include "Screenshots.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "dialogs/WriteObj.h"
#include "gui/params/MenuPicker.h"
#include "master/New_MasterModule.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Module.h"
#include "objects/PatIntEdit.h"
#include "objects/PattShiftControl.h"
#include "objects/PatternSelectWindow.h"
#include "objects/SlidButClass.h"
#include "objects/SlidLabClass.h"
#include "objects/SliderGroupClass.h"
#include "objects/Write_Module.h"
#include "params/ParamDomain.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "setup/New_SetupModule.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimParameters.h"

namespace {

// Puts a hex body behind a name padded to 20 bytes. In "00 01 01 00 00 03 05 FB 80 00 00 00" the
// sixth byte is the step count, 3, and the signed steps follow: 5, -5 and -128.
QByteArray pattern(const QByteArray &name, const char *body)
{
    return name.leftJustified(20, '\0') + bytes(body);
}

// The three selector windows over a small store, talking to the simulated instrument.
class PatternSelectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        ParamDomain::Reset();
        New_SetupModule::STP_PAR = {};
        New_MasterModule::MST_PAR = {};
        // The backend comes first, since the simulated instrument is built on the peer it returns,
        // and the parameter buffers and write handler are built on that instrument in turn.
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        sim = std::make_unique<SimInstrument>(*vyx);
        buffers = std::make_unique<SimParameters>(*sim);
        writes = std::make_unique<SimObjectWrites>(*sim);
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        Write_Module::SendSpool.reset();
        ObjectSelect_Module::Reset();
        store().Patt_Shift(5).CopyFrom(pattern("Zig", "00 01 01 00 00 03 05 FB 80 00 00 00"));
        store().Patt_Shift(12).CopyFrom(pattern("Arc", "00 01 01 00 00 02 01 02 00 00 00"));
        // ID 3000 lies beyond the 2560 rows of the full list, so it tells apart the lists that
        // search the store from the one that just counts IDs.
        store().Patt_Shift(3000).CopyFrom(pattern("Beyond", "00 01 01 00 00 01 01 00 00 00"));
        store().Patt_Vel(7).CopyFrom(pattern("Soft", "00 01 01 00 00 02 40 20 00 00 00"));
        store().Patt_Int(3).CopyFrom(QByteArray("Just").leftJustified(20, '\0') + QByteArray(30, '\x01'));
        PatIntEdit::Install();
        // Zone 2 rather than 0, so a setting written to the wrong zone shows up in the checks on
        // STP_PAR[2].
        Declaration_Module::CUR_Zone = 2;
    }
    void TearDown() override
    {
        // The windows are dropped first, while the selection state, spool and instrument they work
        // with still exist.
        SingleWindows::Reset();
        ObjectSelect_Module::Reset();
        // Both helpers hold on to the simulated instrument, so they are released before it.
        writes.reset();
        buffers.reset();
        sim.reset();
        Write_Module::SendSpool.reset();
        ObjectModule::I_O_I.reset();
        New_SetupModule::STP_PAR = {};
        New_MasterModule::MST_PAR = {};
        Declaration_Module::CUR_Zone = 0;
    }
    static VyxClass &store() { return *Vyx_Program_Setup_Module::VyxOBJ(); }
    static PatternSelectWindow &shift() { return PatShiftEdit::PatShiftEdit(); }
    static PatternSelectWindow &shown(PatternSelectWindow &w, qint64 context)
    {
        w.ShowMe(context);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }
    // Reads the listed IDs from top to bottom, so a comparison checks the order as well as the
    // content.
    static QList<qint64> rows(PatternSelectWindow &w)
    {
        QList<qint64> ids;
        for (qint64 r = 0; r < w.SnGrid()->Rows; ++r)
            ids << w.SnGrid()->RowValue(r);
        return ids;
    }
    static void press(PatternSelectWindow &w, qint64 r, Qt::MouseButton button = Qt::LeftButton)
    {
        // The heading takes 24 pixels and each row 20, so row 1 is clicked at y = 24 + 20 + 8 =
        // 52. The counter shifts x within 60 to 109, so two presses in a row never hit the same
        // point; being static, it runs on from test to test.
        QTest::mouseClick(w.SnGrid(), button, {}, QPoint(60 + int(++clicks_ % 50), 24 + 20 * int(r) + 8));
    }
    static void screenshot(QWidget &w, const char *name)
    {
        QDir().mkpath(ScreenshotDir());
        w.grab().save((ScreenshotDir() + QStringLiteral("/%1.png")).arg(QLatin1String(name)));
    }
    // Counts the save messages the instrument received for one object, told by the bytes 5A and 21
    // and by a matching kind and ID. More than one means the object was sent repeatedly.
    int saves(int kind, int id) const
    {
        // A number travels as two seven-bit bytes, low one first: kind 163 arrives as 23 01, which
        // is 1 * 128 + 35.
        const auto septets
            = [](const QByteArray &m, int at) { return uchar(m[at + 1]) * 128 + uchar(m[at]); };
        int n = 0;
        // The size test comes first in the condition, because the ID is read from bytes 9 and 10
        // and shorter messages must not be indexed there.
        for (const QByteArray &m : sim->received)
            if (m.size() > 11 && uchar(m[4]) == 0x5A && uchar(m[5]) == 0x21 && septets(m, 7) == kind
                && septets(m, 9) == id)
                ++n;
        return n;
    }

    VirtualMidiPeer *vyx = nullptr;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimParameters> buffers;
    std::unique_ptr<SimObjectWrites> writes;
    static inline int clicks_ = 0;
};

}  // namespace

TEST_F(PatternSelectTest, WindowsOpenAtTheirSizeAndLayOutTheirButtons)
{
    struct Case
    {
        PatternSelectWindow &(*window)();
        qint64 context;
        const char *title, *shot;
        QSize size;
        QPoint exit;
        bool (*open)();
    };
    // The Exit button is expected 60 pixels from the right edge and 40 from the bottom: for the
    // shift window 854 - 60 = 794 and 428 - 40 = 388.
    const Case cases[] = {
        { &PatShiftEdit::PatShiftEdit, 9, "Shift Pattern Select", "pattern_shift_select", { 854, 428 },
            { 794, 388 }, &PatShiftEdit::IsOpen },
        { &PatVelEdit::PatVelEdit, 10, "Velocity Pattern Select", "pattern_velocity_select", { 843, 428 },
            { 783, 388 }, &PatVelEdit::IsOpen },
        { &PatIntEdit::PatIntEdit, 14, "Intonation Select", "intonation_select", { 384, 400 }, { 324, 360 },
            &PatIntEdit::IsOpen },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        PatternSelectWindow &w = shown(c.window(), c.context);
        EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(w.size(), c.size);
        EXPECT_TRUE(c.open());
        EXPECT_EQ(w.ExitC()->pos(), c.exit);
        EXPECT_EQ(w.ButSelNone()->y(), c.exit.y());
        EXPECT_EQ(w.SnGrid()->Heading, QStringLiteral("Found:"));
        EXPECT_EQ(w.ButF()->Caption, QStringLiteral("A...Z"));
        if (w.PSC())
            press(w, 0);  // a pattern in the step editor for the picture
        screenshot(w, c.shot);
        w.close();
        EXPECT_FALSE(c.open());
    }
    PatternSelectWindow &w = shown(shift(), 9);
    EXPECT_EQ(w.SnGrid()->height(), 24 + 18 * 20);
    w.resize(854, 450);
    PumpEvents::settle();
    // The grid grows by whole rows: 22 more pixels of window add one row of 20, from 384 to 404.
    EXPECT_EQ(w.SnGrid()->height(), 404);
    EXPECT_EQ(w.ExitC()->y(), 410);

    // The library panel covers the window, widening it to its own width.
    w.resize(400, 428);
    // The same button opens and closes the panel; the second click below has to bring back what
    // the first one hid.
    QTest::mouseClick(w.ButLib(), Qt::LeftButton);
    EXPECT_EQ(w.width(), 600);
    EXPECT_EQ(w.LibC()->Kind(), 163);
    EXPECT_FALSE(w.PSC()->isVisible());
    EXPECT_FALSE(w.SnGrid()->isVisible());
    QTest::mouseClick(w.ButLib(), Qt::LeftButton);
    EXPECT_TRUE(w.PSC()->isVisible());
    EXPECT_TRUE(w.ButSelNone()->isVisible());
}

// Off macOS a window opens at the form's layout and only a resize lays it out; on macOS its
// opening does. The step editor keeps the form's place and size, its sliders 271 high, and a
// wider window shows more of it.
TEST_F(PatternSelectTest, OffMacOSAWindowOpensAtTheFormsLayout)
{
    // Kept so the global flag can be put back after the loop. The checks inside are all EXPECTs,
    // which do not leave the test early, so the line that restores it is reached.
    const bool macx = MacModule::MACX;
    struct Case
    {
        PatternSelectWindow &(*window)();
        qint64 context;
        const char *title;
        bool mac;
        QPoint exit;
        int grid;
    };
    // The shift window is listed twice at the same size, and only the flag differs: the Exit
    // button opens at 788, 400 without it and at 794, 388 with it.
    const Case cases[] = {
        { &PatShiftEdit::PatShiftEdit, 9, "shift", false, { 788, 400 }, 386 },
        { &PatVelEdit::PatVelEdit, 10, "velocity", false, { 771, 400 }, 386 },
        { &PatIntEdit::PatIntEdit, 14, "intonation", false, { 321, 368 }, 364 },
        { &PatShiftEdit::PatShiftEdit, 9, "shift on macOS", true, { 794, 388 }, 24 + 18 * 20 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        // Set before the window is shown, as the layout at opening depends on it.
        MacModule::MACX = c.mac;
        PatternSelectWindow &w = shown(c.window(), c.context);
        EXPECT_EQ(w.ExitC()->pos(), c.exit);
        EXPECT_EQ(w.ButSelNone()->y(), c.exit.y());
        EXPECT_EQ(w.SnGrid()->height(), c.grid);
        if (PattShiftControl *psc = w.PSC()) {
            EXPECT_EQ(psc->pos(), QPoint(197, 2));
            EXPECT_EQ(psc->PatSlid()->height(), 271);
            EXPECT_EQ(psc->ButDn()->y(), 342);
            EXPECT_EQ(psc->PatLab()->y(), 352);
            // Widened, the window shows the step editor to its right end, and leaves it as it is.
            const QSize editor = psc->size();
            w.resize(1400, w.height());
            PumpEvents::settle();
            EXPECT_EQ(psc->size(), editor);
            EXPECT_TRUE(psc->mask().contains(QPoint(editor.width() - 1, 100)));
            EXPECT_EQ(psc->PatSlid()->height(), 271);
        }
        // Once resized, the window places its button from its edges whatever the flag says: 450 -
        // 40 = 410.
        w.resize(w.width(), 450);
        PumpEvents::settle();
        EXPECT_EQ(w.ExitC()->pos(), QPoint(w.width() - 60, 410));
        w.close();
        // Lets the close finish before the next case, which may show the same window under the
        // other flag.
        PumpEvents::settle();
    }
    MacModule::MACX = macx;
}

// Shift patterns are found and sorted up to 5120 (a pattern at 3000 is listed), but the full list
// holds IDs 1 to 2560 in every window.
TEST_F(PatternSelectTest, ListsCycleAndOnlyTheEditorsIdsAreListed)
{
    // Sorted by name A to Z whatever the case: "bass" between "Arc" and "Beyond".
    store().Patt_Shift(40).CopyFrom(pattern("bass", "00 01 01 00 00 01 01 00 00 00"));
    PatternSelectWindow &w = shown(shift(), 9);
    struct Step
    {
        const char *heading, *button;
        QList<qint64> ids;
    };
    // Each step pairs the list shown with the button's caption, which names the list the next
    // click brings. An empty ID list stands for the full one, which is checked by its row count
    // instead. The last step repeats the first, so the third click has to come round again.
    const Step steps[] = {
        { "Found:", "A...Z", { 5, 12, 40, 3000 } },
        { "Sorted A...Z:", "All", { 12, 40, 3000, 5 } },
        { "All Patterns:", "Found", {} },
        { "Found:", "A...Z", { 5, 12, 40, 3000 } },
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // The first step is the state at opening, so it is checked without a click.
        if (i > 0)
            QTest::mouseClick(w.ButF(), Qt::LeftButton);
        EXPECT_EQ(w.SnGrid()->Heading, QString::fromLatin1(steps[i].heading));
        EXPECT_EQ(w.ButF()->Caption, QString::fromLatin1(steps[i].button));
        if (steps[i].ids.isEmpty()) {
            EXPECT_EQ(w.SnGrid()->Rows, 2560);
            // Rows count from 0 and IDs from 1, so the last row, 2559, holds ID 2560.
            EXPECT_EQ(w.SnGrid()->RowValue(2559), 2560);
        } else
            EXPECT_EQ(rows(w), steps[i].ids);
    }
    w.close();
    PatternSelectWindow &t = shown(PatIntEdit::PatIntEdit(), 14);
    EXPECT_EQ(rows(t), QList<qint64> { 3 });
    QTest::mouseClick(t.ButF(), Qt::LeftButton);
    QTest::mouseClick(t.ButF(), Qt::LeftButton);
    EXPECT_EQ(t.SnGrid()->Heading, QStringLiteral("All Tables:"));
    EXPECT_EQ(t.SnGrid()->Rows, 2560);
}

TEST_F(PatternSelectTest, AClickWritesTheZonesSettingAndLoadsTheEditor)
{
    PatternSelectWindow &w = shown(shift(), 9);
    sim->received.clear();
    press(w, 0);
    PumpEvents::settle();
    EXPECT_EQ(w.Cur_Obj, 5);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][1054], 5);
    // The editor's own copy of the setting was checked just above; this one is the instrument's,
    // which shows that the edit was also sent.
    EXPECT_EQ(buffers->zones[2][1054], 5);
    EXPECT_EQ(w.PSC()->PatLen, 3);
    EXPECT_EQ(w.PSC()->StepVal[1], -5);
    EXPECT_EQ(w.PSC()->PNX, 5);

    // A right click selects its row and writes the setting before the menu is shown.
    MenuPicker picker;
    // -1 is no ID, so it would remain only if the menu never opened. The value is taken inside the
    // picker, because after the menu closes it could no longer be told whether the setting was
    // written before or after it.
    int settingAtMenu = -1;
    picker.picks = { [&settingAtMenu](QMenu &) {
        settingAtMenu = int(New_SetupModule::STP_PAR[2][1054]);
        return static_cast<QAction *>(nullptr);
    } };
    press(w, 1, Qt::RightButton);
    EXPECT_EQ(picker.shown.at(0), (QStringList { "Copy Arc", "-", "Delete Arc" }));
    EXPECT_EQ(settingAtMenu, 12);
    EXPECT_EQ(w.Cur_Obj, 12);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][1054], 12);
    EXPECT_EQ(w.PSC()->PNX, 12);

    // "SELECT NONE " writes 0 and closes.
    QTest::mouseClick(w.ButSelNone(), Qt::LeftButton);
    PumpEvents::settle();
    EXPECT_EQ(New_SetupModule::STP_PAR[2][1054], 0);
    EXPECT_FALSE(PatShiftEdit::IsOpen());

    PatternSelectWindow &v = shown(PatVelEdit::PatVelEdit(), 10);
    press(v, 0);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][1039], 7);
    EXPECT_EQ(v.PSC()->StepVal[0], 64);
    // No velocity pattern is stored at 3000, the one seeded there being a shift pattern. Selecting
    // it leaves both the zone's setting and the step editor at 7.
    v.SelectObject(3000);
    EXPECT_EQ(New_SetupModule::STP_PAR[2][1039], 7);
    EXPECT_EQ(v.PSC()->PNX, 7);
}

TEST_F(PatternSelectTest, TheIntonationWindowWritesOnlyForTheMasterMenu)
{
    // Context 3 has to run first: it expects MST_PAR[12] still at the zero from SetUp, and context
    // 14 leaves 3 there. The row is selected in both, as Cur_Obj shows.
    for (qint64 context : { 3, 14 }) {
        SCOPED_TRACE(context);
        PatIntEdit::ShowMe(context);
        PatternSelectWindow &w = PatIntEdit::PatIntEdit();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.PSC(), nullptr);
        press(w, 0);
        EXPECT_EQ(w.Cur_Obj, 3);
        EXPECT_EQ(New_MasterModule::MST_PAR[12], context == 14 ? 3 : 0);
        w.close();
    }
}

TEST_F(PatternSelectTest, WriteStoresTheEditedPatternAndTheListShowsIt)
{
    PatternSelectWindow &w = shown(shift(), 9);
    press(w, 1);  // "Arc", 12
    w.PSC()->SetValue(0, -7);
    // Taken before the write, with the step already changed from 1 to -7. The dialog gives the
    // copy a new name, so only the bytes from 20 on are compared later.
    const QByteArray image = w.PSC()->RenderPattern();
    // Set up before the click that opens the dialog; it fills in ID 40 and the new name and
    // presses the write button once the dialog is shown.
    WhenShown<WriteObjDialog>(&WriteObj, [](WriteObjDialog &d) {
        d.EFT()->setText(QStringLiteral("40"));
        d.NameText()->setText(QStringLiteral("Arc 2"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    QTest::mouseClick(w.PSC()->ButF(PattShiftControl::kWriteAction), Qt::LeftButton);
    PumpEvents::settle();
    ASSERT_TRUE(store().Patt_Shift(40).OK());
    EXPECT_EQ(hex(store().Patt_Shift(40).DATA.mid(20)), hex(image.mid(20)));
    EXPECT_EQ(w.SnGrid()->Heading, QStringLiteral("Sorted A...Z:"));
    // "Arc 2" at 40 sorts behind "Arc" at 12 and ahead of "Beyond" at 3000. The window opened with
    // the list in ID order, so the write changed the order as well.
    EXPECT_EQ(rows(w), (QList<qint64> { 12, 40, 3000, 5 }));
    EXPECT_EQ(w.Cur_Obj, 40);
    // The written ID becomes the selection, and the zone follows it from 12 to 40.
    EXPECT_EQ(New_SetupModule::STP_PAR[2][1054], 40);
}

// The menu's Paste sends the clipboard pattern, and the window sends it to the same ID once more:
// two whole transfers, one after the other.
TEST_F(PatternSelectTest, PasteSendsTwiceAndADeleteShowsTheSortedList)
{
    MenuPicker picker;
    PatternSelectWindow &w = shown(shift(), 9);
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, ObjectSelect_Module::kCopy); } };
    press(w, 0, Qt::RightButton);
    // Drops what the selection and the copy sent, so the counts below cover the paste alone.
    sim->received.clear();
    // Added behind the copy choice, as this is the second menu the picker meets.
    picker.picks.push_back([](QMenu &m) { return MenuPicker::byData(m, ObjectSelect_Module::kPaste); });
    press(w, 1, Qt::RightButton);
    PumpEvents::settle();
    EXPECT_EQ(saves(163, 12), 2);
    // One transfer is the run 06 01 21. Seeing it twice in full shows that the second began after
    // the first had ended, which the count of saves alone would not.
    EXPECT_EQ(SimObjectWrites::Commands(sim->received, 163, 12), QStringLiteral("06 01 21 06 01 21"));
    const QByteArray zig = bytes("00 01 01 00 00 03 05 FB 80 00 00 00");
    EXPECT_EQ(writes->savedBodies.value({ 163, 12 }), (QList<QByteArray> { zig, zig }));
    EXPECT_EQ(store().Patt_Shift(12).Name(), QByteArray("Zig"));
    // Three steps are Zig's length and Arc had two, so the step editor was reloaded with the
    // pasted pattern.
    EXPECT_EQ(w.PSC()->PatLen, 3);

    // In an empty list a right click opens the menu for the window's last selection, 12.
    picker.shown.clear();
    picker.picks.clear();
    QTest::mouseClick(w.ButF(), Qt::LeftButton);
    QTest::mouseClick(w.ButF(), Qt::LeftButton);
    QTest::mouseClick(w.ButF(), Qt::LeftButton);  // back to found
    // The entries are emptied directly in the store, so the list is asked for again with
    // GridShowType(0) before it is checked.
    store().Patt_Shift(5).Constructor();
    store().Patt_Shift(3000).Constructor();
    store().Patt_Shift(12).Constructor();
    w.GridShowType(0);
    ASSERT_TRUE(rows(w).isEmpty());
    press(w, 0, Qt::RightButton);
    ASSERT_EQ(picker.shown.size(), 1u);
    EXPECT_EQ(w.Cur_Obj, 12);

    // A deleted object leaves the list, which then shows sorted.
    store().Patt_Shift(5).CopyFrom(pattern("Zig", "00 01 01 00 00 01 05 00 00 00"));
    w.GridShowType(0);
    // ID 12 was already emptied above, so the signal alone has to make the window rebuild its
    // list, and it moves from the found list to the sorted one.
    emit NOTIFY().storeObjectChanged(163, 12);
    EXPECT_EQ(w.SnGrid()->Heading, QStringLiteral("Sorted A...Z:"));
}

TEST_F(PatternSelectTest, KeysModeTakesNotesOnlyInTheShiftWindow)
{
    PatternSelectWindow &w = shown(shift(), 9);
    press(w, 0);
    // Steps are 21 pixels wide, so x = 26 lies over step 1, and the note that follows goes to the
    // step under the pointer.
    QTest::mouseMove(w.PSC()->PatSlid(), QPoint(1 * 21 + 5, 100));
    QTest::mouseClick(w.PSC()->ButF(PattShiftControl::kKeysButton), Qt::LeftButton);
    ASSERT_TRUE(w.PSC()->AcceptArpKey);
    // A note-on for key 70 (hex 46), which turns step 1 from -5 into 6.
    vyx->send(bytes("90 46 64"));
    PumpEvents::settle();
    EXPECT_EQ(w.PSC()->StepVal[1], 6);
    // Not sent anywhere before a write.
    EXPECT_EQ(store().Patt_Shift(5).DATA.mid(20), bytes("00 01 01 00 00 03 05 FB 80 00 00 00"));
}
