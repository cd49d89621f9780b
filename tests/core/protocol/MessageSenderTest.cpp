#include "EditProtocolFixture.h"
#include "HexBytes.h"
#include "protocol/MessageSender.h"

namespace {

class MessageSenderTest : public EditProtocolFixture
{
};

}  // namespace

// What a builder made reaches the instrument as exactly those bytes, one MIDI message per value.
TEST_F(MessageSenderTest, SendsBuiltMessagesAsTheyAre)
{
    MessageSender::Send(bytes("F0 07 0F 00 33 F7"));
    MessageSender::Send(QList<QByteArray>{bytes("B3 72 05"), bytes("B3 76 40"), bytes("B3 77 01")});
    MessageSender::Send(bytes("C2 05"));
    const QList<QByteArray> sent = vyx->takeReceived();
    ASSERT_EQ(sent.size(), 5);
    EXPECT_EQ(hex(sent[0]), "F0 07 0F 00 33 F7");
    EXPECT_EQ(hex(sent[1]), "B3 72 05");
    EXPECT_EQ(hex(sent[3]), "B3 77 01");
    EXPECT_EQ(hex(sent[4]), "C2 05");
    EXPECT_EQ(hex(MIDI_Module::SysexSend), "F0 07 0F 00 33 F7");
}

// Nothing that is not a whole MIDI message leaves: an empty value (a request with nothing to ask)
// sends nothing, and bytes without a status or of the wrong length are dropped with a log line.
TEST_F(MessageSenderTest, DropsWhatIsNoMIDIMessage)
{
    Diagnostics::clear();
    MessageSender::Send(QByteArray());
    EXPECT_TRUE(Diagnostics::lines().isEmpty());
    for (const char *m : {"05 40", "B0 72", "B0 72 05 01"}) {
        SCOPED_TRACE(m);
        Diagnostics::clear();
        MessageSender::Send(bytes(m));
        EXPECT_FALSE(Diagnostics::lines().isEmpty());
    }
    EXPECT_TRUE(vyx->takeReceived().isEmpty());
}
