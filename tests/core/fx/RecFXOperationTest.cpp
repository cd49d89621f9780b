#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

#include "app/Declaration_Module.h"
#include "core/protocol/ProtocolFixture.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/New_FXModule.h"
#include "protocol/FIFOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"

namespace {

class RecFXOperation : public WiredProtocolFixture
{
protected:
    void SetUp() override
    {
        WiredProtocolFixture::SetUp();
        ObjectModule::Cur_Chain = 5;
        Declaration_Module::CUR_CHANNEL = 0;
        savedTimeout_ = RecFX_Module::kTimeout_ms;
        sent();
    }
    void TearDown() override
    {
        RecFX_Module::Close();
        RecFX_Module::ForgetWaiting();
        RecFX_Module::kTimeout_ms = savedTimeout_;
        WiredProtocolFixture::TearDown();
    }
    // The sub-type byte of each dump request sent: 00 the chain, 10h + n box n.
    QStringList requests()
    {
        QStringList subs;
        for (const QString &m : sent())
            subs << m.mid(3 * 8, 2);
        return subs;
    }

    static bool pumpUntil(const std::function<bool()> &done, int limit_ms = 2000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < limit_ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    static void pump(int ms)
    {
        pumpUntil([] { return false; }, ms);
    }

private:
    int savedTimeout_ = 0;
};

}  // namespace

// Each step shows its text with the boxes counted from 1 and sends its first request: one box for
// a copy, the chain for the others.
TEST_F(RecFXOperation, EachStepShowsItsTextAndSendsItsFirstRequest)
{
    struct Case
    {
        qint64 code, a, b;
        const char *text;
        const char *request;
    };
    const Case cases[] = {
        { 110, 2, 0, "Copying FX Box 3", "12" },
        { 111, 3, 4, "Moving Boxes 4 and 5", "00" },
        { 113, 0, 1, "Requesting Boxes 1 and 2", "00" },
        { 115, 6, 0, "Requesting Box 7", "00" },
        { 117, 34, 5, "Sending Box 6", "00" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        RecFX_Module::Stat.clear();
        EXPECT_TRUE(RecFX_Module::ShowMe(c.code, c.a, c.b));
        EXPECT_EQ(RecFX_Module::Stat, QLatin1String(c.text));
        EXPECT_EQ(requests(), QStringList { QLatin1String(c.request) });
        EXPECT_TRUE(New_FXModule::RecFX_ON);
        EXPECT_EQ(RecFX_Module::FlagX, c.code);
    }
    // The re-read of the chain keeps the text it has.
    RecFX_Module::Stat = QStringLiteral("before");
    RecFX_Module::ShowMe(0, 0, 0);
    EXPECT_EQ(RecFX_Module::Stat, QStringLiteral("before"));
    EXPECT_EQ(requests(), QStringList { "00" });
    // An exchange waits until both boxes are there.
    RecFX_Module::ShowMe(111, 3, 4);
    RecFX_Module::Action();
    EXPECT_TRUE(New_FXModule::RecFX_ON);
    RecFX_Module::Close();
    EXPECT_FALSE(New_FXModule::RecFX_ON);
}

// A request sequence of another window is never cut off: the operation waits, sending nothing,
// and starts as soon as that sequence has ended. Its own steps (the dispatcher opening the next
// one) go on at once.
TEST_F(RecFXOperation, WaitsWhileAnotherSequenceRunsAndStartsWhenItEnds)
{
    fifo().RecType = 3;
    fifo().FON = true;
    EXPECT_TRUE(RecFX_Module::ShowMe(110, 2, 0));
    EXPECT_TRUE(RecFX_Module::Waiting());
    pump(100);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(fifo().RecType, 3);
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(recFXWindow.shown, 0);

    fifo().RecType = 0;  // the other window's sequence ends
    ASSERT_TRUE(pumpUntil([] { return New_FXModule::RecFX_ON; }));
    EXPECT_FALSE(RecFX_Module::Waiting());
    EXPECT_EQ(RecFX_Module::FlagX, 110);
    EXPECT_EQ(RecFX_Module::Exchange_A, 2);
    EXPECT_EQ(requests(), QStringList { "12" });
    EXPECT_EQ(recFXWindow.shown, 1);

    // The operation's own next step starts at once, whatever record type it left.
    fifo().RecType = 3;
    EXPECT_TRUE(RecFX_Module::ShowMe(113, 0, 1));
    EXPECT_FALSE(RecFX_Module::Waiting());
    EXPECT_EQ(RecFX_Module::FlagX, 113);
    EXPECT_EQ(requests(), QStringList { "00" });
}

// A stored algorithm read without a window (the layer page's, when a layer's algorithm changes)
// has ended with its reply; one the instrument never answers holds the operation back for the
// operation's own wait only. An operation forgotten while it waits never starts.
TEST_F(RecFXOperation, AWindowlessReadHoldsTheOperationBackUntilItsReplyOrTheWait)
{
    fifo().RequestOne(201, 37);
    sent();
    ASSERT_TRUE(RecFX_Module::ShowMe(0, 0, 0));
    EXPECT_TRUE(RecFX_Module::Waiting());
    fifo().FON = false;  // as the algorithm's reply leaves it
    ASSERT_TRUE(pumpUntil([] { return New_FXModule::RecFX_ON; }));
    EXPECT_EQ(requests(), QStringList { "00" });
    RecFX_Module::Close();

    RecFX_Module::kTimeout_ms = 60;
    fifo().RequestOne(201, 38);
    sent();
    ASSERT_TRUE(RecFX_Module::ShowMe(0, 0, 0));
    EXPECT_TRUE(RecFX_Module::Waiting());
    ASSERT_TRUE(pumpUntil([] { return New_FXModule::RecFX_ON; }));
    EXPECT_EQ(requests(), QStringList { "00" });
    RecFX_Module::Close();

    fifo().RecType = 3;
    fifo().FON = true;
    ASSERT_TRUE(RecFX_Module::ShowMe(0, 0, 0));
    RecFX_Module::ForgetWaiting();
    fifo().RecType = 0;
    pump(100);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_TRUE(requests().isEmpty());
}

// Off line nothing is asked for and no window waits: every operation says at once that no
// instrument is connected.
TEST_F(RecFXOperation, OffLineEveryOperationSaysNoInstrumentIsConnected)
{
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    for (const qint64 code : { 0, 110, 111, 113, 115, 117 }) {
        SCOPED_TRACE(code);
        ui.messages.clear();
        EXPECT_FALSE(RecFX_Module::ShowMe(code, 1, 2));
        EXPECT_EQ(ui.messages, QStringList { "No instrument is connected." });
        EXPECT_FALSE(New_FXModule::RecFX_ON);
        EXPECT_FALSE(RecFX_Module::Waiting());
    }
    EXPECT_EQ(recFXWindow.shown, 0);
    EXPECT_TRUE(requests().isEmpty());
}

// Without an answer the operation gives up after its wait and tells the user; every status line
// the replies bring starts the wait again.
TEST_F(RecFXOperation, TimesOutWithAMessage)
{
    RecFX_Module::kTimeout_ms = 30;
    ASSERT_TRUE(RecFX_Module::ShowMe(115, 1, 0));
    QElapsedTimer clock;
    clock.start();
    while (New_FXModule::RecFX_ON && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(ui.messages,
        QStringList { "The instrument did not answer: FX box transfer abandoned (Requesting Box 2)" });
}

// A read the instrument leaves unanswered goes out again after each reply wait, the same request
// three more times, before the operation gives up and tells the user. An answer to one read of the
// operation starts its repeats again. A new operation waits while an answer to the reads given up
// may still come.
TEST_F(RecFXOperation, AnUnansweredReadIsAskedAgainThreeTimesThenTold)
{
    const int replyWait = SpoolClass::ReplyTimeout_ms;
    SpoolClass::ReplyTimeout_ms = 20;
    ASSERT_TRUE(RecFX_Module::ShowMe(115, 1, 0));
    EXPECT_EQ(requests(), QStringList { "00" });
    ASSERT_TRUE(pumpUntil([] { return !New_FXModule::RecFX_ON; }));
    EXPECT_EQ(requests(), QStringList(3, "00"));
    EXPECT_EQ(ui.messages,
        QStringList { "The instrument did not answer: FX box transfer abandoned (Requesting Box 2)" });

    ui.messages.clear();
    // The next operation starts once no answer can come to the reads given up (four reply waits
    // after their last ask): an answer of theirs would be taken for its own.
    ASSERT_TRUE(RecFX_Module::ShowMe(0, 0, 0));
    ASSERT_TRUE(pumpUntil([] { return New_FXModule::RecFX_ON; }));
    RecFX_Module::AskChainBox(0);
    RecFX_Module::AskChainBox(1);
    sent();
    QStringList again;
    ASSERT_TRUE(pumpUntil([&] {
        again += requests();
        return !again.isEmpty();
    }));
    EXPECT_EQ(again, (QStringList { "00", "10", "11" }));  // the first ask again, every read
    RecFX_Module::BaseAnswered();
    EXPECT_TRUE(RecFX_Module::BoxAnswered(0));
    EXPECT_FALSE(RecFX_Module::BoxAnswered(0));  // no more awaited
    EXPECT_TRUE(RecFX_Module::AwaitsBoxes());
    sent();
    ASSERT_TRUE(pumpUntil([] { return !New_FXModule::RecFX_ON; }));
    EXPECT_EQ(requests(), QStringList(3, "11"));  // box 2, three more times after the answer
    SpoolClass::ReplyTimeout_ms = replyWait;
}
