#include <QCoreApplication>
#include <QTimer>

#include "HexBytes.h"
#include "PumpEvents.h"
#include "ProtocolFixture.h"
#include "RecordingSpoolView.h"
#include "app/ViewRegistry.h"
#include "objects/Write_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Program_Banks_Module.h"
#include "model/MIDI_codec_Module.h"
#include "model/FXParameterBlock.h"
#include "model/Model_Module.h"
#include "protocol/DumpReq_Module.h"
#include "setup/New_SetupModule.h"
#include "protocol/SpoolClass.h"
#include "sim/SimInstrument.h"
#include "sim/SimSetup.h"

namespace {

// A write of info pages to channel 0's edit buffer: acknowledged by the instrument, not echoed.
QByteArray infoWrite(int n) { return Model_Module::Dump_Print(0, 2, 0, 4, n, bytes("00 00 00 04 F7"), 1); }

class SpoolClassTest : public ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        peer = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        sim = std::make_unique<SimInstrument>(*peer);
        // Each message the instrument gets goes into the log beside what the window shows.
        sim->addHandler([this](const QByteArray &m, SimInstrument &) {
            log.append(QStringLiteral("sent %1").arg(uchar(m[9])));
            return false;
        });
        ViewRegistry::Register<TransferSpoolView>(transfer);
        ViewRegistry::Register<SmallSpoolView>(small);
    }
    void TearDown() override
    {
        sim.reset();
        ProtocolFixture::TearDown();
    }

    // A new queue of infoWrite(0..n-1) described "A", "B", ...
    SpoolClass &queue(int n)
    {
        Write_Module::SendSpool = std::make_shared<SpoolClass>();
        for (int i = 0; i < n; ++i)
            Write_Module::SendSpool->Add(infoWrite(i), QString(QChar('A' + i)), 0);
        return *Write_Module::SendSpool;
    }
    // Plays the user pressing Cancel once the status line shows an error.
    template <class View> void cancelOnError(RecordingSpoolViewOf<View> &view)
    {
        view.onStatus = [](const QString &text) {
            if (text.startsWith(QStringLiteral("Error")))
                QTimer::singleShot(0, [] { Write_Module::SendSpool->Finish(); });
        };
    }

    QStringList log;
    RecordingSpoolViewOf<TransferSpoolView> transfer{log};
    RecordingSpoolViewOf<SmallSpoolView> small{log};
    VirtualMidiPeer *peer = nullptr;
    std::unique_ptr<SimInstrument> sim;
};

}  // namespace

TEST_F(SpoolClassTest, ReleasesOneMessagePerAcknowledgementAndEndsWithTheLastOne)
{
    queue(3).Start(1);
    EXPECT_EQ(log, QStringList({"sent 0", "status B", "value 0", "show",
                                "sent 1", "status B", "value 1",
                                "sent 2", "status C", "value 2",
                                "close"}));
    EXPECT_EQ(small.maximum, 3);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_EQ(sim->writes.size(), 3);
    EXPECT_EQ(Write_Module::SendSpool->Count, 0);
}

TEST_F(SpoolClassTest, LargeAndMixedQueuesNameTheMessageInFlightInTheTransferWindow)
{
    struct Case { int mode; const char *shown; };
    const Case cases[] = {{0, "show"}, {2, "show without range"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        log.clear();
        queue(2).Start(c.mode);
        EXPECT_EQ(log, QStringList({"sent 0", "status A", "value 0", "hide", c.shown,
                                    "sent 1", "status B", "value 1", "close"}));
        EXPECT_EQ(transfer.maximum, 2);
    }
}

TEST_F(SpoolClassTest, AQueueOfOneMessageEndsWithItsAcknowledgement)
{
    queue(1).Start(1);
    EXPECT_EQ(log, QStringList({"sent 0", "status A", "value 0", "show", "close"}));
}

TEST_F(SpoolClassTest, AnErrorReplyHaltsTheQueueWithItsFieldsInTheStatusLine)
{
    // The second and the last message refused: neither may end as if all went well.
    for (int refused : {1, 2}) {
        SCOPED_TRACE(refused);
        log.clear();
        sim->writes.clear();
        sim->faults.nackCode = 0x21;
        sim->faults.nackWrite = refused;
        cancelOnError(small);
        queue(3).Start(1);
        const QString error = QStringLiteral("status Error  ID#0 D: 2 M: 0 S: 4 I: %1 F: 33").arg(refused);
        ASSERT_TRUE(log.contains(error)) << log.join(" | ").toStdString();
        // Nothing after the refused message was sent, and the window closed only by Cancel.
        EXPECT_EQ(sim->writes.size(), refused + 1);
        EXPECT_EQ(log.indexOf("close"), log.indexOf(error) + 1);
        EXPECT_FALSE(Write_Module::SendSpoolON);
    }
}

// Every code but 0 is an error: 03h and 24h (which also ends a dump) halt a running queue alike
// and show in its status line.
TEST_F(SpoolClassTest, EveryCodeButZeroIsAnErrorOfTheQueue)
{
    for (int code : {0x03, 0x24}) {
        SCOPED_TRACE(code);
        log.clear();
        sim->writes.clear();
        sim->faults.nackCode = code;
        sim->faults.nackWrite = 1;
        cancelOnError(small);
        queue(3).Start(1);
        const QString error = QStringLiteral("status Error  ID#0 D: 2 M: 0 S: 4 I: 1 F: %1").arg(code);
        ASSERT_TRUE(log.contains(error)) << log.join(" | ").toStdString();
        EXPECT_EQ(sim->writes.size(), 2);
        EXPECT_FALSE(Write_Module::SendSpoolON);
    }
}

TEST_F(SpoolClassTest, ErrorLineNamesTheObjectAndEveryField)
{
    SpoolClass &spool = queue(1);
    spool.Start(1);  // acknowledged at once by the simulator; the window stays bound
    small.texts.clear();
    // Bytes 4-10: 02 08 05 03 01 04 21.
    spool.VyxERRORMESS(bytes("F0 07 0F 00 02 08 05 03 01 04 21 F7"));
    EXPECT_EQ(small.texts, QStringList({"Error  ID#1029 D: 2 M: 3 S: 1 I: 4 F: 33"}));
}

TEST_F(SpoolClassTest, ASilentInstrumentEndsTheQueueWithAVisibleError)
{
    sim->faults.silent = true;
    SpoolClass::ReplyTimeout_ms = 20;
    queue(3).Start(0);
    // The first message, then the same message again after each time-out, nothing after it.
    ASSERT_EQ(sim->writes.size(), 1 + SpoolClass::kRepeats);
    EXPECT_EQ(sim->writes.count(sim->writes.first()), sim->writes.size());
    EXPECT_TRUE(transfer.texts.contains(SpoolClass::noReplyText()));
    EXPECT_EQ(ui.messages, QStringList({SpoolClass::noReplyText()}));
    EXPECT_TRUE(log.contains("close"));
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(SpoolClassTest, ASlowInstrumentWithinTheTimeOutIsWaitedFor)
{
    sim->faults.delay_ms = 5;
    SpoolClass::ReplyTimeout_ms = 5000;
    queue(3).Start(1);
    EXPECT_EQ(sim->writes.size(), 3);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(SpoolClassTest, APauseHoldsTheNextMessageUntilContinued)
{
    SpoolClass &spool = queue(3);
    int writesWhilePaused = -1;
    // Stop pressed while message 0 is in flight ...
    sim->addHandler([&spool](const QByteArray &m, SimInstrument &) {
        if (uchar(m[9]) == 0)
            spool.Pause = true;
        return false;
    });
    // ... and Continue once its acknowledgement has latched the pause.
    QTimer watch;
    watch.callOnTimeout([&] {
        if (spool.Paused) {
            writesWhilePaused = int(sim->writes.size());
            watch.stop();
            spool.Contin();
        }
    });
    watch.start(1);
    spool.Start(1);
    EXPECT_EQ(writesWhilePaused, 1);
    EXPECT_EQ(sim->writes.size(), 3);
}

// Stop pressed while the message before a setup FX block is in flight: the block is echoed into
// the editor as the queue reaches it, and not sent. The instrument's answer to a request that left
// meanwhile is its own block without it, and shows as it is; Contin echoes the block again and
// sends it, and the instrument holds what the editor shows.
TEST_F(SpoolClassTest, ABlockAPauseHoldsBackShowsUnderTheInstrumentsAnswerUntilItLeaves)
{
    constexpr int kOutGain = 237;  // its byte of the FX block, setup parameter 2237
    SimSetup setup(*sim);
    FXParameterBlock::Store(setup.fx, kOutGain, -49);
    QByteArray block = setup.fx;
    FXParameterBlock::Store(block, kOutGain, -24);
    SpoolClass &spool = queue(1);
    spool.Add(Model_Module::Dump_Print(0, 11, 0, 1, 0, MIDI_codec_Module::Data_Pack(block), 1), "FX", 0);
    bool stopped = false;
    sim->addHandler([&](const QByteArray &, SimInstrument &) {
        if (!std::exchange(stopped, true))
            spool.Pause = true;
        return false;
    });
    const auto outGain = [] { return New_SetupModule::STP_PAR[0][2000 + kOutGain]; };
    qint64 echoed = 0, answered = 0, held = 0;
    QTimer watch;
    watch.callOnTimeout([&] {
        if (!spool.Paused)
            return;
        watch.stop();
        echoed = outGain();
        held = qint8(setup.fx[kOutGain]);
        DumpReq_Module::ASK_SETUP_FX(0);
        PumpEvents::until([&] { return outGain() != echoed; }, 3000);
        answered = outGain();
        spool.Contin();
    });
    watch.start(1);
    spool.Start(1);
    PumpEvents::settle();
    EXPECT_EQ(echoed, -24);
    EXPECT_EQ(held, -49);
    EXPECT_EQ(answered, -49);
    EXPECT_EQ(qint8(setup.fx[kOutGain]), -24);
    EXPECT_EQ(outGain(), -24);
    New_SetupModule::STP_PAR[0].fill(0);
}

TEST_F(SpoolClassTest, EchoesAQueuedProgramCommonIntoTheChannelsEditBuffer)
{
    QByteArray common(133, 0);
    common[35] = 2;  // two layers
    const QByteArray payload = QByteArray("Echoed Piano").leftJustified(20, '\0') + MIDI_codec_Module::Data_Pack(common);
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
    Write_Module::SendSpool->Add(Model_Module::Dump_Print(0, 2, 3, 0, 0, payload, 1), "common", 0);
    Write_Module::SendSpool->Start(1);
    EXPECT_EQ(Program_Banks_Module::EditBuffer(3).pName, QByteArray("Echoed Piano"));
    EXPECT_EQ(Program_Banks_Module::EditBuffer(3).ProgramLayerNo, 2);
    EXPECT_TRUE(Program_Banks_Module::EditBuffer(2).pName.isEmpty());
}

TEST_F(SpoolClassTest, StartDoesNothingForAnEmptyQueueOrAnUnknownMode)
{
    SpoolClass empty;
    empty.Start(1);
    queue(2).Start(7);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

TEST_F(SpoolClassTest, SendOnAQueueNeverStartedEmptiesIt)
{
    SpoolClass &spool = queue(2);
    Write_Module::SendSpoolON = true;
    spool.Send();
    EXPECT_EQ(spool.Count, 0);
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_TRUE(sim->writes.isEmpty());
}

TEST_F(SpoolClassTest, SummarisesObjectKindsWithAtLeastTwoObjects)
{
    SpoolClass &spool = queue(0);
    const QByteArray prepare = bytes("F0 07 0F 00 5A 00 00 F7");
    for (qint64 tag : {138, -1, 138, -1, 156, 149, 149, 149, 151, 151})
        spool.Add(prepare, {}, tag);
    sim->faults.silent = true;
    SpoolClass::ReplyTimeout_ms = 1;
    spool.Start(0);
    EXPECT_EQ(spool.List, QStringLiteral("Programs 2\nAlgs:    3\n"));
}

TEST_F(SpoolClassTest, AQueueReplacedByANewerOneStopsWaitingWhenTheWindowCloses)
{
    queue(2);
    const std::shared_ptr<SpoolClass> first = Write_Module::SendSpool;
    bool started = false;
    sim->addHandler([this, &started](const QByteArray &, SimInstrument &) {
        if (!started) {
            started = true;
            // A sender replaces the running queue and starts its own in the same window.
            QTimer::singleShot(0, [this] { queue(1).Start(1); });
        }
        return false;
    });
    first->Start(1);
    EXPECT_FALSE(first->isRunning());
    EXPECT_NE(Write_Module::SendSpool, first);
    EXPECT_FALSE(Write_Module::SendSpoolON);
}
