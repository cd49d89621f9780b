/*
 * Pins down the 100-byte block that holds one mixer channel and the library record that holds
 * sixteen of them. The path out runs from a Channel through ChannelGet to PackMixer; the path back
 * runs from FindRecord, which cuts the blocks out of a text, to Decode, which turns one block into
 * a Channel. The tests compare exact bytes on the way out and feed damaged or foreign text on the
 * way back.
 */
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "mixer/MixerChannelBlock.h"

using namespace MixerChannelBlock;

namespace {

Channel sample()
{
    Channel c;
    c.program = 300;
    c.organ = true;
    c.sendType1 = 1;
    c.values = { 1, 5120, 1, 2560, 120, 0, 1, 7, -10, 1, 0, -64, -96 };
    return c;
}

struct Bad
{
    const char *why;
    QByteArray text;
    int record;
};

}  // namespace

TEST(MixerChannelBlock, WritesTheFieldsAsTheLibraryHoldsThem)
{
    const QByteArray b = ChannelGet(2, sample());
    ASSERT_EQ(b.size(), 100);
    EXPECT_EQ(hex(b.left(11)), "3C 43 68 6E 5F 02 01 2C 01 01 00");
    // Thirteen values fill sixteen bytes because values 1, 3 and 7 take two each, high byte first:
    // 5120 is 14 00, 2560 is 0A 00 and 7 is 00 07. Negative values are two's complement, so -10 is
    // F6 and -64 is C0.
    EXPECT_EQ(hex(b.mid(11, 16)), "01 14 00 01 0A 00 78 00 01 00 07 F6 01 00 C0 A0");
    EXPECT_EQ(b.mid(27, 67), QByteArray(67, '\0'));
    EXPECT_EQ(hex(b.right(6)), "3C 43 68 6E 5F 02");
    const std::optional<Channel> back = Decode(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->program, 300);
    EXPECT_TRUE(back->organ);
    EXPECT_EQ(back->values, sample().values);
    Channel pan;
    pan.values[11] = 64;
    EXPECT_EQ(uchar(ChannelGet(0, pan)[25]), 0x40);
}

TEST(MixerChannelBlock, ReadsEachFieldByItsOwnForm)
{
    // The first six bytes stay zero, so Decode has to accept a block without its opening bytes.
    // Byte 8 is set to 2 to show that the organ flag need not be exactly 1.
    QByteArray b(27, '\0');
    b[8] = 2;
    b[17] = char(0xF6);
    b[22] = char(0x64);
    b[25] = char(0xFF);
    const std::optional<Channel> c = Decode(b);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->organ);
    EXPECT_EQ(c->values[4], -10);
    EXPECT_EQ(c->values[8], 100);
    EXPECT_EQ(c->values[11], -1);
    // The last value sits in byte 26, so 26 bytes are one too few.
    EXPECT_FALSE(Decode(b.left(26)));
}

TEST(MixerChannelBlock, PacksAndFindsTheLibraryRecord)
{
    std::array<Channel, 16> channels {};
    channels[2] = sample();
    const QByteArray text = PackMixer(0, channels);
    ASSERT_EQ(text.size(), 1630);
    EXPECT_EQ(text.left(15), QByteArray("<VyxMixerCh0000"));
    EXPECT_EQ(text.right(15), QByteArray(">VyxMixerCh0000"));
    EXPECT_EQ(text.mid(215, 100), ChannelGet(2, sample()));
    EXPECT_EQ(Tag(7, true), QByteArray("<VyxMixerCh0007"));
    EXPECT_EQ(Tag(1234, false), QByteArray(">VyxMixerCh1234"));

    const Found inText = FindRecord(QByteArray("leading bytes") + text, 0);
    ASSERT_EQ(inText.blocks.size(), 16u);
    EXPECT_EQ(inText.blocks[2], ChannelGet(2, sample()));
    EXPECT_TRUE(inText.error.isEmpty());

    // Read from the first opening tag; the closing tag is not read. A record cut short gives the
    // blocks that hold bytes 6-26, and names the channels it lost.
    struct Case
    {
        const char *what;
        QByteArray text;
        int blocks;
        qsizetype firstAt;  // where block 0 starts in the text
        QString error;
    };
    // With the tag twice, reading starts at 4 + 15 = 19, so block 0 begins with the second tag's
    // own bytes.
    const Case cases[] = {
        { "the opening tag twice", "junk<VyxMixerCh0000" + text, 16, 19, {} },
        { "no closing tag", text.left(1615) + QByteArray("xxxxxxxxxxxxxxx"), 16, 15, {} },
        { "cut after 15 + 5 x 100 + 20 bytes", text.left(15 + 5 * 100 + 20), 5, 15,
            "This mixer library is cut short: channels 6 to 16 were not loaded." },
        { "the last block with 27 bytes", text.left(15 + 15 * 100 + 27), 16, 15, {} },
        { "the last block with 26 bytes", text.left(15 + 15 * 100 + 26), 15, 15,
            "This mixer library is cut short: channel 16 was not loaded." },
        { "the opening tag alone", text.left(15), 0, 15,
            "This mixer library is cut short: channels 1 to 16 were not loaded." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Found f = FindRecord(c.text, 0);
        ASSERT_EQ(int(f.blocks.size()), c.blocks);
        // mid stops at the end of the text, so a last block of 27 bytes must come back at that
        // length, not filled up to 100.
        for (int i = 0; i < c.blocks; ++i)
            EXPECT_EQ(f.blocks[size_t(i)], c.text.mid(c.firstAt + 100 * i, 100)) << i;
        EXPECT_EQ(f.error, c.error);
    }
}

// A text without the opening tag of the record asked for changes nothing and shows no message.
TEST(MixerChannelBlock, TextWithoutTheRecordsOpeningTagIsSilentlyIgnored)
{
    const std::array<Channel, 16> channels {};
    const QByteArray record0 = PackMixer(0, channels);
    const QByteArray record1 = PackMixer(1, channels);
    ASSERT_EQ(record1.left(15), QByteArray("<VyxMixerCh0001"));
    const Bad none[] = {
        { "a record of mixer 0 asked for as 7", record0, 7 },
        { "a record of mixer 0 asked for as 1234", record0, 1234 },
        { "only record number 1", record1, 0 },
        { "a foreign file", QByteArray("MThd\0\0\0\x06 not a mixer library at all"), 0 },
        { "the closing tag alone", QByteArray(">VyxMixerCh0000"), 0 },
        { "empty", QByteArray(), 0 },
    };
    for (const Bad &b : none) {
        const Found f = FindRecord(b.text, b.record);
        // No blocks and no error means not found; a bare opening tag also gives no blocks but does
        // give an error.
        EXPECT_TRUE(f.blocks.empty()) << b.why;
        EXPECT_TRUE(f.error.isEmpty()) << b.why << ": " << f.error.toStdString();
    }
}
