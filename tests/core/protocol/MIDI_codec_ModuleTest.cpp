/*
 * Checks the conversion between eight-bit bytes and the seven-bit values a System Exclusive
 * message can carry, against fixed hex texts and seeded random data. Data_Pack and Data_Unpack
 * work on byte arrays and undo each other; Data_EnCode and Data_DeCode work on lists of numbers
 * and have their own rules at the ends. Both pairs fill the septets from the lowest bit up.
 */
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "model/MIDI_codec_Module.h"

using namespace MIDI_codec_Module;

namespace {

QList<qint64> items(const char *hexText)
{
    QList<qint64> out;
    for (char c : bytes(hexText))
        out.append(uchar(c));
    return out;
}

QByteArray randomBytes(QRandomGenerator &rng, int n)
{
    QByteArray data(n, 0);
    for (auto &b : data)
        b = char(rng.bounded(256));
    return data;
}

}  // namespace

TEST(MIDI_codec_Module, PacksLikeTheInstrument)
{
    struct Case { const char *in; const char *packed; };
    // Bits that do not fit move into the next septet: 02 becomes 04 and 03 becomes 0Ch, shifted by
    // one and two places. Seven bytes fill eight septets exactly, so an eighth opens two more.
    const Case cases[] = {
        {"01 02 03 80 FF", "01 04 0C 00 78 1F"},
        {"41 42 43 44 45 46 47", "41 04 0D 22 54 48 51 23"},
        {"FF FF FF FF FF FF FF 80", "7F 7F 7F 7F 7F 7F 7F 7F 00 01"},
        {"12 34 56 78 9A BC DE F0", "12 68 58 42 27 13 2F 6F 70 01"},
        {"80", "00 01"},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(hex(Data_Pack_NoF7(bytes(c.in))), c.packed);
        const std::string withF7 = *c.packed ? std::string(c.packed) + " F7" : "F7";
        EXPECT_EQ(hex(Data_Pack(bytes(c.in))), withF7);
    }
}

TEST(MIDI_codec_Module, UnpacksLikeTheInstrument)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"01 04 0C 00 78 1F F7", "01 02 03 80 FF"},
        {"01 04 0C 00 78 1F", "01 02 03 80 FF"},
        {"7F 7F 7F 7F 7F 7F 7F 7F 00 01 F7", "FF FF FF FF FF FF FF 80"},
        {"7F 7F 7F 7F 7F 7F 7F 7F 7F", "FF FF FF FF FF FF FF"},   // ninth septet ignored
        {"05", ""},
        {"F7", ""},
        {"", ""},
        {"01 02 03 F7 F7", "01 C1 E0"},  // only one trailing F7 is removed
        {"F7 7F", "77"},                 // a sum above FFh keeps its low eight bits
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(hex(Data_Unpack(bytes(c.in))), c.out);
    }
}

TEST(MIDI_codec_Module, PackedSizesFollowTheSeptetRule)
{
    struct Case { int in; int packed; };
    // The size is n * 8 / 7 rounded up: 8 bytes are 64 bits, which need 10 septets.
    const Case cases[] = {{0, 0}, {1, 2}, {6, 7}, {7, 8}, {8, 10}, {24, 28}, {92, 106}, {133, 152}, {318, 364}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        const QByteArray packed = Data_Pack_NoF7(QByteArray(c.in, char(0xA5)));
        EXPECT_EQ(packed.size(), c.packed);
        for (char s : packed)
            EXPECT_LT(uchar(s), 0x80);
    }
}

TEST(MIDI_codec_Module, RoundTripsEveryLengthUpTo4096)
{
    QRandomGenerator rng(15);
    for (int n = 0; n <= 4096; ++n) {
        const QByteArray data = randomBytes(rng, n);
        ASSERT_EQ(Data_Unpack(Data_Pack(data)), data) << n;
        // Works without the terminator too, because a packed septet stays below 80h and cannot be
        // taken for a trailing F7.
        ASSERT_EQ(Data_Unpack(Data_Pack_NoF7(data)), data) << n;
    }
}

TEST(MIDI_codec_Module, EnCodesOnlyFullGroupsBeforeTheLastEightItems)
{
    const char *sixteen = "01 02 03 80 FF 00 00 09 08 07 06 05 04 03 00 00";
    struct Case { QList<qint64> in; qint64 count; const char *out; };
    // A group of seven items is encoded only while at least nine items remain from its start, so
    // 16 items give two groups, 9 give one and 8 give none. The count then limits the septets, not
    // the items: 10 keeps the first group's eight and two of the second.
    const Case cases[] = {
        {items(sixteen), 10, "01 04 0C 00 78 1F 00 00 09 10 F7"},
        {items(sixteen), 16, "01 04 0C 00 78 1F 00 00 09 10 1C 30 50 00 41 01 F7"},
        {items(sixteen), 100, "01 04 0C 00 78 1F 00 00 09 10 1C 30 50 00 41 01 F7"},
        {items(sixteen), 0, "F7"},
        {items(sixteen).mid(0, 9), 8, "01 04 0C 00 78 1F 00 00 F7"},
        {items(sixteen).mid(0, 8), 8, "F7"},
        {{}, 28, "F7"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(hex(Data_EnCode(c.in, c.count)), c.out);
    }
}

TEST(MIDI_codec_Module, EnCodeOfAnAlgorithmBlockDiffersFromPackOnlyInItsLastSeptet)
{
    QRandomGenerator rng(24);
    const QByteArray data = randomBytes(rng, 30);
    QList<qint64> in;
    for (char c : data)
        in.append(uchar(c));
    const QByteArray encoded = Data_EnCode(in, 28);
    const QByteArray packed = Data_Pack(data.left(24));
    ASSERT_EQ(encoded.size(), 29);
    EXPECT_EQ(encoded.left(27), packed.left(27));
    // 27 septets hold 189 of the 192 bits of 24 bytes. The last septet takes the remaining three
    // from data[23], and its upper four from data[24], which Data_Pack was not given.
    EXPECT_EQ(uchar(encoded[27]), uchar(data[23]) / 32 + (uchar(data[24]) % 16) * 8);
}

TEST(MIDI_codec_Module, DeCodesFromAStartPositionWithoutDroppingF7)
{
    struct Case { const char *text; qint64 start; QList<qint64> head; int size; };
    // The start counts from 1, and the list is 17 longer than the number of characters from there
    // on, zeros filling the rest. An F7 is decoded as data: shifted by two places it gives 220,
    // and its top two bits give 3.
    const Case cases[] = {
        {"01 04 0C 00 78 1F", 1, {1, 2, 3, 128, 255, 0, 0}, 23},
        {"55 66 01 04 0C 00 78 1F F7", 3, {1, 2, 3, 128, 255, 220, 3, 0}, 24},
        {"55 66 01 04 0C 00 78 1F", 3, {1, 2, 3, 128, 255, 0}, 23},
        {"", 1, {0, 0, 0}, 17},
        {"01 02", 9, {0}, 17},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const QList<qint64> out = Data_DeCode(bytes(c.text), c.start);
        ASSERT_EQ(out.size(), c.size);
        EXPECT_EQ(out.mid(0, c.head.size()), c.head);
        for (qsizetype i = c.head.size(); i < out.size(); ++i)
            EXPECT_EQ(out[i], 0) << i;
    }
}
