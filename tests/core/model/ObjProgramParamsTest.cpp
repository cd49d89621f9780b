/*
 * Writes and reads program parameters by number on images held in memory, and checks the raw bytes
 * of DATA behind them. The common cases seed a byte, write through PAR_SET_Common, inspect the
 * bytes and read back, because several parameters share a byte and must leave its other bits
 * alone. The organ test adds the sending side, where a virtual instrument collects the message a
 * change produces.
 */
#include <gtest/gtest.h>

#include "SentMessages.h"
#include "midi/VirtualMidiBackend.h"

#include "HexBytes.h"
#include "ObjProgramTestImages.h"
#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"

using namespace ObjProgramTestImages;

TEST(ObjProgramParams, CommonParametersReadAndWriteTheirBytes)
{
    // parameter, value written, then each touched byte and its value afterwards, then the read.
    struct Case { qint64 parameter; qint64 value; int startByte; int start; std::vector<std::pair<int, int>> bytes; qint64 read; };
    // Two-byte values are stored high byte first: 300 is 1 * 256 + 44, so byte 109 holds 1 and
    // byte 110 holds 44. Parameter 103 is inverted, with 0 stored as bit 4 of byte 61. Parameter
    // 52 does not read back as written: 3 is stored, yet the read gives 1.
    const Case cases[] = {
        {84, 300, 109, 0, {{109, 1}, {110, 44}}, 300},
        {8, 65535, 32, 0, {{32, 255}, {33, 255}}, 65535},
        {41, -1, 66, 0, {{66, 255}}, -1},
        {55, -6, 80, 0, {{79, 255}, {80, 250}}, -6},
        {55, 6, 80, 0, {{79, 0}, {80, 6}}, 6},
        {37, -3, 62, 0, {{62, 253}}, -3},
        {103, 1, 61, 0, {{61, 0}}, 1},
        {103, 0, 61, 0, {{61, 16}}, 0},
        {105, 0, 61, 0xE7, {{61, 0xEF}}, 0},
        {177, 1, 108, 0xFF, {{108, 0x07}}, 1},
        {186, 1, 111, 12, {{111, 140}}, 1},
        {86, 5, 111, 0x8C, {{111, 0x85}}, 5},
        {100, 1, 61, 0x10, {{61, 0x14}}, 1},
        {176, 1, 108, 0x01, {{108, 0x03}}, 1},
        {52, 3, 77, 0, {{77, 3}}, 1},
        {765, 4, 60, 0, {{60, 4}}, 4},
        {199, 9, 30, 0, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parameter);
        ObjProgramClass p = make(program(1));
        p.DATA[c.startByte] = char(c.start);
        p.PAR_SET_Common(c.parameter, c.value);
        for (const auto &[byte, value] : c.bytes)
            EXPECT_EQ(uchar(p.DATA[byte]), value) << "byte " << byte;
        EXPECT_EQ(p.PAR_GET_Common(c.parameter), c.read);
    }
    ObjProgramClass p = make(program(1));
    p.DATA[65] = char(255);
    EXPECT_EQ(p.PAR_GET_Common(40), -1);
    // Parameter 186 is the top bit of byte 111 and 86 the seven bits below it, so 86 must still
    // read 12 here, not 140.
    p.DATA[111] = 12;
    p.PAR_SET_Common(186, 1);
    EXPECT_EQ(p.PAR_GET_Common(86), 12);
    EXPECT_EQ(p.PAR_GET_Common(35), 1);
}

TEST(ObjProgramParams, ShortImagesReadZero)
{
    // At 151 bytes parameter 5 reads 0 although the image is filled with 5; the 152nd byte makes
    // it readable.
    ObjProgramClass p = make(QByteArray(151, '\x05'));
    EXPECT_EQ(p.PAR_GET_Common(5), 0);
    p.DATA.append('\x05');
    EXPECT_EQ(p.PAR_GET_Common(5), 5);
    EXPECT_FALSE(make(QByteArray(61, '\xFF')).GlobalsON());
    EXPECT_TRUE(make(QByteArray(62, '\xFF')).GlobalsON());
    ObjProgramClass tiny = make(QByteArray(100, '\0'));
    tiny.PAR_SET_Common(108, 300);   // past the end: nothing written
    EXPECT_EQ(tiny.DATA, QByteArray(100, '\0'));
}

TEST(ObjProgramParams, GlobalsSwitchIsBitTwoOfByte61)
{
    ObjProgramClass p = make(program(1));
    // 0xA3 has bit 2 clear, so switching on gives 0xA3 + 0x04 = 0xA7, and switching off must
    // restore the seven neighbouring bits exactly.
    p.DATA[61] = char(0xA3);
    p.Set_GlobalsON(true);
    EXPECT_TRUE(p.GlobalsON());
    EXPECT_EQ(p.PAR_GET_Common(100), 1);
    EXPECT_EQ(uchar(p.DATA[61]), 0xA7);
    p.Set_GlobalsON(false);
    EXPECT_EQ(uchar(p.DATA[61]), 0xA3);
    ObjProgramClass empty;
    empty.Set_GlobalsON(true);
    EXPECT_FALSE(empty.OK());
}

TEST(ObjProgramParams, OrganParametersStoreAndSend)
{
    struct Case { qint64 parameter; qint64 value; int stored; };
    // The read returns the stored byte unsigned, so -3 comes back as 253. Parameters 5, 8 and 9
    // store 255 or 0 in place of the value given.
    const Case cases[] = {{5, 0, 255}, {5, 7, 0}, {8, 1, 255}, {9, 2, 0}, {28, -3, 253}, {85, 12, 12}};
    for (const Case &c : cases) {
        ObjProgramClass p = make(program(1));
        p.PAR_SET_Qrn(c.parameter, c.value, false);
        EXPECT_EQ(p.PAR_GET_Qrn(c.parameter), c.stored) << c.parameter;
    }
    VirtualMidiPeer &device = VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
    ParameterReader sent;
    ObjProgramClass p = make(program(1));
    const QByteArray before = p.DATA;
    p.PAR_SET_Qrn(3, 10, true);   // not stored, but sent: SEG 0, PAG 2
    EXPECT_EQ(p.DATA, before);
    const QStringList messages = sent.take(device);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral(" 0 2 10"))) << messages[0].toStdString();
    p.PAR_SET_Qrn(26, 10, true);  // no address: nothing sent
    EXPECT_TRUE(sent.take(device).isEmpty());
}
