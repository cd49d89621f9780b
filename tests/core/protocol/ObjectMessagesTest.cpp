/*
 * Compares the messages built for the object protocol and the edit protocol with fixed hex texts,
 * byte for byte. Some builders return their message and others send it, so the fixture's helper
 * fetches the sent ones from MIDI_Module::SysexSend and both kinds fit one table. The remaining
 * tests cover what the table cannot show: the mark a delete leaves, the device byte, the length of
 * write chunks and the cleaning of names.
 */
#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ProtocolFixture.h"
#include "midi/MIDI_Module.h"
#include "protocol/IOClass.h"
#include "model/Model_Module.h"
#include "protocol/ObjectMessages.h"
#include "protocol/ObjectModule.h"

namespace {

// Not named after the namespace it tests: one name for both is ambiguous to some compilers.
class ObjectMessagesTest : public ProtocolFixture
{
protected:
    IOClass &io() { return *ObjectModule::I_O_I; }
    // What a sending builder put on the wire.
    QByteArray sent(const std::function<void()> &send)
    {
        // Cleared first, so that a builder that sends nothing yields an empty array and not the
        // message of the case before.
        MIDI_Module::SysexSend.clear();
        send();
        return MIDI_Module::SysexSend;
    }
};

QByteArray name20() { return QByteArrayLiteral("ABCDEFGHIJKLMNOPQRST"); }

}  // namespace

// Every request of the object protocol and the edit-protocol frame, against the worked examples.
TEST_F(ObjectMessagesTest, EveryMessageIsByteExact)
{
    struct Case { const char *what; std::function<QByteArray()> build; const char *expected; };
    // Object messages carry numbers low septet first: kind 138 is 0A 01 and ID 1024 is 00 08. The
    // edit frame puts the high septet of its ID first, so 7000 is 36 58 there but 58 36 in a
    // delete. A write chunk ends with a checksum of its packed septets: 61h + 44h + 0Dh + 03h =
    // B5h, sent as 35 01.
    const Case cases[] = {
        {"open program 1024", [&] { return sent([&] { io().Receive_ON = true; io().Range_Hi = 5000;
                                                       io().Open_Object(138, 1024); }); },
         "F0 07 0F 00 5A 20 00 0A 01 00 08 F7"},
        {"read program 1024 at 2048 size 2048", [&] { return sent([&] { io().Ob_Type = 138; io().Ob_ID = 1024;
                                                                      // The read takes only offset and size as arguments;
                                                                      // kind and ID come from Ob_Type and Ob_ID, which
                                                                      // therefore have to be set first.
                                                                      io().Get_Opened_Obj(2048, 2048); }); },
         "F0 07 0F 00 5A 00 00 0A 01 00 08 00 10 00 00 10 00 F7"},
        {"open request of program 1024, built", [] { return ObjectMessages::OpenRequest(138, 1024); },
         "F0 07 0F 00 5A 20 00 0A 01 00 08 F7"},
        {"read request of program 1024 at 2048 size 2048, built",
         [] { return ObjectMessages::ReadRequest(138, 1024, 2048, 2048); },
         "F0 07 0F 00 5A 00 00 0A 01 00 08 00 10 00 00 10 00 F7"},
        {"write chunk abc at 0 for algorithm 5", [&] { return io().Format_Object("abc", 0, 149, 5); },
         "F0 07 0F 00 5A 01 00 15 01 05 00 00 00 00 03 00 00 61 44 0D 03 35 01 F7"},
        {"write chunk, empty", [&] { return io().Format_Object({}, 0, 149, 5); },
         "F0 07 0F 00 5A 01 00 15 01 05 00 00 00 00 00 00 00 00 00 F7"},
        {"prepare algorithm 5, any name", [&] { return io().PPREPARE_OBJECT(149, 5, 3, "Whatever"); },
         "F0 07 0F 00 5A 06 00 15 01 05 00 03 00 00 41 6C 67 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F7"},
        {"prepare FX chain 7, 4-byte name, 3-septet size", [&] { return io().PPREPARE_OBJECT(156, 7, 70000, "Vox1"); },
         "F0 07 0F 00 5A 06 00 1C 01 07 00 70 22 04 56 6F 78 31 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F7"},
        {"prepare, 20-byte name cut to 16", [&] { return io().PPREPARE_OBJECT(138, 1, 0, name20()); },
         "F0 07 0F 00 5A 06 00 0A 01 01 00 00 00 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 00 00 F7"},
        {"prepare, empty name", [&] { return io().PPREPARE_OBJECT(138, 1, 0, {}); },
         "F0 07 0F 00 5A 06 00 0A 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F7"},
        {"save FX chain 1", [&] { return io().SAVE_OBJECT(156, 1); }, "F0 07 0F 00 5A 21 00 1C 01 01 00 F7"},
        {"save program 1024", [&] { return io().SAVE_OBJECT(138, 1024); }, "F0 07 0F 00 5A 21 00 0A 01 00 08 F7"},
        {"delete FX chain 1", [&] { return io().DELETE_OBJECT(156, 1); }, "F0 07 0F 00 5A 07 00 1C 01 01 00 F7"},
        {"delete setup 2047", [&] { return io().DELETE_OBJECT(155, 2047); }, "F0 07 0F 00 5A 07 00 1B 01 7F 0F F7"},
        {"delete FX chain 7000", [&] { return io().DELETE_OBJECT(156, 7000); }, "F0 07 0F 00 5A 07 00 1C 01 58 36 F7"},
        {"save as algorithm 1100, ten-byte name", [&] { return io().SAVE_OBJECT_AS(149, 1100, "0123456789"); },
         "F0 07 0F 00 5A 22 00 15 01 4C 08 30 31 32 33 34 35 36 37 38 39 00 00 00 00 00 00 00 00 F7"},
        {"save as, 20-byte name", [&] { return io().SAVE_OBJECT_AS(138, 1, name20()); },
         "F0 07 0F 00 5A 22 00 0A 01 01 00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 00 00 F7"},
        {"save as, empty name", [&] { return io().SAVE_OBJECT_AS(138, 1, {}); },
         "F0 07 0F 00 5A 22 00 0A 01 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F7"},
        {"edit frame FX box of stored chain 1029", [&] { return Model_Module::Dump_Print(1029, 13, 32, 16, 0, bytes("01 02 F7"), 3); },
         "F0 07 0F 00 0D 08 05 20 10 00 03 01 02 F7"},
        {"edit frame, empty data has no F7", [&] { return Model_Module::Dump_Print(0, 13, 32, 0, 0, {}, 1); },
         "F0 07 0F 00 0D 00 00 20 00 00 01"},
        {"edit frame ID 127", [&] { return Model_Module::Dump_Print(127, 2, 0, 0, 0, {}, 0); }, "F0 07 0F 00 02 00 7F 00 00 00 00"},
        {"edit frame ID 128", [&] { return Model_Module::Dump_Print(128, 2, 0, 0, 0, {}, 0); }, "F0 07 0F 00 02 01 00 00 00 00 00"},
        {"edit frame ID 2047", [&] { return Model_Module::Dump_Print(2047, 2, 0, 0, 0, {}, 0); }, "F0 07 0F 00 02 0F 7F 00 00 00 00"},
        {"edit frame ID 7000", [&] { return Model_Module::Dump_Print(7000, 13, 32, 0, 0, {}, 1); }, "F0 07 0F 00 0D 36 58 20 00 00 01"},
        {"edit frame sent at once", [&] { return sent([] { Model_Module::Dump_Send(1029, 13, 32, 16, 0, bytes("01 02 F7"), 3); }); },
         "F0 07 0F 00 0D 08 05 20 10 00 03 01 02 F7"},
    };
    // The builders run here, in table order and on the same IOClass, so state set by one case is
    // still there for the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hex(c.build()), c.expected);
    }
}

TEST_F(ObjectMessagesTest, DeleteMarksTheTransferAsADelete)
{
    // The returned message is ignored on purpose: building it also changes the state of the
    // transfer, so DELETE_OBJECT is no pure formatter like ObjectMessages::OpenRequest.
    io().DELETE_OBJECT(155, 2047);
    EXPECT_EQ(io().Action_Type, IOClass::kActionDelete);
}

TEST_F(ObjectMessagesTest, DeveloperOpenRequestSendsAndShowsItsBytes)
{
    // The inner check runs while the request is being sent, so one call proves both the text and
    // the wire bytes. The text has two spaces after each byte, the last one included.
    const QByteArray wire = sent([&] { EXPECT_EQ(io().Open_Object_Test(138, 1),
                                                 "F0  07  0F  00  5A  20  00  0A  01  01  00  F7  "); });
    EXPECT_EQ(hex(wire), "F0 07 0F 00 5A 20 00 0A 01 01 00 F7");
}

TEST_F(ObjectMessagesTest, DeviceByteFollowsTheModel)
{
    // The device ID is the fourth byte of the frame, 00 in the table above.
    Model_Module::Device_ID = 3;
    EXPECT_EQ(hex(io().SAVE_OBJECT(138, 1024)), "F0 07 0F 03 5A 21 00 0A 01 00 08 F7");
}

TEST_F(ObjectMessagesTest, WriteChunksPackToTheSpecifiedLength)
{
    struct Case { int raw; int total; };
    // The total is 20 bytes of frame plus the packed data: 11 up to the ID, 3 each for offset and
    // size, 2 for the checksum and the F7. 1024 raw bytes pack into 1171 septets, which makes
    // 1191.
    const Case cases[] = {{0, 20}, {7, 28}, {8, 30}, {1024, 1191}, {2048, 2361}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw);
        // Bytes of FFh make nearly every septet 7F, so the checksum sum outgrows two septets: 1170
        // * 127 is 148590, and 14 bits end at 16383. The loop below checks that its bytes still
        // stay under 80h.
        const QByteArray m = io().Format_Object(QByteArray(c.raw, char(0xFF)), 0, 138, 1);
        EXPECT_EQ(m.size(), c.total);
        for (int i = 1; i < m.size() - 1; ++i)
            ASSERT_LT(uchar(m[i]), 0x80) << "byte " << i;
    }
}

TEST_F(ObjectMessagesTest, NamesWithHighBytesStayInsideTheMessage)
{
    const QByteArray m = io().PPREPARE_OBJECT(138, 1, 0, QByteArray("Caf\xE9", 4));
    // The name starts at byte 14, after the 11 bytes up to the ID and the three size septets. E9h
    // has its top bit set and would read as a status byte inside a System Exclusive message, so a
    // space takes its place and the name keeps its length.
    EXPECT_EQ(hex(m.mid(14, 5)), "43 61 66 20 00");
}
