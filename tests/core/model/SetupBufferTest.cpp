/*
 * Checks the setup edit buffer from block to wire: raw base, FX and zone blocks go in, and the
 * fields, parameter changes, SysEx messages and tagged records that come out are compared with
 * literal bytes. The fixture builds blocks of known size, where a zone's length depends on its
 * pads, and fill() loads a whole setup from them. Tests that count messages empty the captured
 * SysEx first, so that only the action under test is counted. Inserting uses the shared channel of
 * Declaration_Module and removing its shared current zone, so those tests set them beforehand.
 */
#include <QSignalSpy>

#include "HexBytes.h"
#include "ModelFixture.h"
#include "ParameterStream.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "model/MIDI_codec_Module.h"

using MIDI_codec_Module::Data_Pack;

class SetupBuffer : public ModelFixture
{
protected:
    // A zone block whose 8 pads are all of one type, with its program ID in place.
    static QByteArray zone(int padType, int seed, int program = 0x0102)
    {
        // Bytes per pad for types 0 to 4. Eight pads push back everything behind them: type 3
        // gives p = 8 * 39 = 312, so the block has 1448 bytes and the program ID sits at 1440. A
        // type of 5 or more has no length here and p stays 0.
        static constexpr int kPad[] = {10, 12, 19, 39, 9};
        const int p = padType < 5 ? 8 * kPad[padType] : 0;
        QByteArray z = patternBlock(1136 + p, seed);
        // The next pad is found by the length of this one: for type 1 the type bytes are at 1055,
        // 1067, 1079 and so on. All eight must be set, or a length computed pad by pad would read
        // pattern bytes as types.
        for (int pad = 0, at = 1055; pad < 8 && padType < 5; ++pad, at += kPad[padType])
            z[at] = char(padType);
        if (padType >= 5)
            z[1055] = char(padType);
        // High byte first: 0x0305 is stored as 03 05, the order in which ZoneSumValues() returns
        // its first two values.
        z[1128 + p] = char(program >> 8);
        z[1129 + p] = char(program & 0xFF);
        return z;
    }
    static QByteArray base(int zones, int category = 3)
    {
        // Byte 2 is the category and byte 26, the last one, the number of zones. The rest is
        // filler that has to survive packing.
        QByteArray b = patternBlock(27, 1);
        b[2] = char(category);
        b[26] = char(zones);
        return b;
    }
    // A setup of n zones in the buffer.
    void fill(int n)
    {
        // The base sets the zone count. Each zone gets its own seed, so that a zone landing in the
        // wrong slot can be told from its neighbours.
        setup().Set_Base(NameField("Stage", 20), base(n));
        setup().Copy_FX(patternBlock(319, 2));
        for (int i = 0; i < n; ++i)
            setup().Set_Zone(i, zone(0, 10 + i));
    }
};

TEST_F(SetupBuffer, BaseNameAndPacking)
{
    VyxSetupClass &s = setup();
    // The explicit length keeps the NULs in the array; without it the literal would end at the
    // first one.
    s.Set_Base(QByteArray("Abc\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20), base(3, 7));
    EXPECT_EQ(s.pName, QByteArray("Abc"));
    EXPECT_EQ(s.NoOfZones, 3);
    EXPECT_EQ(s.CatM, 7);
    s.Set_Base(QByteArray("\0Abc", 4), base(1));
    EXPECT_EQ(s.pName, QByteArray());

    s.Rename("Short");
    EXPECT_EQ(s.PackBase().left(20), QByteArray("Short\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20));
    s.Rename("ABCDEFGHIJKLMNOPQRSTUVWXY");
    s.NoOfZones = 4;
    s.CatM = 9;
    // NoOfZones and CatM were assigned directly, so after packing they must have reached bytes 26
    // and 2 of DAT_B. The 25-letter name is cut to its 20-byte field.
    const QByteArray packed = s.PackBase();
    EXPECT_EQ(packed.left(20), QByteArray("ABCDEFGHIJKLMNOPQRST"));
    // The name goes in front unpacked. The 27 base bytes are 216 bits, which need 31 septets, and
    // one closing byte follows.
    EXPECT_EQ(packed.size(), 20 + 31 + 1);
    EXPECT_EQ(uchar(s.DAT_B[26]), 4);
    EXPECT_EQ(uchar(s.DAT_B[2]), 9);

    VyxSetupClass other;
    other.Unpack_Base(packed);
    EXPECT_EQ(other.DAT_B, s.DAT_B);
    EXPECT_EQ(other.NoOfZones, 4);
}

TEST_F(SetupBuffer, ZoneCountsFromOutsideAreBounded)
{
    VyxSetupClass &s = setup();
    // A count of 200 is cut to kMaxZones, and a block too short to hold the count and category
    // bytes gives 0 for both. A zone index out of range is not clamped but throws.
    s.Set_Base("Big", base(200));
    EXPECT_EQ(s.NoOfZones, VyxSetupClass::kMaxZones);
    s.Set_Base("Short", bytes("00 01"));
    EXPECT_EQ(s.NoOfZones, 0);
    EXPECT_EQ(s.CatM, 0);
    EXPECT_THROW(s.Unpack_Zone(17, Data_Pack(zone(0, 1))), std::out_of_range);
}

TEST_F(SetupBuffer, PadWalkAndZoneValues)
{
    VyxSetupClass &s = setup();
    struct Case { int padType; qint64 pads; };
    // Type 2 gives 8 * 19 = 152. Type 7 has no known length, so its pads count as 0 and the zone
    // as 1136 bytes.
    const Case cases[] = {{0, 80}, {1, 96}, {2, 152}, {3, 312}, {4, 72}, {7, 0}};
    for (const Case &c : cases) {
        s.Set_Zone(0, zone(c.padType, 1, 0x0305));
        EXPECT_EQ(s.x_Len_Zn_Pad(0), c.pads) << c.padType;
        EXPECT_EQ(s.x_Len_Zone(0), 1136 + c.pads);
        EXPECT_EQ(s.x_Of_Zone_Program(0), 1128 + c.pads);
        const auto v = s.ZoneSumValues(0);
        EXPECT_EQ(v[0], 3);
        EXPECT_EQ(v[1], 5);
        EXPECT_EQ(v[4], uchar(s.DAT_Z[0][3]));
    }
    s.Set_Zone(0, zone(0, 1, 0x0456));
    EXPECT_EQ(s.ZoneProgram(0), 0x0456);
    EXPECT_EQ(SetupBuffer::zone(0, 1).size(), 1216);
    EXPECT_EQ(Data_Pack(zone(0, 1)).size(), 1390 + 1);
    EXPECT_EQ(VyxSetupClass::ZoneName(0), QStringLiteral("Zone 1"));
}

TEST_F(SetupBuffer, BaseParameterAddresses)
{
    struct Case { int key; qint64 value; const char *sent; };
    // The sent text is the address followed by the value. Keys 444 and 445 go to domain 5, the
    // other known keys to domain 4.
    const Case cases[] = {
        { 17, 64, "0 4 0 0 0 4 64" }, { 444, 120, "0 5 0 5 0 24 120" }, { 445, 1, "0 5 0 5 0 25 1" },
        { 3, 1, "0 4 0 1 0 0 1" }, { 9, 2, "0 4 0 1 1 2 2" }, { 13, 3, "0 4 0 1 2 2 3" },
        { 15, 4, "0 4 0 0 0 2 4" }, { 22, 5, "0 4 0 0 0 9 5" }, { 24, 6, "0 4 0 0 0 10 6" },
        { 99, -7, nullptr },  // an unknown key would land on base parameter 0 0 0: nothing is sent
    };
    for (const Case &c : cases) {
        setup().UpdBase(c.key, c.value);
        EXPECT_EQ(takeParameters(), c.sent ? QStringList { QString::fromLatin1(c.sent) } : QStringList {})
            << c.key;
    }
    EXPECT_TRUE(Diagnostics::lines().contains(
        QStringLiteral("setup base key 99 has no parameter message: not sent")));
}

// The tempo and its hundredths are messages of zone 0 of the zone domain: channel 1, DOM 5, LAY 0,
// SEG 5, INS 0, PAG 24 (tempo) or 25 (hundredths), the value + 8192; a base key is none of them.
TEST(SetupTempoMessages, AreBuiltAsValues)
{
    struct Case { const char *what; int key; qint64 value; const char *bytes; };
    // The offset value is split into two septets, after B0 76 and B0 77: 300 + 8192 = 8492 = 66 *
    // 128 + 44, hence 42 2C.
    const Case cases[] = {
        {"tempo 120", 444, 120, "B0 6E 05 B0 6F 00 B0 70 05 B0 71 00 B0 72 18 B0 76 40 B0 77 78"},
        {"external clock", 444, 0, "B0 6E 05 B0 6F 00 B0 70 05 B0 71 00 B0 72 18 B0 76 40 B0 77 00"},
        {"tempo 300", 444, 300, "B0 6E 05 B0 6F 00 B0 70 05 B0 71 00 B0 72 18 B0 76 42 B0 77 2C"},
        {"hundredths 99", 445, 99, "B0 6E 05 B0 6F 00 B0 70 05 B0 71 00 B0 72 19 B0 76 40 B0 77 63"},
        {"base key 22", 22, 5, "none"},
        {"key 446", 446, 5, "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fullStream(VyxSetupClass::TempoMessage(c.key, c.value)), c.bytes);
    }
}

TEST_F(SetupBuffer, FXParameterStoreAndAddress)
{
    struct Case { int index; qint64 value; int at; const char *stored; const char *sent; };
    // The stored text also gives the field's width: index 40 is a word, with -1 kept as FF FF,
    // while index 5 is a single byte. Index 200 belongs to the word that starts at 199, so both
    // bytes are written from there.
    const Case cases[] = {
        { 40, -1, 40, "FF FF", "0 6 0 1 3 2 -1" },
        { 100, 5, 100, "00 05", "0 6 0 1 1 4 5" },
        { 162, 300, 162, "01 2C", "0 6 0 0 0 0 300" },
        { 5, 1, 5, "01", "0 6 0 1 3 0 1" },
        { 167, 9, 167, "09", "0 6 0 0 0 2 9" },
        { 65, 7, 65, "00 07", nullptr },  // no parameter message of its own: kept, not sent at 0 0 0
        { 200, -3, 199, "FF FD", nullptr },
        { 283, 2, 283, "02", nullptr },
    };
    setup().Copy_FX(QByteArray(319, '\x33'));
    for (const Case &c : cases) {
        setup().UpdFX(c.index, c.value);
        const QByteArray want = bytes(c.stored);
        EXPECT_EQ(hex(setup().DAT_F.mid(c.at, want.size())), c.stored) << c.index;
        EXPECT_EQ(takeParameters(), c.sent ? QStringList{QString::fromLatin1(c.sent)} : QStringList{}) << c.index;
    }
    // Before an FX block has arrived nothing is written or sent.
    setup().Copy_FX({});
    setup().UpdFX(40, 1);
    EXPECT_TRUE(setup().DAT_F.isEmpty());
    EXPECT_TRUE(takeParameters().isEmpty());
}

TEST_F(SetupBuffer, SpoolOrderToEditBufferAndStoredSetup)
{
    fill(3);
    // A zone without data is left out of the list, but those behind it keep their own index: the
    // third zone still goes out as 02.
    setup().DAT_Z[1].clear();
    auto items = setup().SpoolItems(0);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].description, QStringLiteral("Stage Zone 1"));
    EXPECT_EQ(items[1].description, QStringLiteral("Stage Zone 3"));
    EXPECT_EQ(items[2].description, QStringLiteral("Stage FX Data"));
    EXPECT_EQ(items[3].description, QStringLiteral("Stage Base"));
    EXPECT_EQ(hex(items[1].message.left(11)), "F0 07 0F 00 0B 00 00 00 02 02 03");
    EXPECT_EQ(items[1].message.mid(11), setup().PackZone(2));
    EXPECT_EQ(hex(items[2].message.left(11)), "F0 07 0F 00 0B 00 00 00 01 00 01");
    // 11 header bytes, 365 septets for the 319 FX bytes and the closing byte. The base message is
    // 11 + 52 in the same way.
    EXPECT_EQ(items[2].message.size(), 377);
    EXPECT_EQ(hex(items[3].message.left(11)), "F0 07 0F 00 0B 00 00 00 00 00 01");
    EXPECT_EQ(items[3].message.size(), 63);
    EXPECT_EQ(items[0].type, 2);
    EXPECT_EQ(items[2].type, 1);
    EXPECT_EQ(items[3].type, 0);

    setup().Copy_FX({});
    items = setup().SpoolItems(0);
    EXPECT_EQ(items.size(), 3u);
    // Without FX data the edit buffer gets no FX message, yet a stored setup still gets one. The
    // ID travels as two septets: 1500 = 11 * 128 + 92, hence 0B 5C.
    items = setup().SpoolItems(1500);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(hex(items[2].message.left(11)), "F0 07 0F 00 0B 0B 5C 20 01 00 03");
    EXPECT_EQ(items[0].description, QStringLiteral("1500 Stage Zone 1"));
    EXPECT_EQ(setup().SpoolItems(7)[3].description, QStringLiteral("0007 Stage Base"));
}

TEST_F(SetupBuffer, InsertingZones)
{
    fill(15);
    Declaration_Module::MSC_channel = 5;
    QByteArray clip = zone(0, 40);
    const QByteArray clipBefore = clip;
    takeSysex();
    // A spy records from its construction on, so it must exist before the insert.
    QSignalSpy edited(&NOTIFY(), &Notify::setupZoneEditRequested);
    setup().Insert_Zone(clip);
    EXPECT_EQ(setup().NoOfZones, 16);
    EXPECT_EQ(clip, clipBefore);  // the caller's block keeps its own channel
    EXPECT_EQ(uchar(setup().DAT_Z[15][3]), 5);
    const auto sent = takeSysex();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(hex(sent[0].left(11)), "F0 07 0F 00 0B 00 00 00 02 0F 01");
    EXPECT_EQ(hex(sent[1].left(11)), "F0 07 0F 00 0B 00 00 00 00 00 01");
    // The packed base starts behind the 11 header bytes and the 20-byte name; unpacked, its byte
    // 26 carries the new count.
    EXPECT_EQ(uchar(MIDI_codec_Module::Data_Unpack(sent[1].mid(31))[26]), 16);
    // The new last zone is edited through the setup commands, which make it current and ask for it.
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toInt(), 15);

    setup().Insert_Zone(zone(0, 41));
    EXPECT_EQ(ui.messages, QStringList{QStringLiteral("Cannot insert more zones!")});
    EXPECT_EQ(setup().NoOfZones, 16);
}

TEST_F(SetupBuffer, RemovingZones)
{
    fill(5);
    const QByteArray z3 = setup().DAT_Z[3], z4 = setup().DAT_Z[4];
    takeSysex();
    Declaration_Module::CUR_Zone = 0;
    setup().Delete_Zone(2);
    EXPECT_EQ(setup().NoOfZones, 4);
    EXPECT_EQ(setup().DAT_Z[2], z3);
    EXPECT_EQ(setup().DAT_Z[3], z4);
    // The slot behind the new last zone keeps its old bytes: NoOfZones alone tells which slots
    // belong to the setup.
    EXPECT_EQ(setup().DAT_Z[4], z4);
    auto sent = takeSysex();
    ASSERT_GE(sent.size(), 3);
    // Each moved zone is sent again at its new index, lowest first, and the base with the smaller
    // count follows.
    EXPECT_EQ(hex(sent[0].left(11)), "F0 07 0F 00 0B 00 00 00 02 02 03");
    EXPECT_EQ(sent[0].mid(11), Data_Pack(z3));
    EXPECT_EQ(hex(sent[1].left(11)), "F0 07 0F 00 0B 00 00 00 02 03 03");
    EXPECT_EQ(hex(sent[2].left(11)), "F0 07 0F 00 0B 00 00 00 00 00 01");

    // The current zone stays: it is asked for again.
    EXPECT_EQ(hex(sent.back()), "F0 07 0F 00 0B 00 00 00 02 00 00 F7");

    // The current zone is gone: the new last zone is edited through the setup commands.
    Declaration_Module::CUR_Zone = 3;
    QSignalSpy edited(&NOTIFY(), &Notify::setupZoneEditRequested);
    setup().Delete_Zone(3);
    sent = takeSysex();
    // Removing the last zone moves no other, so the base is the only message.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(hex(sent[0].left(11)), "F0 07 0F 00 0B 00 00 00 00 00 01");
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited[0][0].toInt(), 2);

    // Three zones are left, so index 5 is refused; the message counts from 1 and calls it Zone 6.
    // The single zone of a setup is refused as well.
    setup().Delete_Zone(5);
    fill(1);
    setup().Delete_Zone(0);
    EXPECT_EQ(ui.messages, (QStringList{QStringLiteral("Zone 6 does not exist!"), QStringLiteral("Zone 1 cannot be removed!")}));
}

// A zone that would move down but was never read cannot be sent: nothing is removed, so the
// instrument and the editor stay alike.
TEST_F(SetupBuffer, RemovingRefusedWhileAMovedZoneIsMissing)
{
    fill(4);
    // Deleting index 1 would move the zones at 2 and 3 down, and the one at 3 now has no data.
    setup().DAT_Z[3].clear();
    takeSysex();
    setup().Delete_Zone(1);
    EXPECT_EQ(setup().NoOfZones, 4);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(ui.messages.size(), 1);
}

TEST_F(SetupBuffer, TaggedRecordRoundTrip)
{
    fill(3);
    const QByteArray rec = setup().Format_STP(0);
    // The record's ID has four digits and a zone's index three, both repeated in the closing tag.
    // FX stands before the zones here, while the spool list has it behind them.
    const QByteArray expected = "Set**Dat*>0000Set**BASE>" + setup().PackBase() + "<Set**BASE" + "Set****FX>" +
                                setup().PackFX() + "<Set****FX" + "Set**Zone>000" + setup().PackZone(0) +
                                "<Set**Zone000" + "Set**Zone>001" + setup().PackZone(1) + "<Set**Zone001" +
                                "Set**Zone>002" + setup().PackZone(2) + "<Set**Zone002" + "<Set**Dat*0000";
    EXPECT_EQ(rec, expected);

    VyxSetupClass other;
    other.U_Format_STP(rec);
    EXPECT_EQ(other.Format_STP(0), rec);
    EXPECT_EQ(other.DAT_F, setup().DAT_F);
    EXPECT_EQ(other.DAT_Z[2], setup().DAT_Z[2]);

    setup().DAT_Z[1].clear();
    // One missing zone makes the whole record empty instead of leaving a gap in it, and missing FX
    // data does the same.
    EXPECT_TRUE(setup().Format_STP(0).isEmpty());
    fill(0);
    EXPECT_FALSE(setup().Format_STP(0).contains("Set**Zone>"));
    setup().Copy_FX({});
    EXPECT_TRUE(setup().Format_STP(0).isEmpty());
}

TEST_F(SetupBuffer, TaggedRecordWithMissingSections)
{
    fill(2);
    const QByteArray z0 = setup().DAT_Z[0];
    const QByteArray rec = "Set**Dat*>0000Set**BASE>" + setup().PackBase() + "<Set**BASE" + "Set**Zone>001" +
                           Data_Pack(zone(0, 77)) + "<Set**Zone001<Set**Dat*0000";
    // A section that is absent leaves its part of the buffer alone: zone 0 stays while zone 1 is
    // replaced. Text without any tag changes nothing.
    setup().U_Format_STP(rec);
    EXPECT_EQ(setup().DAT_Z[0], z0);
    EXPECT_EQ(setup().DAT_Z[1], zone(0, 77));
    const QByteArray before = setup().Format_STP(0);
    setup().U_Format_STP("nothing");
    EXPECT_EQ(setup().Format_STP(0), before);
}
