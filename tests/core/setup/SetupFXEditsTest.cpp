#include <QSignalSpy>

#include "HexBytes.h"
#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "SetupFXFixture.h"
#include "app/Notify.h"
#include "model/MIDI_codec_Module.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"

using New_SetupModule::STP_PAR;

namespace {

// The setup's effect values against the simulated instrument, whose setup FX block is read in
// first as the windows do when they open.
class SetupFXEditsTest : public SetupFXFixture
{
protected:
    void SetUp() override
    {
        SetupFXFixture::SetUp();
        ParamDomain::Reset();
    }
    // Reads the instrument's block into the editor.
    void readBlock()
    {
        QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
        DumpReq_Module::ASK_SETUP_FX(0);
        ASSERT_TRUE(PumpEvents::until([&] { return shown.count() >= 1; }, 5000));
        PumpEvents::settle();
        sim->received.clear();
    }
    bool change(int number, qint64 value) { return ParamDomain::Find(713)->Change({}, number, value); }
    static QByteArray block() { return Program_Banks_Module::VyxSET->DAT_F; }
};

}  // namespace

// The instrument answers with the whole block in one 377-byte message, and its values arrive.
TEST_F(SetupFXEditsTest, TheBlockArrivesWhole)
{
    setup->fx[167] = 1;
    setup->fx[189] = 1;
    setup->fx[36] = char(0xFF);
    setup->fx[37] = char(0xFF);
    QList<int> sizes;
    sim->addHandler([&](const QByteArray &m, SimInstrument &) {
        sizes << int(m.size());
        return false;
    });
    readBlock();
    EXPECT_EQ(block().size(), 319);
    EXPECT_EQ(STP_PAR[0][3167], 1);
    EXPECT_EQ(STP_PAR[0][2189], 1);
    EXPECT_EQ(STP_PAR[0][3301], -1);
    const QByteArray reply = MIDI_codec_Module::Data_Pack(setup->fx);
    EXPECT_EQ(11 + reply.size(), 377);  // header, 7-bit data, F7
    EXPECT_EQ(sizes, QList<int>({ 12 }));  // asked once: the reply was taken
}

// EQ and compressor edits are written into the block; 100 ms after the first, one block carrying
// all of them goes out (and comes back through the echo), and no parameter message.
TEST_F(SetupFXEditsTest, EQEditsLeaveAsOneBlock)
{
    readBlock();
    QSignalSpy shown(&NOTIFY(), &Notify::setupFXChanged);
    ASSERT_TRUE(change(2191, -20));
    ASSERT_TRUE(change(2247, 200));
    ASSERT_TRUE(change(2284, 1));
    EXPECT_TRUE(setup->fxWritten.isEmpty());
    ASSERT_TRUE(PumpEvents::until([&] { return !setup->fxWritten.isEmpty(); }, 5000));
    PumpEvents::settle();
    ASSERT_EQ(setup->fxWritten.size(), 1);
    const QByteArray sent = setup->fxWritten.front();
    EXPECT_EQ(hex(sent.mid(190, 2)), "FF EC");
    EXPECT_EQ(hex(sent.mid(246, 2)), "00 C8");
    EXPECT_EQ(uchar(sent[284]), 1);
    EXPECT_TRUE(fxMessages().isEmpty());
    EXPECT_GE(shown.count(), 1);  // the echo showed the block
    EXPECT_EQ(STP_PAR[0][2191], -20);
}

// Routing edits go out at once as setup FX parameter messages, written into the block.
TEST_F(SetupFXEditsTest, RoutingEditsGoOutAtOnce)
{
    readBlock();
    ASSERT_TRUE(change(3205, 1));
    EXPECT_EQ(hex(block().mid(140, 2)), "00 01");
    EXPECT_EQ(STP_PAR[0][3205], 1);
    ASSERT_TRUE(change(3300, -1));
    EXPECT_EQ(hex(block().mid(34, 2)), "FF FF");
    // The override chain stops at 2560; a chain past it changes nothing and sends nothing.
    ASSERT_TRUE(change(3162, 2560));
    EXPECT_FALSE(change(3162, 2561));
    EXPECT_EQ(hex(block().mid(162, 2)), "0A 00");
    PumpEvents::settle();
    EXPECT_EQ(fxMessages(),
        QStringList({ "SEG 1 INS 5 PAG 5 = 1", "SEG 1 INS 0 PAG 2 = -1", "SEG 0 INS 0 PAG 0 = 2560" }));
    EXPECT_EQ(hex(setup->fx.mid(140, 2)), "00 01");
}

// A channel output goes to the instrument alone; an allocation asks for the block back.
TEST_F(SetupFXEditsTest, OutputsAndAllocation)
{
    readBlock();
    const QByteArray before = block();
    ASSERT_TRUE(change(3715, 2));
    EXPECT_EQ(block(), before);
    PumpEvents::settle();
    EXPECT_EQ(fxMessages(), QStringList({ "SEG 1 INS 15 PAG 6 = 2" }));
    sim->received.clear();

    ASSERT_TRUE(change(3004, 1));
    PumpEvents::settle();
    QStringList asked;
    for (const QByteArray &m : sim->received)
        if (m.size() == 12)
            asked << QString::fromStdString(hex(m));
    EXPECT_EQ(asked, QStringList({ "F0 07 0F 00 0B 00 00 00 01 00 00 F7" }));
}

// Before any block arrived there is nowhere to write an effect value: refused, said, not sent.
TEST_F(SetupFXEditsTest, AnEditBeforeTheBlockIsRefused)
{
    RecordingUserInterface ui;
    EXPECT_FALSE(change(3300, 10));
    EXPECT_FALSE(change(2191, 10));
    EXPECT_EQ(STP_PAR[0][3300], 0);
    const QString text = QStringLiteral(
        "The setup's effects have not arrived from the instrument yet: the change was not made.");
    EXPECT_EQ(ui.messages, QStringList({ text, text }));
    PumpEvents::settle();
    EXPECT_TRUE(fxMessages().isEmpty());
    EXPECT_TRUE(setup->fxWritten.isEmpty());
}
