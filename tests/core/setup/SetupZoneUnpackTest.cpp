#include <gtest/gtest.h>

#include "HexBytes.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupZoneLayout.h"
#include "setup/SetupZoneUnpack.h"

using namespace New_SetupModule;

namespace {

class SetupZoneUnpackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        STP_PAR = {};
        Stp_Key_Trig = {};
    }
    void TearDown() override { SetUp(); }

    // A zone block with the given pad modes and key-trigger entries, every other byte 0.
    static QByteArray zoneBlock(std::array<int, 8> modes = {}, const QByteArray &triggers = {})
    {
        QByteArray b(1050, '\0');
        for (int mode : modes) {
            QByteArray pad(PadRecordLength(mode), '\0');
            pad[5] = char(mode);
            b += pad;
        }
        b += QByteArray(4 + 34 + 40 + 8, '\0');
        b[b.size() - 1] = char(triggers.size() / 4);
        return b + triggers;
    }
    static qint64 at(int zone, int p) { return STP_PAR[size_t(zone)][size_t(p)]; }
};

TEST_F(SetupZoneUnpackTest, PadWalkPlacesTheRegionsBehindThePads)
{
    EXPECT_EQ(zoneBlock().size(), 1216);  // eight mode-0 pads: P = 80, program region at 1208
    QByteArray mixed = zoneBlock({ 0, 1, 2, 3, 4, 0, 1, 2 });
    EXPECT_EQ(mixed.size(), 1266);  // P = 130, program region at 1258
    mixed[1258] = 0x01;
    mixed[1259] = 0x02;
    mixed[1050 + 130 + 4 + 2] = 36;  // arpeggiator low key
    mixed[1050 + 130 + 38 + 24 + 3] = char(0x10);  // riff start 16
    ASSERT_TRUE(APL_Setup_Zone(3, mixed));
    EXPECT_EQ(at(3, 93), 258);
    EXPECT_EQ(at(3, 1032), 36);
    EXPECT_EQ(at(3, 281), 16);
    // The pads' modes are what the block says of the pads.
    EXPECT_EQ(at(3, 4000), 0);
    EXPECT_EQ(at(3, 4020), 1);
    EXPECT_EQ(at(3, 4080), 4);
}

TEST_F(SetupZoneUnpackTest, FieldEncodings)
{
    struct Case
    {
        int offset;  // in the block of eight mode-0 pads
        const char *bytes;
        int parameter;
        qint64 value;
    };
    const int arp = 1134, riff = 1168, program = 1208;
    const Case cases[] = {
        { 4, "90", 40, 0 },  // input channel: negative stored as 0
        { 5, "90", 4, -112 },
        { 11, "01 02", 11, 258 },
        { 39, "FF FE", 400, -2 },
        { 39 + 20, "80", 401, -128 },
        { 39 + 10, "80 00", 402, -32768 },
        { 39 + 21 + 14, "81 7F", 417, -127 },
        { 39 + 21 + 15, "7F", 418, 127 },
        { 564 + 27 * 2, "00 40", 720, 64 },
        { 564 + 27 * 2 + 26, "FF", 727, -1 },
        { arp + 21, "FF", 1051, 255 },
        { arp + 19, "FF", 1049, -1 },
        { riff + 4, "00 14 00", 260, 5120 },
        { riff + 33, "C8", 288, 200 },
        { riff + 10, "C8", 265, -56 },
        { riff + 34, "FF FF", 290, -1 },
        { riff + 36, "C1 80", 291, -16000 },
        { riff + 24, "00 05 DC 00", 281, 384000 },
        { program, "01 02 83", 93, 258 },
        { program + 2, "83", 95, -125 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parameter);
        QByteArray b = zoneBlock();
        const QByteArray v = bytes(c.bytes);
        b.replace(c.offset, v.size(), v);
        ASSERT_TRUE(APL_Setup_Zone(1, b));
        EXPECT_EQ(at(1, c.parameter), c.value);
    }
}

TEST_F(SetupZoneUnpackTest, TempoWordAndBpm)
{
    struct Case
    {
        const char *word;
        qint64 tempo, bpm;
    };
    const Case cases[] = {
        { "FF FF FF FE", -2, 120 },
        { "00 00 00 01", 1, 120 },
        { "00 00 2E E0", 12000, 120 },
        { "00 00 4E 20", 20000, 200 },
        { "00 00 07 D0", 2000, 20 },
        { "00 00 00 13", 19, 120 },
        { "00 00 00 14", 20, 0 },
        { "00 01 00 64", 100, 1 },  // byte 20 is not part of the word
        { "FF 00 00 10", -240, 120 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        QByteArray b = zoneBlock();
        b.replace(1168 + 19, 4, bytes(c.word));
        ASSERT_TRUE(APL_Setup_Zone(0, b));
        EXPECT_EQ(at(0, 276), c.tempo);
        EXPECT_EQ(at(0, 292), c.bpm);
    }
}

TEST_F(SetupZoneUnpackTest, RiffPositionsGiveBarBeatTick)
{
    QByteArray b = zoneBlock();
    b.replace(1168 + 24, 8, bytes("00 00 29 A4 00 00 4E C7"));  // 10660 and 20167
    ASSERT_TRUE(APL_Setup_Zone(2, b));
    const qint64 expected[] = { 3, 4, 100, 6, 2, 7 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(at(2, 250 + i), expected[i]) << 250 + i;
    ASSERT_TRUE(APL_Setup_Zone(2, zoneBlock()));
    EXPECT_EQ(at(2, 250), 1);
    EXPECT_EQ(at(2, 251), 1);
    EXPECT_EQ(at(2, 252), 0);
}

TEST_F(SetupZoneUnpackTest, KeyTriggersArePerZone)
{
    ASSERT_TRUE(APL_Setup_Zone(2, zoneBlock({}, bytes("3C 01 02 90 3D FF FE 05"))));
    EXPECT_TRUE(Stp_Key_Trig[2][60]);
    EXPECT_TRUE(Stp_Key_Trig[2][61]);
    EXPECT_FALSE(Stp_Key_Trig[2][62]);
    EXPECT_EQ(at(2, 39), 2);
    EXPECT_EQ(at(2, 5060), 258);
    EXPECT_EQ(at(2, 5260), 144);
    EXPECT_EQ(at(2, 5061), -2);
    EXPECT_EQ(at(2, 5261), 5);
    EXPECT_EQ(at(2, 5062), -1);
    EXPECT_EQ(at(2, 5262), 0);

    ASSERT_TRUE(APL_Setup_Zone(5, zoneBlock()));
    EXPECT_FALSE(Stp_Key_Trig[5][60]);
    EXPECT_TRUE(Stp_Key_Trig[2][60]);  // zone 2 keeps its own
    EXPECT_EQ(at(2, 5060), 258);
    EXPECT_EQ(at(5, 5127), -1);
    EXPECT_EQ(at(5, 5327), 0);
}

// The parameters a block does not carry keep what they held: the drum-pad fields, switch group
// 880-887 and the halves 282 and 286 of the riff positions; so do the setup-wide values of row 0.
TEST_F(SetupZoneUnpackTest, CellsNoBlockCarriesKeepTheirValues)
{
    for (int zone : { 0, 4 })
        for (int p : { 880, 887, 282, 286, 4003, 4159 })
            STP_PAR[size_t(zone)][size_t(p)] = 9;
    STP_PAR[0][1022] = 3;
    STP_PAR[0][2284] = 1;
    STP_PAR[0][3162] = 40;
    ASSERT_TRUE(APL_Setup_Zone(4, zoneBlock()));
    ASSERT_TRUE(APL_Setup_Zone(0, zoneBlock()));
    for (int zone : { 0, 4 })
        for (int p : { 880, 887, 282, 286, 4003, 4159 })
            EXPECT_EQ(at(zone, p), 9) << zone << " " << p;
    EXPECT_EQ(at(0, 1022), 3);
    EXPECT_EQ(at(0, 2284), 1);
    EXPECT_EQ(at(0, 3162), 40);
}

TEST_F(SetupZoneUnpackTest, BadBlocksAreNotReadFromShiftedPlacesOrPastTheirEnd)
{
    STP_PAR[1][3] = 4;
    // Pad mode 7 would leave every region behind the pads in the wrong place: nothing is stored.
    QByteArray badPad = zoneBlock();
    badPad[1050 + 5] = 7;
    badPad[3] = 9;
    EXPECT_FALSE(APL_Setup_Zone(1, badPad));
    EXPECT_EQ(at(1, 3), 4);

    // Short blocks at every region boundary: nothing read, nothing stored.
    for (const int length : { 0, 10, 38, 600, 1049, 1060, 1130, 1180, 1207, 1212, 1215 }) {
        SCOPED_TRACE(length);
        QByteArray b = zoneBlock().left(length);
        if (length > 3)
            b[3] = 9;
        EXPECT_FALSE(APL_Setup_Zone(1, b));
        EXPECT_EQ(at(1, 3), 4);
    }
    // A key above 127, or a count beyond the entries, ends the key triggers after the good ones.
    EXPECT_FALSE(APL_Setup_Zone(1, zoneBlock({}, bytes("3C 00 05 01 80 00 05 01"))));
    EXPECT_EQ(at(1, 5060), 5);
    QByteArray missing = zoneBlock({}, bytes("3C 00 05 01"));
    missing[missing.size() - 5] = 2;
    EXPECT_FALSE(APL_Setup_Zone(1, missing));
    EXPECT_EQ(at(1, 5060), 5);
    EXPECT_TRUE(Stp_Key_Trig[1][60]);
    EXPECT_FALSE(APL_Setup_Zone(16, zoneBlock()));
    EXPECT_FALSE(APL_Setup_Zone(-1, zoneBlock()));
}

// A received base block fills 1015, 1003-1005, 1007-1009, 1011-1013, 1016, 1020, 1022 and 1024
// of row 0 and nothing else; 1022 takes byte 23 and 1024 byte 25.
TEST_F(SetupZoneUnpackTest, BaseBlockFillsTheSetupWideValues)
{
    QByteArray base(27, '\0');
    for (int i = 0; i < 27; ++i)
        base[i] = char(100 + i);
    STP_PAR[0][1021] = 1;
    STP_PAR[0][1025] = 130;
    EXPECT_TRUE(APL_SetupBase(base));
    struct Case
    {
        int p;
        qint64 value;
    };
    // clang-format off
    const Case cases[] = {
        { 1003, 103 }, { 1004, 104 }, { 1005, 105 }, { 1007, 107 }, { 1008, 108 }, { 1009, 109 },
        { 1011, 111 }, { 1012, 112 }, { 1013, 113 }, { 1015, 115 }, { 1016, 116 }, { 1020, 120 },
        { 1022, 123 }, { 1024, 125 },
        // untouched
        { 1021, 1 }, { 1025, 130 }, { 1000, 0 }, { 1001, 0 }, { 1002, 0 }, { 1006, 0 }, { 1010, 0 },
        { 1014, 0 }, { 1017, 0 }, { 1018, 0 }, { 1019, 0 }, { 1023, 0 }, { 1026, 0 }, { 1027, 0 },
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(at(0, c.p), c.value) << c.p;
    // A block that ends before byte 25 is not read at all.
    STP_PAR = {};
    EXPECT_FALSE(APL_SetupBase(base.left(25)));
    EXPECT_EQ(at(0, 1003), 0);
    EXPECT_TRUE(APL_SetupBase(base.left(26)));
    EXPECT_EQ(at(0, 1024), 125);
}

}  // namespace
