/*
 * Checks the 133-byte common block of a program in both directions: expansion of its bytes into
 * the value table CMN_E and named fields, and collection of those values back into bytes. Worked
 * examples fix signs, bit fields and two-byte numbers, and a sweep over the byte values then shows
 * that nothing is lost on the way. The remaining tests cover the payload, which is a plain 20-byte
 * name followed by the packed block, and a block too short to expand.
 */
#include "HexBytes.h"
#include "ModelFixture.h"
#include "model/MIDI_codec_Module.h"

using MIDI_codec_Module::Data_Pack;

class ProgramCommon : public ModelFixture
{
};

namespace {

QByteArray commonWith(std::initializer_list<std::pair<int, int>> bytesAt)
{
    // Offsets not listed stay zero, so a test states just the bytes it cares about.
    QByteArray block(VyxProgClass::kCommonSize, '\0');
    for (const auto &[at, value] : bytesAt)
        block[at] = char(value);
    return block;
}

}  // namespace

TEST_F(ProgramCommon, CommonExpansionOfWorkedBytes)
{
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("Test", commonWith({{36, 0}, {55, 0xF4}, {84, 0x01}, {85, 0x2C}, {41, 0xFF}, {35, 3},
                                          {5, 4}, {6, 2}, {31, 1}, {32, 7}, {96, 0x1B}, {97, 0x58}, {132, 0x78},
                                          {37, 0xFE}, {86, 0x85}, {83, 0x06}}));
    EXPECT_EQ(b.CMN_E[100], 0);
    EXPECT_EQ(b.CMN_E[102], 0);
    EXPECT_EQ(b.CMN_E[104], 0);
    EXPECT_EQ(b.CMN_E[199], 0);
    // Entries 103 and 105 come out as 1 although byte 36 is zero, while 100, 102, 104 and 199 come
    // out as 0.
    EXPECT_EQ(b.CMN_E[103], 1);
    EXPECT_EQ(b.CMN_E[105], 1);
    EXPECT_FALSE(b.GlobalsON);
    // Signedness depends on the position: F4 at 55 reads as -12, but FF at 41 reads as 255.
    EXPECT_EQ(b.CMN_E[55], -12);
    EXPECT_EQ(b.ID_Insert, 300);
    EXPECT_EQ(b.CMN_E[84], 300);
    EXPECT_EQ(b.ID_Aux1, 7000);
    EXPECT_EQ(b.CMN_E[41], 255);
    EXPECT_EQ(b.ProgramLayerNo, 3);
    EXPECT_EQ(b.ProgramCatM, 4);
    EXPECT_EQ(b.ProgramCatS, 2);
    EXPECT_EQ(b.P_VersionMj, 1);
    EXPECT_EQ(b.P_VersionMn, 7);
    EXPECT_TRUE(b.Qrnon);
    EXPECT_EQ(b.CMN_E[37], -2);
    // Byte 85 hex is split: the low seven bits give 5 in entry 86, and the top bit goes to entry
    // 186.
    EXPECT_EQ(b.CMN_E[86], 5);
    EXPECT_EQ(b.CMN_E[186], 1);
    // Byte 06 has bit 0 clear and bits 1 and 2 set, which are spread over entries 83, 176 and 177.
    EXPECT_EQ(b.CMN_E[83], 0);
    EXPECT_EQ(b.CMN_E[176], 1);
    EXPECT_EQ(b.CMN_E[177], 1);

    // The organ mark must match 78 hex exactly: neighbours on both sides fail, and so does the
    // same value with its top bit set.
    for (int mark : {0x77, 0x79, 0xF8, 0x00}) {
        b.CopyFrom_Common("T", commonWith({{132, mark}}));
        EXPECT_FALSE(b.Qrnon) << mark;
    }
}

TEST_F(ProgramCommon, CommonCollectionOfWorkedValues)
{
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("Test", commonWith({{36, 0}, {132, 0x78}}));
    b.CollectCommon();
    EXPECT_EQ(uchar(b.DAT_C[36]), 0);
    b.CMN_E[55] = -12;
    b.CMN_E[84] = 7000;
    b.CMN_E[41] = -1;
    b.CollectCommon();
    // A negative value extends its sign into the byte before it, so -12 fills 54 and 55 with FF
    // F4.
    EXPECT_EQ(hex(b.DAT_C.mid(54, 2)), "FF F4");
    EXPECT_EQ(hex(b.DAT_C.mid(84, 2)), "1B 58");
    EXPECT_EQ(b.ID_Insert, 7000);
    EXPECT_EQ(uchar(b.DAT_C[41]), 255);
    EXPECT_EQ(uchar(b.DAT_C[132]), 0x78);
    b.CMN_E[55] = 3;
    b.CollectCommon();
    // Going back to a positive value must also clear the FF left in byte 54.
    EXPECT_EQ(hex(b.DAT_C.mid(54, 2)), "00 03");
}

// Expansion followed by collection gives back every byte of the block, for every value each byte
// can hold, whatever its neighbours hold.
TEST_F(ProgramCommon, CommonExpandCollectIsLossless)
{
    VyxProgClass &b = edit(0);
    for (int seed = 0; seed < 2; ++seed) {
        // Two different patterns surround the tested byte, so a value that leaks into or depends
        // on its neighbours is caught.
        const QByteArray base = patternBlock(VyxProgClass::kCommonSize, seed);
        for (int at = 0; at < VyxProgClass::kCommonSize; ++at) {
            for (int v = 0; v < 256; ++v) {
                QByteArray block = base;
                block[at] = char(v);
                b.CopyFrom_Common("n", block);
                b.CollectCommon();
                if (b.DAT_C != block) {
                    ADD_FAILURE() << "byte " << at << " value " << v << ": " << hex(b.DAT_C) << " != " << hex(block);
                    // Stops at the first mismatch, since the sweep makes 2 * 133 * 256 = 68096
                    // rounds and could otherwise flood the log.
                    return;
                }
            }
        }
    }
}

TEST_F(ProgramCommon, CommonPayloadRoundTrip)
{
    VyxProgClass &b = edit(0);
    const QByteArray block = patternBlock(VyxProgClass::kCommonSize, 3);
    b.CopyFrom_Common("Warm Strings", block);
    const QByteArray payload = b.PackCommon();
    // The name takes 20 bytes unpacked; the 133 block bytes pack into 152 and a closing byte, 173
    // in all.
    ASSERT_EQ(payload.size(), 173);
    EXPECT_EQ(payload.left(20), QByteArray("Warm Strings\0\0\0\0\0\0\0\0", 20));
    EXPECT_EQ(payload.mid(20), Data_Pack(block));

    VyxProgClass other;
    other.Unpack_Common(payload);
    EXPECT_EQ(other.pName, QByteArray("Warm Strings"));
    EXPECT_EQ(other.DAT_C, block);
    EXPECT_EQ(other.CMN_E, b.CMN_E);
}

// The name field holds twenty bytes: names of 17 to 20 bytes go out whole.
TEST_F(ProgramCommon, CommonPayloadKeepsTheWholeName)
{
    struct Case { QByteArray name; QByteArray field; };
    const Case cases[] = {
        {"", QByteArray(20, '\0')},
        {"ABCDEFGHIJKLMNOPQR", QByteArray("ABCDEFGHIJKLMNOPQR\0\0", 20)},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRST"},
    };
    VyxProgClass &b = edit(0);
    b.CopyFrom_Common("", patternBlock(VyxProgClass::kCommonSize, 1));
    for (const Case &c : cases) {
        b.Rename(c.name);
        EXPECT_EQ(b.PackCommon().left(20), c.field) << c.name.constData();
    }
    VyxProgClass other;
    other.Unpack_Common(QByteArray("ABCDEFGHIJKLMNOPQRST") + Data_Pack(patternBlock(133, 1)));
    // A name that fills its field has no terminator, so reading must stop at 20 bytes and not run
    // into the packed data.
    EXPECT_EQ(other.pName.size(), 20);
}

TEST_F(ProgramCommon, ShortCommonBlockIsNeitherExpandedNorCollected)
{
    VyxProgClass &b = edit(0);
    // Works as a marker: byte 35 of the short block is 7, so the layer count would change from 5
    // if the block were expanded.
    b.ProgramLayerNo = 5;
    b.CopyFrom_Common("Short", QByteArray(40, '\x07'));
    EXPECT_EQ(b.pName, QByteArray("Short"));
    EXPECT_EQ(b.ProgramLayerNo, 5);
    b.CollectCommon();
    EXPECT_EQ(b.DAT_C, QByteArray(40, '\x07'));
}
