/*
 * Checks the routing decisions of FIFOClass::Receive without running the real handlers.
 * RecordingFIFO and RecordingIO override the handlers so that each appends its name and chosen
 * arguments to one shared list, which the tests compare with the expected text. The list is
 * cleared before each message, because it outlives the objects that write to it. The last test
 * looks instead at the pending step number that a data reply may reset.
 */
#include <QStringList>

#include "HexBytes.h"
#include "ProtocolFixture.h"
#include "protocol/FIFOClass.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"

namespace {

// Kept outside the classes because two different objects write to it, the dispatcher and the
// object receiver; one list therefore also reveals a message that reached both.
QStringList calls;

// Records which handler Receive chose, and nothing else.
class RecordingFIFO : public FIFOClass
{
public:
    void DeviceInq(const QByteArray &) override { calls << "DeviceInq"; }
    void VyxERRORMESS(const QByteArray &) override { calls << "VyxERRORMESS"; }
    // Only the received and expected sizes are logged, in that order, so "41/40" means one byte
    // too many.
    void SendAgain(qint64, qint64, qint64, qint64, qint64, qint64 received, qint64 expected) override
    {
        calls << QStringLiteral("SendAgain %1/%2").arg(received).arg(expected);
    }
    void ReceiveBUFR_Program(const QByteArray &, qint64 ch, qint64, qint64 sub, qint64 idx, qint64) override
    {
        calls << QStringLiteral("ReceiveBUFR_Program %1 %2 %3").arg(ch).arg(sub).arg(idx);
    }
    void ReceiveBUFR_Setup(const QByteArray &, qint64, qint64, qint64 sub, qint64 idx, qint64) override
    {
        calls << QStringLiteral("ReceiveBUFR_Setup %1 %2").arg(sub).arg(idx);
    }
    void ReceiveBUFR_Master(const QByteArray &, qint64 sub) override
    {
        calls << QStringLiteral("ReceiveBUFR_Master %1").arg(sub);
    }
    void Receive_Edit_Alg(qint64 where, qint64 idx, const QByteArray &data) override
    {
        // Logs the payload size rather than its bytes. The size includes the closing F7: 28 data
        // bytes are recorded as 29.
        calls << QStringLiteral("Receive_Edit_Alg %1 %2 %3").arg(where).arg(idx).arg(data.size());
    }
    void Receive_Edit_FX_Chain(const QByteArray &, qint64 context) override
    {
        calls << QStringLiteral("Receive_Edit_FX_Chain %1").arg(context);
    }
    void Receive_Edit_FX_ChainBox(const QByteArray &, qint64 box) override
    {
        calls << QStringLiteral("Receive_Edit_FX_ChainBox %1").arg(box);
    }
    void ReceiveROM(const QByteArray &, qint64 id, qint64 type, qint64 sub, qint64, qint64) override
    {
        calls << QStringLiteral("ReceiveROM %1 %2 %3").arg(id).arg(type).arg(sub);
    }
    void ReceiveROMCur(const QByteArray &, qint64 id, qint64 type, qint64 sub, qint64, qint64) override
    {
        calls << QStringLiteral("ReceiveROMCur %1 %2 %3").arg(id).arg(type).arg(sub);
    }
};

// Stands in for the object protocol's receiver, which is reached through ObjectModule::I_O_I and
// not through a virtual method of FIFOClass.
class RecordingIO : public IOClass
{
public:
    void Receive(const QByteArray &) override { calls << "IOClass::Receive"; }
};

class FIFOClassReceive : public ProtocolFixture
{
protected:
    void SetUp() override
    {
        ProtocolFixture::SetUp();
        calls.clear();
        // Installed after the base setup, so the recording receiver is the one in place when the
        // test body starts.
        ObjectModule::I_O_I = std::make_unique<RecordingIO>();
    }
};

}  // namespace

TEST_F(FIFOClassReceive, HandsEachMessageToExactlyOneHandler)
{
    struct Case { QByteArray msg; bool fon; QString expected; };
    // Edit messages are built from type, ID, location, sub-block, index, operation and payload
    // size, and measure 12 bytes plus the payload. An algorithm reply of 28 bytes is 40 long and
    // accepted; with 29 it is 41 and goes to SendAgain. Location 20h selects the ROM handlers,
    // where FON chooses between ReceiveROM and ReceiveROMCur. Chain sub-blocks 16 to 32 become
    // boxes 0 to 16, while 15 and 33 lie just outside. Operations 00h and 03h go to VyxERRORMESS
    // whatever the type, even the unknown 33h.
    const Case cases[] = {
        {bytes("F0 7E 00 06 02 07 00 00 00 0F 31 2E 30 32 F7"), false, "DeviceInq"},
        // byte 3 = 06h but byte 1 is the maker: an edit-protocol message, type 02h
        {bytes("F0 07 0F 06 02 00 00 03 00 00 00 F7"), false, "VyxERRORMESS"},
        {bytes("F0 07 0F 00 5A 00 00 00 00 00 00 F7"), false, "IOClass::Receive"},
        {bytes("F0 07 0F 00 5B 7F 7F 7F 7F 7F 7F 7F F7"), true, "IOClass::Receive"},
        {bytes("F0 07 0F 00 5A F7"), false, "IOClass::Receive"},
        {editMessage(2, 0, 0, 0, 0, 0x00), false, "VyxERRORMESS"},
        {editMessage(2, 5, 0, 0, 0, 0x03), false, "VyxERRORMESS"},
        {editMessage(0x33, 0, 0, 0, 0, 0x00), false, "VyxERRORMESS"},
        {editMessage(2, 0, 0, 0, 0, 0x01), false, ""},          // 12 bytes: data message without data
        {editMessage(2, 0, 3, 0, 0, 0x01, 172), false, "ReceiveBUFR_Program 3 0 0"},
        {editMessage(2, 0, 15, 1, 7, 0x01, 364), false, "ReceiveBUFR_Program 15 1 7"},
        {editMessage(2, 0, 0, 6, 0, 0x01, 4), false, "ReceiveBUFR_Program 0 6 0"},
        {editMessage(5, 0, 2, 1, 4, 0x01, 28), false, "Receive_Edit_Alg 2 4 29"},
        {editMessage(5, 0, 2, 1, 4, 0x01, 29), false, "SendAgain 41/40"},
        {editMessage(3, 0, 0, 0, 0, 0x01, 4), false, ""},       // system
        {editMessage(4, 0, 0, 2, 0, 0x01, 8), false, "ReceiveBUFR_Master 2"},
        {editMessage(11, 0, 0, 2, 5, 0x01, 8), false, "ReceiveBUFR_Setup 2 5"},
        {editMessage(12, 0, 0, 2, 0, 0x01, 8), false, ""},      // FX preset to an edit buffer
        {editMessage(13, 0, 0, 0, 9, 0x01, 30), false, "Receive_Edit_FX_Chain 9"},
        {editMessage(13, 0, 0, 16, 9, 0x01, 30), false, "Receive_Edit_FX_ChainBox 0"},
        {editMessage(13, 0, 0, 32, 9, 0x01, 30), false, "Receive_Edit_FX_ChainBox 16"},
        {editMessage(13, 0, 0, 15, 9, 0x01, 30), false, ""},
        {editMessage(13, 0, 0, 33, 9, 0x01, 30), false, ""},
        {editMessage(2, 1029, 0x20, 0, 0, 0x01, 8), false, "ReceiveROMCur 1029 2 0"},
        {editMessage(5, 37, 0x20, 0, 0, 0x01, 28), false, "ReceiveROMCur 37 5 0"},
        {editMessage(11, 2, 0x20, 3, 0, 0x01, 8), false, "ReceiveROMCur 2 11 3"},
        {editMessage(12, 7, 0x20, 2, 0, 0x01, 108), true, "ReceiveROM 7 12 2"},
        {editMessage(13, 12, 0x20, 0, 0, 0x01, 288), true, "ReceiveROM 12 13 0"},
        {editMessage(2, 5, 0x20, 0, 0, 0x01, 8), true, "ReceiveROM 5 2 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(hex(c.msg.left(12)));
        calls.clear();
        // A new dispatcher for each case keeps state set by one message from influencing the next.
        RecordingFIFO fifo;
        fifo.FON = c.fon;
        fifo.Receive(c.msg);
        // Joining the list makes a second handler visible: two calls would give "A | B", which
        // equals none of the expected texts.
        EXPECT_EQ(calls.join(" | ").toStdString(), c.expected.toStdString());
    }
}

// The 11-byte edit message is one byte short of the smallest accepted one. That minimum does not
// hold for the object protocol, whose 6-byte message in the test above still reaches IOClass.
TEST_F(FIFOClassReceive, DropsMessagesTooShortOrNotFramed)
{
    const QByteArray cases[] = {
        {}, bytes("F0"), bytes("F7"), bytes("F0 F7"), bytes("F0 07 0F F7"), bytes("F0 07 0F 00 02 00 00 00 00 00 F7"),
        bytes("F0 07 0F 00 02 00 00 00 00 00 01 02"),  // no F7
        bytes("00 07 0F 00 02 00 00 00 00 00 01 F7"),  // no F0
        bytes("F0 7E 00 06 02 07 00 00 00 F7"),        // identity reply without a model
    };
    for (const auto &msg : cases) {
        SCOPED_TRACE(hex(msg));
        calls.clear();
        RecordingFIFO fifo;
        fifo.Receive(msg);
        // Receive may pass the identity reply without a model on to DeviceInq, which does its own
        // length check, so a single DeviceInq call is accepted as well as none.
        EXPECT_TRUE(calls.isEmpty() || calls == QStringList{"DeviceInq"}) << calls.join(" | ").toStdString();
    }
}

// The limit is 2000: a pending number below it, negative ones included, is reset to 0, while 2000
// and above survive. So 1999 becomes 0 and 3011 stays 3011.
TEST_F(FIFOClassReceive, ADataReplyEndsOnlyShortFollowUpSteps)
{
    struct Case { int pending; int after; };
    const Case cases[] = {{1301, 0}, {-4, 0}, {1999, 0}, {2000, 2000}, {3011, 3011}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pending);
        // The number is static and outlives the dispatcher, so it has to be set again for each
        // case.
        Opcode_Module::ACK_OPCODE = c.pending;
        RecordingFIFO fifo;
        // ReceiveBUFR_Program only records here, so the reset seen below cannot come from that
        // handler.
        fifo.Receive(editMessage(2, 0, 0, 3, 0, 0x01, 8));
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, c.after);
    }
}
