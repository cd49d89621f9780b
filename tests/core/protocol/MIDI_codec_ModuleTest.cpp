#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "HexBytes.h"
#include "protocol/MIDI_codec_Module.h"

using namespace MIDI_codec_Module;

TEST(MIDI_codec_Module, PackSizesFollowTheSeptetRule)
{
    struct Case { int in; int packed; };
    const Case cases[] = {{0, 0}, {1, 2}, {6, 7}, {7, 8}, {24, 28}, {92, 106}, {133, 152}, {318, 364}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        const QByteArray packed = Data_Pack(QByteArray(c.in, char(0xA5)));
        EXPECT_EQ(packed.size(), c.packed + 1);
        EXPECT_EQ(uchar(packed.back()), 0xF7);
        EXPECT_EQ(Data_Unpack(packed).size(), c.in);
    }
}

TEST(MIDI_codec_Module, PacksLsbFirst)
{
    EXPECT_EQ(hex(Data_Pack(bytes("80"))), "00 01 F7");
    EXPECT_EQ(hex(Data_Pack(bytes("FF FF FF FF FF FF FF"))), "7F 7F 7F 7F 7F 7F 7F 7F F7");
    EXPECT_EQ(hex(Data_Pack_NoF7(bytes("01 02"))), "01 04 00");
}

TEST(MIDI_codec_Module, RoundTripsEveryLength)
{
    QRandomGenerator rng(15);
    for (int n = 0; n <= 4096; n += (n < 64 ? 1 : 61)) {
        QByteArray data(n, 0);
        for (auto &b : data)
            b = char(rng.bounded(256));
        ASSERT_EQ(Data_Unpack(Data_Pack(data)), data) << n;
        ASSERT_EQ(Data_Unpack(Data_Pack_NoF7(data)), data) << n;
    }
}
