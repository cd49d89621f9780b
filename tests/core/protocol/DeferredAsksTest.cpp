/*
 * Tests the timers that hold back requests and edit-buffer sends, over an in-process instrument
 * port whose received messages are compared as hex text. A first selection asks at once and raises
 * a flag; selections made while it is up only arm a timer, whose action asks for what is selected
 * by then. Some tests call the action directly, others let a shortened timer run in the event
 * loop.
 */
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/Sent_Module.h"

namespace {

class DeferredAsks : public ::testing::Test
{
protected:
    // The reset comes before any ask: a flag left up by an earlier test would turn the first ask
    // into a held one.
    void SetUp() override
    {
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        ClockWinClass::reset();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_Zone = 0;
    }
    void TearDown() override
    {
        ClockWinClass::reset();
    }
    QStringList sent()
    {
        QStringList out;
        // Taking empties the queue, so a call returns only what arrived since the one before.
        for (const QByteArray &m : vyx->takeReceived())
            out.append(QString::fromStdString(hex(m)));
        return out;
    }
    VirtualMidiPeer *vyx = nullptr;
};

}  // namespace

TEST_F(DeferredAsks, TimersHaveTheirPeriodsAndStartOff)
{
    ClockWinClass &c = ClockWin();
    struct Case { const char *name; QTimer &timer; int period; };
    const Case cases[] = {{"PrgCOMM_snd", c.PrgCOMM_snd(), 300}, {"A_ALG", c.A_ALG(), 100},
                          {"A_CPL", c.A_CPL(), 100}, {"A_CSZ", c.A_CSZ(), 100},
                          {"TW_Cancel_DnlCick", c.TW_Cancel_DnlCick(), 500}, {"TimerRR", c.TimerRR(), 1000}};
    for (const auto &t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.timer.interval(), t.period);
        EXPECT_TRUE(t.timer.isSingleShot());
        EXPECT_FALSE(t.timer.isActive());
    }
    EXPECT_EQ(c.nOb_ID, 0);
    EXPECT_EQ(c.nOb_Type, 0);
}

TEST_F(DeferredAsks, LayerSelectionsAskAtOnceThenOnceForABurst)
{
    Declaration_Module::CUR_CHANNEL = 3;
    Declaration_Module::CUR_LAYER = 1;
    ClockWin().AskLayer();
    EXPECT_EQ(sent(), (QStringList{"F0 07 0F 00 02 00 00 03 01 01 00 F7", "F0 07 0F 00 05 00 00 03 01 01 00 F7"}));
    EXPECT_TRUE(ClockWin().A_CPL_ON);

    // The flag is still up, so layers 2 and 4 are never asked for; the timer is left running
    // instead.
    Declaration_Module::CUR_LAYER = 2;
    ClockWin().AskLayer();
    Declaration_Module::CUR_LAYER = 4;
    ClockWin().AskLayer();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(ClockWin().A_CPL().isActive());

    // The timer's run asks for the layer current then.
    Declaration_Module::CUR_LAYER = 5;
    // Running the action by hand spares the 100 ms wait; the stop keeps the timer from running it
    // a second time.
    ClockWin().A_CPL().stop();
    ClockWin().A_CPL_Action();
    EXPECT_EQ(sent(), (QStringList{"F0 07 0F 00 02 00 00 03 01 05 00 F7", "F0 07 0F 00 05 00 00 03 01 05 00 F7"}));
    EXPECT_FALSE(ClockWin().A_CPL_ON);

    ClockWin().AskLayer();   // asks at once again
    EXPECT_EQ(sent().size(), 2);
}

TEST_F(DeferredAsks, ZoneSelectionsAndTheAlgorithmAskReadTheSelectionWhenTheyRun)
{
    ClockWin().AskZone();
    Declaration_Module::CUR_Zone = 6;
    ClockWin().AskZone();
    // Zone 0 was asked for at once; zone 6 has to wait for the action.
    EXPECT_EQ(sent(), QStringList{"F0 07 0F 00 0B 00 00 00 02 00 00 F7"});
    ClockWin().A_CSZ_Action();
    EXPECT_EQ(sent(), QStringList{"F0 07 0F 00 0B 00 00 00 02 06 00 F7"});
    EXPECT_FALSE(ClockWin().A_CSZ_ON);

    // The selection changes after the start, so channel 9 and layer 31 (1F) show that arming the
    // timer stores neither.
    ClockWin().A_ALG().start();
    Declaration_Module::CUR_CHANNEL = 9;
    Declaration_Module::CUR_LAYER = 31;
    ClockWin().A_ALG_Action();
    EXPECT_EQ(sent(), QStringList{"F0 07 0F 00 05 00 00 09 01 1F 00 F7"});
}

// A burst of edits arms the program common timer again and again: the block goes once, when the
// timer runs out.
TEST_F(DeferredAsks, ABurstOfArmsRunsTheActionOnce)
{
    // The common block is packed from the model, which this fixture does not set up.
    Vyx_Program_Setup_Module::InitializeVyxClass();
    int runs = 0;
    QObject::connect(&ClockWin().PrgCOMM_snd(), &QTimer::timeout, [&runs] { ++runs; });
    ClockWin().PrgCOMM_snd().setInterval(5);   // a short period keeps the test quick
    for (int i = 0; i < 5; ++i)
        Sent_Module::Send_Edit_ProgCom_Later(7);
    for (int i = 0; i < 1000 && runs == 0; ++i)
        QTest::qWait(5);
    // Six more periods give a second run the time to show.
    QTest::qWait(30);
    EXPECT_EQ(runs, 1);
    const QStringList out = sent();
    ASSERT_EQ(out.size(), 1);
    // The common block of channel 7's edit buffer, as data.
    EXPECT_TRUE(out[0].startsWith("F0 07 0F 00 02 00 00 07 00 00 01 ")) << out[0].toStdString();
}

// The grids keep the double-click window; the end of its timer is told to them.
TEST_F(DeferredAsks, TheDoubleClickWindowEnds)
{
    QSignalSpy ended(&NOTIFY(), &Notify::doubleClickWindowEnded);
    ClockWin().TW_Cancel_DnlCick_Action();
    EXPECT_EQ(ended.count(), 1);
    ClockWin().TW_Cancel_DnlCick().setInterval(5);
    ClockWin().TW_Cancel_DnlCick().start();
    // The first count came from the direct call; the second has to come through the timer's
    // timeout.
    EXPECT_TRUE(ended.wait(1000));
    EXPECT_EQ(ended.count(), 2);
}
