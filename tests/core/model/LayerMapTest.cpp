/*
 * Checks the codec's slot table against kLayout, a second table giving each slot's byte, bits and
 * sign. The slot numbers are compared first, then the LMN entries that SetLayerMap fills in, then
 * decoding itself, by setting one slot's bits in a zero image and watching all values. Last, the
 * bits claimed by the rows are added up over the image, so that each byte is either a parameter's
 * or listed as something else. A new or moved slot therefore needs a change in both tables, and in
 * the byte lists when it takes over a listed byte.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/LayerIntClass.h"
#include "model/LayerMap.h"

namespace {

// The layer image layout, written out independently of the codec's table: slot, the byte read,
// the bits of that byte the slot uses, how it reads (u unsigned, s signed, w 16-bit with `pair`
// as low byte, W 16-bit with `pair` as high byte, x a code of its own), and whether the byte
// lies outside the layer map.
struct Expect
{
    int slot;
    int byte;
    // The mask in its place within the byte, not shifted down: 0xF8 means bits 3 to 7.
    int bits;
    char kind;
    int pair = -1;
    // When set, the slot's LMN entry is expected to be 0, although the slot does have a byte.
    bool fixed = false;
};

const Expect kLayout[] = {
    {0, 142, 0xFF, 'w', 143}, {1, 138, 0xFF, 'w', 139}, {2, 132, 0xFF, 'x'}, {3, 134, 0xFF, 's'},
    {4, 135, 0xFF, 's'}, {5, 141, 0x20, 'u'}, {6, 7, 0x20, 'u'}, {7, 146, 0xFF, 's'},
    {8, 159, 0x06, 'u'}, {9, 145, 0xFF, 'u'}, {10, 4, 0x07, 'x'}, {11, 4, 0x38, 'u'},
    {12, 7, 0x03, 'u'}, {13, 7, 0x80, 'u'}, {14, 10, 0xFF, 'u'}, {15, 11, 0xFF, 'u'},
    {16, 12, 0xFF, 'u'}, {17, 5, 0xFF, 'u'}, {18, 7, 0x04, 'u'}, {19, 1, 0xFF, 'x'},
    {20, 9, 0xFF, 'x'}, {21, 7, 0x08, 'u'}, {22, 6, 0x02, 'x'}, {23, 6, 0x04, 'x'},
    {24, 6, 0x08, 'x'}, {25, 6, 0x01, 'u'}, {26, 6, 0x10, 'u'}, {27, 6, 0x20, 'u'},
    {28, 85, 0xFF, 'u'}, {29, 87, 0xFF, 'u'}, {30, 89, 0xFF, 'u'}, {31, 91, 0xFF, 'u'},
    {32, 93, 0xFF, 'u'}, {33, 95, 0xFF, 'u'}, {34, 97, 0xFF, 'u'}, {35, 84, 0xFF, 's'},
    {36, 86, 0xFF, 's'}, {37, 88, 0xFF, 's'}, {38, 90, 0xFF, 's'}, {39, 92, 0xFF, 's'},
    {40, 94, 0xFF, 's'}, {41, 62, 0x01, 'u'}, {42, 83, 0x07, 'u'}, {43, 83, 0xF8, 'u'},
    {44, 101, 0xFF, 'u'}, {45, 103, 0xFF, 'u'}, {46, 105, 0xFF, 'u'}, {47, 107, 0xFF, 'u'},
    {48, 109, 0xFF, 'u'}, {49, 111, 0xFF, 'u'}, {50, 113, 0xFF, 'u'}, {51, 100, 0xFF, 's'},
    {52, 102, 0xFF, 's'}, {53, 104, 0xFF, 's'}, {54, 106, 0xFF, 's'}, {55, 108, 0xFF, 's'},
    {56, 110, 0xFF, 's'}, {57, 112, 0xFF, 's'}, {58, 99, 0x07, 'u'}, {59, 99, 0xF8, 'u'},
    {60, 117, 0xFF, 'u'}, {61, 119, 0xFF, 'u'}, {62, 121, 0xFF, 'u'}, {63, 123, 0xFF, 'u'},
    {64, 125, 0xFF, 'u'}, {65, 127, 0xFF, 'u'}, {66, 129, 0xFF, 'u'}, {67, 116, 0xFF, 's'},
    {68, 118, 0xFF, 's'}, {69, 120, 0xFF, 's'}, {70, 122, 0xFF, 's'}, {71, 124, 0xFF, 's'},
    {72, 126, 0xFF, 's'}, {73, 128, 0xFF, 's'}, {74, 115, 0x07, 'u'}, {75, 115, 0xF8, 'u'},
    {76, 208, 0xFF, 's'}, {79, 221, 0xFF, 's'}, {80, 209, 0xFF, 's'}, {83, 13, 0xFF, 'u'},
    {84, 19, 0x0F, 'u'}, {85, 8, 0x10, 'u'}, {86, 22, 0xFF, 'u'}, {87, 23, 0xFF, 'u'},
    {88, 24, 0xFF, 'u'}, {89, 25, 0xFF, 'u'}, {90, 26, 0xFF, 'u'}, {91, 28, 0xFF, 'u'},
    {92, 29, 0xFF, 'u'}, {93, 30, 0xFF, 'u'}, {94, 31, 0xFF, 'u'}, {95, 32, 0xFF, 'u'},
    {96, 43, 0xFF, 'x'}, {97, 44, 0xFF, 'u'}, {98, 42, 0xFF, 'u'}, {99, 46, 0xFF, 'u'},
    {100, 45, 0xFF, 'u'}, {101, 49, 0xFF, 'x'}, {102, 50, 0xFF, 'u'}, {103, 48, 0xFF, 'u'},
    {104, 52, 0xFF, 'u'}, {105, 51, 0xFF, 'u'}, {106, 2, 0xFF, 'u'}, {107, 3, 0xFF, 'u'},
    {112, 35, 0xFF, 'u'}, {113, 39, 0xFF, 'u'}, {114, 55, 0xFF, 'u'}, {115, 59, 0xFF, 'u'},
    {116, 36, 0xFF, 'u'}, {117, 40, 0xFF, 'u'}, {118, 56, 0xFF, 'u'}, {119, 60, 0xFF, 'u'},
    {120, 34, 0xFF, 'u'}, {121, 38, 0xFF, 'u'}, {122, 54, 0xFF, 'u'}, {123, 58, 0xFF, 'u'},
    {124, 63, 0xFF, 's'}, {125, 68, 0xFF, 's'}, {126, 72, 0xFF, 's'}, {127, 77, 0xFF, 's'},
    {128, 64, 0xFF, 's'}, {129, 69, 0xFF, 's'}, {130, 73, 0xFF, 's'}, {131, 78, 0xFF, 's'},
    {132, 65, 0xFF, 's'}, {135, 79, 0xFF, 's'}, {136, 66, 0xFF, 'u'}, {137, 70, 0xFF, 'u'},
    {138, 74, 0xFF, 'u'}, {139, 80, 0xFF, 'u'}, {140, 67, 0xFF, 's'}, {141, 71, 0xFF, 's'},
    {142, 75, 0xFF, 's'}, {143, 81, 0xFF, 's'}, {144, 96, 0xFF, 's'}, {210, 210, 0xFF, 's'},
    {211, 211, 0xFF, 's'}, {212, 212, 0xFF, 'u'}, {213, 213, 0xFF, 's'}, {214, 214, 0xFF, 'u'},
    {215, 215, 0xFF, 's'}, {216, 216, 0xFF, 's'}, {217, 217, 0xFF, 'u'}, {218, 148, 0xFF, 'x'},
    {219, 149, 0xFF, 's'}, {220, 150, 0xFF, 's'}, {221, 151, 0xFF, 's'}, {222, 152, 0xFF, 'u'},
    {223, 153, 0xFF, 's'}, {224, 154, 0xFF, 'u'}, {225, 155, 0xFF, 's'}, {226, 156, 0xFF, 's'},
    {227, 157, 0xFF, 'u'}, {228, 161, 0xFF, 's'}, {275, 275, 0x01, 'u', -1, true},
    {277, 276, 0xFF, 'w', 277, true}, {278, 278, 0x7F, 'u', -1, true},
    {279, 279, 0x7F, 'u', -1, true}, {280, 280, 0xFF, 'u', -1, true},
    {281, 281, 0xFF, 'u', -1, true}, {282, 282, 0xFF, 'u', -1, true},
    {283, 283, 0xFF, 'u', -1, true}, {290, 275, 0x02, 'u', -1, true},
    {291, 275, 0x04, 'u', -1, true}, {292, 278, 0x80, 'u', -1, true},
    {293, 279, 0x80, 'u', -1, true}, {300, 160, 0xFF, 'W', 158}, {301, 131, 0xFF, 'u'},
    {320, 220, 0x60, 'u'}, {323, 223, 0xFF, 's'}, {325, 225, 0xFF, 'u'}, {326, 226, 0xFF, 's'},
};

// The argument must have a bit set in it, or the loop finds nothing to stop at. 0xF8 gives 3, and
// 0xF8 >> 3 = 31 is the largest value of such a field.
int lowestBit(int bits)
{
    int shift = 0;
    while (!((bits >> shift) & 1))
        ++shift;
    return shift;
}

LayerIntClass decoded(const QByteArray &image)
{
    LayerIntClass layer;
    layer.SETLayer(0, image);
    return layer;
}

}  // namespace

TEST(LayerMap, HoldsExactlyTheDocumentedSlots)
{
    std::set<int> expected;
    for (const Expect &e : kLayout)
        expected.insert(e.slot);
    std::set<int> actual;
    for (const LayerMap::Row &r : LayerMap::kRows)
        EXPECT_TRUE(actual.insert(r.slot).second) << "slot " << r.slot << " has two rows";
    EXPECT_EQ(actual, expected);
    // Two sets that had lost the same slot would still be equal; the count catches that.
    EXPECT_EQ(actual.size(), 172u);
}

TEST(LayerMap, EntriesPointAtEachSlotsByte)
{
    Program_Banks_Module::SetLayerMap();
    const auto &lmn = Program_Banks_Module::LMN;
    int entries = 0;
    for (qint64 e : lmn)
        entries += e != 0;
    // The 172 slots less the 12 fixed ones leave 160. The other five are 185, 201, 233 and 249,
    // which point at the first byte of a modulation block, and 299, which points at the high byte
    // of slot 300.
    EXPECT_EQ(entries, 165);
    for (const Expect &e : kLayout) {
        SCOPED_TRACE(e.slot);
        EXPECT_EQ(lmn[e.slot], e.fixed ? 0 : e.byte);
    }
    struct Entry { int slot; int byte; };
    // An entry names a byte and not bits, so slots 6, 12, 13, 18 and 21 all hold 7. A 0 stands for
    // no entry.
    const Entry entries_[] = {{185, 163}, {201, 185}, {233, 229}, {249, 251}, {299, 158}, {300, 160},
                              {85, 8},    {6, 7},     {12, 7},    {13, 7},    {18, 7},    {21, 7},
                              {108, 0},   {109, 0},   {110, 0},   {111, 0},   {133, 0},   {134, 0},
                              {500, 0}};
    for (const Entry &e : entries_)
        EXPECT_EQ(lmn[e.slot], e.byte) << "slot " << e.slot;
    // Running it again stores the same map.
    const auto before = lmn;
    Program_Banks_Module::SetLayerMap();
    EXPECT_EQ(Program_Banks_Module::LMN, before);
}

// Every slot is probed by setting only its bits in an otherwise empty image: the slot must
// change, read with the right sign, and no unrelated slot may move.
TEST(LayerMap, EachSlotReadsItsOwnBitsWithItsSign)
{
    const QByteArray zero(LayerMap::kImageSize, '\0');
    // Other slots are compared with this and not with 0, because a zero image gives some of them
    // another value, such as 7 in slot 10 and 64 in slot 19.
    const LayerIntClass base = decoded(zero);
    for (const Expect &e : kLayout) {
        SCOPED_TRACE(e.slot);
        QByteArray image = zero;
        image[e.byte] = char(e.bits);
        const LayerIntClass probe = decoded(image);
        for (int s = 0; s < LayerMap::kSlots; ++s) {
            // Slot 7 is an offset inside slots 2 and 218. With byte 146 at 0xFF it is -1, so slot
            // 2 goes from 0 to -1 and slot 218 from 0 to 1.
            const bool followsTimbreShift = e.slot == 7 && (s == 2 || s == 218);
            if (s != e.slot && !followsTimbreShift) {
                EXPECT_EQ(probe.Value(s), base.Value(s)) << "slot " << s << " moved";
            }
        }
        EXPECT_NE(probe.Value(e.slot), base.Value(e.slot));
        switch (e.kind) {
        case 'u':
            // For bits 0x60 this is 0x60 >> 5 = 3; for a whole byte it is 255, where a signed read
            // would give -1.
            EXPECT_EQ(probe.Value(e.slot), e.bits >> lowestBit(e.bits));
            break;
        case 's':
            EXPECT_EQ(probe.Value(e.slot), -1);
            // 0x80 and 0x7F test the two ends of the signed range.
            image[e.byte] = char(0x80);
            EXPECT_EQ(decoded(image).Value(e.slot), -128);
            image[e.byte] = char(0x7F);
            EXPECT_EQ(decoded(image).Value(e.slot), 127);
            break;
        case 'w':
        case 'W': {
            const bool entryIsHigh = e.kind == 'w';
            // The probed byte is the high half for w and the low half for W. Slot 277 reads 0xFF00
            // from byte 276 and slot 300 reads 0x00FF from byte 160, while a 1 in the pair byte
            // counts as 1 or as 256.
            EXPECT_EQ(probe.Value(e.slot), entryIsHigh ? 0xFF00 : 0x00FF);
            QByteArray other = zero;
            other[e.pair] = char(0x01);
            EXPECT_EQ(decoded(other).Value(e.slot), entryIsHigh ? 0x0001 : 0x0100);
            break;
        }
        default:
            break;   // codes of their own: see the decoding cases
        }
    }
}

// No two slots share a bit, and every byte of the image is accounted for: a parameter's, a field
// kept outside the parameter array, or one the codec passes through unread.
TEST(LayerMap, SlotsNeverOverlapAndCoverTheImage)
{
    std::array<int, LayerMap::kImageSize> used{};
    for (const LayerMap::Row &r : LayerMap::kRows) {
        SCOPED_TRACE(r.slot);
        // Whole-byte kinds claim all eight bits whatever their mask holds; the others claim the
        // mask moved to its place. Slots can thus share a byte if their bits differ, as 275, 290
        // and 291 do in byte 275 with bits 0, 1 and 2.
        const int bits = r.kind == LayerMap::Field::Unsigned || r.kind == LayerMap::Field::Signed
                                 || r.kind == LayerMap::Field::Word || r.kind == LayerMap::Field::WordAtLow
                             ? 0xFF
                             : (r.mask << r.shift) & 0xFF;
        EXPECT_EQ(used[r.byte] & bits, 0) << "byte " << r.byte << " shared";
        used[r.byte] |= bits;
        if (r.pair >= 0) {
            EXPECT_EQ(used[r.pair], 0) << "byte " << r.pair << " shared";
            used[r.pair] = 0xFF;
        }
    }
    for (const Expect &e : kLayout) {
        SCOPED_TRACE(e.slot);
        EXPECT_NE(used[e.byte] & e.bits, 0);
    }

    std::set<int> outside = {0, 14, 15, 16, 17};
    for (int base : LayerMap::kBlockBase) {
        // The function byte and controls 0 to 10 take base to base + 11, and control 13 is at base
        // + 14. For base 163 that is 163 to 174 and 177.
        for (int b = base; b <= base + 11; ++b)
            outside.insert(b);
        outside.insert(base + 14);
    }
    for (int b = 290; b <= 309; ++b)
        outside.insert(b);
    // Both ends of a range are included. Byte 222 is listed because no slot reads it, though
    // encoding writes it as the sign of byte 223.
    const std::pair<int, int> unread[] = {
        {18, 18},   {20, 21},   {27, 27},   {33, 33},   {37, 37},   {41, 41},   {47, 47},
        {53, 53},   {57, 57},   {61, 61},   {76, 76},   {82, 82},   {98, 98},   {114, 114},
        {130, 130}, {133, 133}, {136, 137}, {140, 140}, {144, 144}, {147, 147}, {162, 162},
        {175, 176}, {178, 184}, {197, 198}, {200, 207}, {218, 219}, {222, 222}, {224, 224},
        {227, 228}, {241, 242}, {244, 250}, {263, 264}, {266, 274}, {284, 289}, {310, 317}};
    for (const auto &[first, last] : unread)
        for (int b = first; b <= last; ++b)
            EXPECT_TRUE(outside.insert(b).second) << "byte " << b << " listed twice";

    for (int b = 0; b < LayerMap::kImageSize; ++b) {
        const bool parameter = used[b] != 0;
        // Exactly one of the two must hold: a byte in neither is unaccounted for, and a
        // parameter's byte must not be listed as well.
        EXPECT_NE(parameter, outside.count(b) == 1) << "byte " << b;
    }
}
