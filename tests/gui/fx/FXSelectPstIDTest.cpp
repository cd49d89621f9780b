/*
 * Drives the real FX preset selector window against a simulated instrument and checks its lists,
 * its keyboard handling and the MIDI bytes its choices send. The fixture adds two simulator parts
 * to the base set-up, one holding edit buffers and one recording box changes, and writes small
 * preset images into the shared store. Since the selector lists that store, each test fills it
 * before opening the window. The last test runs the whole round trip: chain window, rack button,
 * selector clicks, messages to the instrument, and the re-read that updates the rack.
 */
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "FXEditorSimTest.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "RecordingRecFXView.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXPresetSelectRules.h"
#include "fx/FXRackCon.h"
#include "fx/FXSelectPstID.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "gui/controls/ControlTestSupport.h"
#include "midi/VirtualMidiBackend.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimEditBuffers.h"
#include "sim/SimFXBoxChange.h"
#include "sim/SimInstrument.h"
#include "sim/SimReceived.h"

namespace {

constexpr int kReverb = 300;  // an FX algorithm of the bundled tables

// The preset selector against the simulated instrument on channel 0, editing the program's
// insert chain (context 34).
class FXSelectPstIDTest : public FXEditorSimTest
{
protected:
    void SetUp() override
    {
        // The base must run first, because it creates the simulator that both helpers are built
        // on. The buffers come next, since the box-change part takes a pointer to them.
        FXEditorSimTest::SetUp();
        FX_Module::FXCHANGED = false;
        buffers = std::make_unique<SimEditBuffers>(*sim);
        boxChanges = std::make_unique<SimFXBoxChange>(*sim, buffers.get());
    }
    void TearDown() override
    {
        // Taken down in reverse order, so that neither helper outlives what it was built from; the
        // base then drops the simulator.
        boxChanges.reset();
        buffers.reset();
        FXEditorSimTest::TearDown();
    }

    static void preset(int id, const QByteArray &name)
    {
        // The image is 24 bytes: the name padded to 20, two zero bytes, then the algorithm with
        // its high byte first, so 300 is stored as 01 2C. A name longer than 20 bytes would not be
        // cut and would shift the algorithm out of place.
        Vyx_Program_Setup_Module::VyxOBJ()->FXpreset(id).CopyFrom(name.leftJustified(20, '\0')
            + QByteArray::fromHex("0000") + char(kReverb >> 8) + char(kReverb & 0xFF));
    }
    static std::vector<qint64> rows(const QmsGridControl &grid)
    {
        std::vector<qint64> ids;
        for (qint64 r = 0; r < grid.Rows; ++r)
            ids.push_back(grid.RowValue(r));
        return ids;
    }
    // A click on row r of the list as it is scrolled now.
    static void clickRow(QmsGridControl &grid, int r)
    {
        // Aims at the middle of the row, below the heading, so r counts visible rows and is not a
        // preset ID.
        QTest::mouseClick(&grid, Qt::LeftButton, {},
            QPoint(20, int(grid.HeadHeight + r * grid.RowHeight + grid.RowHeight / 2)));
    }
    std::string received() { return TakeReceived(*sim); }

    std::unique_ptr<SimEditBuffers> buffers;
    std::unique_ptr<SimFXBoxChange> boxChanges;
};

}  // namespace

// The views: stored presets by ID, by name, every ID; the cycling button names the view it leads
// to. Nothing beyond the preset IDs is listed, and nothing is selected on opening.
TEST_F(FXSelectPstIDTest, ViewsListTheStoredPresetsByIdByNameOrAll)
{
    struct Case
    {
        qint64 view;
        const char *heading;
        std::vector<qint64> ids;  // empty: every ID
        const char *button;
        qint64 next;
    };
    // Nothing is stored yet, so both views must have no rows. The empty ID lists here do not carry
    // the "every ID" meaning they have in the second table.
    const Case empty[] = {
        { 0, "Found:", {}, "A...Z", 1 },
        { 1, "Sorted A...Z:", {}, "All FX", 2 },
    };
    {
        FXSelectPstIDWindow &w = FXSelectPstID();
        for (const Case &c : empty) {
            w.GridShowType(c.view);
            EXPECT_EQ(w.PFXGrid()->Rows, 0) << c.view;
        }
        w.GridShowType(2);
        EXPECT_EQ(w.PFXGrid()->Rows, 2560);
        // Deleted so that the next call opens a new selector, which reads the presets stored
        // below.
        delete &w;
    }
    preset(17, "Zeta");
    preset(5, "Alpha");
    preset(2560, "Mid");
    // One past the last listed ID. Its name would sort between "Alpha" and "Mid", so a wrong upper
    // limit would show in the sorted view as well as in the found one.
    preset(2561, "Beyond");
    FXSelectPstIDWindow &w = FXSelectPstID();
    EXPECT_EQ(w.ST()->text(), QStringLiteral("---"));
    EXPECT_EQ(w.PFXGrid()->GetValue(), -1);
    EXPECT_EQ(w.PFXGrid()->Heading, QStringLiteral("Found:"));
    // View 0 comes last so that its heading and order are checked after a real change of view, not
    // as left from opening. By name the order is Alpha, Mid, Zeta, hence 5, 2560, 17.
    const Case cases[] = {
        { 1, "Sorted A...Z:", { 5, 2560, 17 }, "All FX", 2 },
        { 2, "All Preset FX:", {}, "Found", 0 },
        { 0, "Found:", { 5, 17, 2560 }, "A...Z", 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        w.GridShowType(c.view);
        EXPECT_EQ(w.PFXGrid()->Heading, QLatin1String(c.heading));
        if (c.ids.empty())
            EXPECT_EQ(w.PFXGrid()->Rows, 2560);
        else
            EXPECT_EQ(rows(*w.PFXGrid()), c.ids);
        EXPECT_EQ(w.ButF()->Caption, QLatin1String(c.button));
        EXPECT_EQ(w.GridMode, c.next);
    }
    // "All" after "A - Z" gives the ID order again.
    QTest::mouseClick(w.ButAZ(), Qt::LeftButton);
    QTest::mouseClick(w.ButFound(), Qt::LeftButton);
    EXPECT_EQ(rows(*w.PFXGrid()), (std::vector<qint64> { 5, 17, 2560 }));
    EXPECT_EQ(w.size(), QSize(428, 511));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("FX Preset Select"));
    EXPECT_EQ(w.ButOK()->Caption, QStringLiteral("Close"));
    EXPECT_TRUE(w.PFXGrid()->GetPicUp(5, 1).size() == QSize(185, 20));
    delete &w;
}

// Escape closes the selector; the arrows are not handled and reach no control; every other key,
// Return and Enter among them, plays the computer-keyboard piano.
TEST_F(FXSelectPstIDTest, KeysPlayThePianoButTheArrowsAndEscape)
{
    FXSelectPstIDWindow &w = FXSelectPstID();
    // Stands in as the active control. Its value of 10 has room both ways within 0 to 127, so an
    // arrow key that reached it in either direction would show.
    QmSVirPRGCont target;
    target.Min = 0;
    target.Max = 127;
    target.mValue = 10;
    New_ProgramModule::QMSACT = &target;
    New_ProgramModule::ACT_READY = true;
    struct Case
    {
        Qt::Key key;
        qint64 played;
    };
    const Case cases[] = { { Qt::Key_Z, 1 }, { Qt::Key_Return, 1 }, { Qt::Key_Enter, 1 }, { Qt::Key_Up, 0 },
        { Qt::Key_Down, 0 }, { Qt::Key_Left, 0 }, { Qt::Key_Right, 0 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        // The counter runs on across key presses, so each case compares the difference.
        const qint64 before = Key_Piano_Module::KeysPlayed;
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
        EXPECT_EQ(Key_Piano_Module::KeysPlayed - before, c.played);
        EXPECT_EQ(target.mValue, 10);
    }
    // The target is a local object, so the shared pointer must not keep its address after the
    // test.
    New_ProgramModule::QMSACT = nullptr;
    New_ProgramModule::ACT_READY = false;
    // Shown first, or the check after Escape would pass without the key doing anything.
    w.show();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

// From a rack's "Select": every chosen preset goes out at once as a box change of that box, and
// the chain is read again after the window closes, so the rack shows the instrument's preset.
TEST_F(FXSelectPstIDTest, RackSelectSendsEachChoiceAndRereadsTheChain)
{
    preset(298, "Plate");
    preset(299, "Room");
    preset(300, "Big Hall");
    QByteArray block(240, '\0');
    for (int s = 0; s < 15; ++s) {
        block[50 + 10 * s] = char(0xFF);
        block[51 + 10 * s] = char(0xFF);
    }
    // Two boxes, holding presets 7 and 8; the 8 in the second box is what the timer below waits
    // for.
    block[201] = 2;
    block[203] = 7;
    block[205] = 8;
    buffers->fxChain[0][{ 0, 34 }]
        = QByteArray("Test Chain").leftJustified(20, '\0') + MIDI_codec_Module::Data_Pack(block);

    bool ran = false;
    QString st;
    QString rackCaption;
    // Opening the chain window does not return until that window closes, so the steps inside it
    // run from a timer started beforehand.
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        FXWinWindow *w = FXWinIfOpen();
        if (!w || !w->isVisible() || w->FXRack[1]->FXPresetNo != 8)
            return;
        // Stopped before events are pumped, or the timer could fire again and enter these steps a
        // second time.
        poll->stop();
        poll->deleteLater();
        PumpEvents::settle();
        // Discards the traffic of the first chain read, so that what is collected later begins
        // with the box changes.
        received();
        // Arranged before the click, because the click opens the selector and the steps must be
        // waiting for it.
        WhenShown<FXSelectPstIDWindow>(&FXSelectPstID, [&](FXSelectPstIDWindow &d) {
            EXPECT_EQ(d.LayerPlus, 34);
            EXPECT_EQ(d.Box_pos, 1);
            for (int r : { 0, 1, 2 })
                clickRow(*d.PFXGrid(), r);
            st = d.ST()->text();
            ControlTestSupport::SaveScreenshot(d, QStringLiteral("fx_preset_select"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QTest::mouseClick(w->FXRack[1]->ButC(0), Qt::LeftButton);
        PumpEvents::until([&] { return w->FXRack[1]->FXPresetNo == 300; }, 3000);
        rackCaption = w->FXRack[1]->LCD()->Caption[0];
        ran = true;
        FX_Module::FXCHANGED = false;
        w->close();
    });
    poll->start(5);
    CommandModule::Edit_FXChain(503, 0, true);
    ASSERT_TRUE(ran);
    const std::string sent = received();
    // Each message is 11 bytes, 32 characters as text, plus a 3-character separator; three of them
    // without the last separator make 102. The rest is left out because the chain re-read follows.
    // In each message 22 is context 34, 01 the box, and the last two data bytes the preset in
    // 7-bit halves: 02 2A is 2 * 128 + 42 = 298.
    EXPECT_EQ(sent.substr(0, 3 * 35 - 3),
        "F0 07 0F 00 48 00 22 01 02 2A F7 | F0 07 0F 00 48 00 22 01 02 2B F7 | F0 07 0F 00 48 00 22 01 02 2C "
        "F7")
        << sent;
    EXPECT_EQ(boxChanges->changes.size(), 3);
    // The label must name the algorithm of the last row clicked, preset 300.
    EXPECT_EQ(st, QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->FXpreset(300).AlgName()));
    EXPECT_FALSE(st.isEmpty());
    EXPECT_TRUE(rackCaption.startsWith(QStringLiteral("300"))) << rackCaption.toStdString();
}
