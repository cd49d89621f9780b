#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/Declaration_Module.h"
#include "core/protocol/ProtocolFixture.h"
#include "fx/FX_menu_Module.h"
#include "fx/RecFX_Module.h"
#include "model/New_FXModule.h"
#include "protocol/FIFOClass.h"
#include "protocol/ObjectModule.h"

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

// A request sequence of another window is never cut off: the operation is refused and says so.
// Its own steps (the dispatcher opening the next one) go on.
TEST_F(RecFXOperation, RefusedWhileAnotherSequenceRuns)
{
    fifo().RecType = 3;
    EXPECT_FALSE(RecFX_Module::ShowMe(110, 2, 0));
    EXPECT_FALSE(New_FXModule::RecFX_ON);
    EXPECT_EQ(fifo().RecType, 3);
    EXPECT_TRUE(requests().isEmpty());

    fifo().RecType = 0;
    ASSERT_TRUE(RecFX_Module::ShowMe(111, 0, 1));
    fifo().RecType = 3;
    EXPECT_TRUE(RecFX_Module::ShowMe(113, 0, 1));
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
