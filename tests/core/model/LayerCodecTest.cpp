/*
 * Round-trips layer images through LayerIntClass. SETLayer decodes an image into numbered values,
 * a tag, a version and one row in each of four shared modulation tables; Collect_Layer encodes
 * them back, and PackLayer gives the seven-bit message. The tables live outside the layers, and a
 * row belongs to the layer that last decoded into it, so the order of calls across objects
 * matters. Apart from a few bytes written whole, a value left as decoded must keep its stored
 * byte, even where two bytes read the same.
 */
#include <gtest/gtest.h>

#include <random>

#include "HexBytes.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Diagnostics.h"
#include "model/LayerIntClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/ModToVP_module.h"

namespace {

using LayerMap::Field;

constexpr int kSize = LayerMap::kImageSize;

QByteArray filled(uchar value) { return QByteArray(kSize, char(value)); }

QByteArray randomImage(unsigned seed)
{
    // The standard fixes the output sequence of mt19937, so a seed names the same image on every
    // platform.
    std::mt19937 gen(seed);
    QByteArray image(kSize, '\0');
    for (auto &b : image)
        b = char(gen() & 0xFF);
    return image;
}

uchar at(const QByteArray &image, int i) { return uchar(image.at(i)); }

ModToVP_module::BoxTable *const kBoxes[4] = {&ModToVP_module::Mod_A_Box, &ModToVP_module::Mod_B_Box,
                                             &ModToVP_module::Mod_C_Box, &ModToVP_module::Mod_D_Box};

class LayerCodec : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tables and the log outlive the layers, so rows decoded in one test would otherwise
        // show up in the next.
        for (auto *box : kBoxes)
            *box = {};
        Diagnostics::clear();
    }
};

struct Poke
{
    int byte;
    uchar value;
};

}  // namespace

TEST_F(LayerCodec, NewLayerIsEmptyAndEncodesToNothing)
{
    LayerIntClass layer;
    EXPECT_TRUE(layer.MLbL.isEmpty());
    EXPECT_TRUE(layer.Layer_Name.isEmpty());
    for (qint64 v : layer.Values())
        ASSERT_EQ(v, 0);
    EXPECT_EQ(layer.AlgType, 0);
    layer.LayerTag = 7;
    EXPECT_TRUE(layer.Collect_Layer(0).isEmpty());
    EXPECT_EQ(hex(layer.PackLayer(0)), "F7");
}

TEST_F(LayerCodec, AllZeroImageDecodesToTheDocumentedDefaults)
{
    // Columns 11 and 12 have no byte in the image. Marking them beforehand shows that decoding
    // leaves them as they were.
    for (auto *box : kBoxes) {
        (*box)[3][11] = 99;
        (*box)[3][12] = 98;
    }
    LayerIntClass layer;
    layer.SetValue(133, 5);
    layer.SetValue(108, 6);
    layer.SETLayer(3, filled(0));
    for (const LayerMap::Row &r : LayerMap::kRows) {
        qint64 expected = 0;
        switch (r.slot) {
        // Zero bytes do not all read as zero. Slot 10 is 7 minus its three bits, slots 22 to 24
        // are inverted flags, and slots 19 and 20 use codes in which byte 0 means 64 and 127.
        case 10: expected = 7; break;
        case 22: case 23: case 24: expected = 1; break;
        case 19: expected = 64; break;
        case 20: expected = 127; break;
        default: break;
        }
        EXPECT_EQ(layer.Value(r.slot), expected) << "slot " << r.slot;
    }
    EXPECT_EQ(layer.Value(133), 5);
    EXPECT_EQ(layer.Value(108), 6);
    for (auto *box : kBoxes) {
        const auto &row = (*box)[3];
        for (int c = 0; c <= 10; ++c)
            EXPECT_EQ(row[c], 0);
        EXPECT_EQ(row[11], 99);
        EXPECT_EQ(row[12], 98);
        EXPECT_EQ(row[13], 0);
        EXPECT_EQ(row[14], 60);
    }
}

TEST_F(LayerCodec, DecodesTheCodedFields)
{
    struct Case { std::vector<Poke> pokes; int slot; qint64 value; };
    // Slot 19 reads 192 as 0 and 255 as 63, but 63 as 127 and 64 as -127; 128 gives -63 like 129.
    // Slots 96 and 101 have two forms: up to 184 the byte is the value, above it the value is byte
    // - 189, so 200 gives 11. Slots 2 and 218 depend on byte 146: with 250, which is -6, slot 2 is
    // 12 - 6 = 6 and slot 218 is 3 + 6 = 9. In byte 4, 0x2A holds 2 in bits 0-2, read as 7 - 2.
    const Case cases[] = {
        {{{1, 128}}, 19, -63}, {{{1, 129}}, 19, -63}, {{{1, 192}}, 19, 0},  {{{1, 255}}, 19, 63},
        {{{1, 64}}, 19, -127}, {{{1, 63}}, 19, 127},  {{{9, 255}}, 20, 126}, {{{9, 1}}, 20, -127},
        {{{9, 129}}, 20, 0},   {{{9, 128}}, 20, -128},
        {{{43, 186}}, 96, -3}, {{{43, 200}}, 96, 11}, {{{43, 184}}, 96, 184}, {{{49, 185}}, 101, -4},
        {{{146, 250}, {132, 12}}, 2, 6},   {{{146, 250}, {148, 3}}, 218, 9},
        {{{158, 1}, {159, 255}, {160, 2}}, 300, 258}, {{{158, 1}, {159, 255}, {160, 2}}, 8, 3},
        {{{66, 200}, {67, 200}}, 136, 200}, {{{66, 200}, {67, 200}}, 140, -56},
        {{{4, 0x2A}}, 10, 5}, {{{4, 0x2A}}, 11, 5}, {{{6, 0x0E}}, 22, 0}, {{{6, 0x0E}}, 24, 0},
        {{{276, 1}, {277, 0x2C}}, 277, 300}, {{{222, 0x00}, {223, 0xFF}}, 323, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " value " << c.value);
        QByteArray image = filled(0);
        for (const Poke &p : c.pokes)
            image[p.byte] = char(p.value);
        LayerIntClass layer;
        layer.SetValue(20, 55);   // a stale value must not survive any byte 9
        layer.SETLayer(0, image);
        EXPECT_EQ(layer.Value(c.slot), c.value);
    }
}

TEST_F(LayerCodec, DecodesTagVersionAndModulationRows)
{
    QByteArray image = filled(0);
    image[0] = char(0x81);
    image[14] = 2;
    image[15] = 3;
    image[163] = 5;             // block A function 5, shown as 2
    image[164] = char(0xFF);    // block A control 0
    image[174] = 0x7F;          // block A control 10
    image[175] = 0x11;          // between control 10 and control 13: no column
    image[177] = char(0x80);    // block A control 13
    image[251] = char(200);     // block D function
    image[265] = 4;             // block D control 13
    LayerIntClass layer;
    layer.SETLayer(32, image);
    EXPECT_EQ(layer.LayerTag, 0x81);
    EXPECT_EQ(layer.L_VersionMj, 2);
    EXPECT_EQ(layer.L_VersionMn, 3);
    // Block A has its function at 163, controls 0 to 10 at 164-174 and control 13 at 177. Controls
    // are signed, so 0xFF reads as -1; the function in column 14 is not, so 200 in block D stays
    // 200.
    const auto &a = ModToVP_module::Mod_A_Box[32];
    EXPECT_EQ(a[0], -1);
    EXPECT_EQ(a[10], 127);
    EXPECT_EQ(a[11], 0);
    EXPECT_EQ(a[13], -128);
    EXPECT_EQ(a[14], 2);
    EXPECT_EQ(ModToVP_module::Mod_D_Box[32][14], 200);
    EXPECT_EQ(ModToVP_module::Mod_D_Box[32][13], 4);
}

TEST_F(LayerCodec, RefusesImagesItCannotHoldAndKeepsItsOwnCopy)
{
    LayerIntClass layer;
    QByteArray image = randomImage(1);
    layer.SETLayer(0, image);
    const QByteArray kept = layer.MLbL;
    const auto values = layer.Values();

    image[20] = char(~image[20]);   // the caller's block is its own
    EXPECT_EQ(layer.MLbL, kept);

    // One byte too few, a number above 32 and a negative number are each refused with one
    // diagnostics line.
    layer.SETLayer(0, image.left(kSize - 1));
    layer.SETLayer(33, image);
    layer.SETLayer(-1, image);
    EXPECT_EQ(layer.MLbL, kept);
    EXPECT_EQ(layer.Values(), values);
    EXPECT_EQ(Diagnostics::lines().size(), 3);

    // An empty block empties the slot; it encodes to nothing again.
    layer.SETLayer(0, QByteArray());
    EXPECT_TRUE(layer.MLbL.isEmpty());
    EXPECT_TRUE(layer.Collect_Layer(0).isEmpty());
}

TEST_F(LayerCodec, EncodesTheFieldsAsTheInstrumentStoresThem)
{
    // The stored bytes go into the image before decoding; the expected ones are checked after the
    // slot is set and encoded.
    struct Case { int slot; qint64 value; std::vector<Poke> stored; std::vector<Poke> expected; };
    // A field narrower than a byte replaces its own bits: slot 43 with 31 over 0x02 gives 31 x 8 +
    // 2 = 250. Slot 96 keeps the form of the stored byte, so 10 goes out as 10 over 184 but as 10
    // + 189 = 199 over 185. Slot 20 writes values from 0 up as value + 129 modulo 256, so 127
    // becomes 0, and -1 to -127 as value + 128.
    const Case cases[] = {
        {19, 64, {}, {{1, 0}}},      {19, 127, {}, {{1, 63}}},   {19, -64, {}, {{1, 127}}},
        {19, -63, {}, {{1, 129}}},   {19, 0, {}, {{1, 192}}},    {19, 63, {}, {{1, 255}}},
        {19, -127, {}, {{1, 64}}},   {20, 0, {}, {{9, 129}}},    {20, 126, {}, {{9, 255}}},
        {20, 127, {}, {{9, 0}}},     {20, -1, {}, {{9, 127}}},   {20, -127, {}, {{9, 1}}},
        {96, 10, {{43, 184}}, {{43, 10}}},  {96, 10, {{43, 185}}, {{43, 199}}},
        {101, -4, {{49, 250}}, {{49, 185}}},
        {323, -1, {}, {{222, 0xFF}, {223, 0xFF}}},  {323, 5, {{222, 0xFF}}, {{222, 0x00}, {223, 0x05}}},
        {323, -1, {{222, 0x00}, {223, 0xFF}}, {{222, 0xFF}, {223, 0xFF}}},  // the sign goes out with an unchanged gain
        {277, 300, {}, {{276, 0x01}, {277, 0x2C}}},
        {300, 300, {{159, 0xFF}}, {{158, 0x01}, {159, 0xFF}, {160, 0x2C}}},
        {0, 0x1234, {}, {{142, 0x12}, {143, 0x34}}}, {1, 0xFFFF, {}, {{138, 0xFF}, {139, 0xFF}}},
        {22, 1, {{6, 0xFF}}, {{6, 0xFD}}},  {22, 0, {{6, 0x00}}, {{6, 0x02}}},
        {10, 0, {{4, 0xC0}}, {{4, 0xC7}}},  {10, 7, {{4, 0xFF}}, {{4, 0xF8}}},
        {8, 2, {{159, 0xFF}}, {{159, 0xFD}}},
        {43, 31, {{83, 0x02}}, {{83, 250}}},
        {84, 3, {{19, 0xF0}}, {{19, 0xF3}}},
        {2, 12, {}, {{132, 12}}},  {218, -9, {}, {{148, 0xF7}}},
        {3, -2, {}, {{134, 0xFE}}},  {9, 200, {}, {{145, 200}}},
        {278, 0x7F, {{278, 0x00}}, {{278, 0x7F}}},  {292, 1, {{278, 0x00}}, {{278, 0x80}}},
        // Byte 275 goes out whole: bits 3-7 are 0.
        {291, 1, {{275, 0xF8}}, {{275, 0x04}}},  {275, 1, {{275, 0xFE}}, {{275, 0x07}}},
        // The flag "XFade Sense" lives in bit 4 of byte 8 both ways; byte 7 keeps its bit 4.
        {85, 1, {{8, 0x00}, {7, 0x00}}, {{8, 0x10}, {7, 0x00}}},
        {85, 0, {{8, 0xFF}, {7, 0x10}}, {{8, 0xEF}, {7, 0x10}}},
        // "Pan Mode" is written as the whole byte 220, value x 32: bits 0-4 and 7 become 0.
        {320, 2, {{220, 0x9F}}, {{220, 0x40}}},  {320, 3, {{220, 0xFF}}, {{220, 0x60}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " value " << c.value);
        QByteArray image = filled(0);
        for (const Poke &p : c.stored)
            image[p.byte] = char(p.value);
        LayerIntClass layer;
        layer.SETLayer(0, image);
        layer.SetValue(c.slot, c.value);
        const QByteArray out = layer.Collect_Layer(0);
        for (const Poke &p : c.expected)
            EXPECT_EQ(at(out, p.byte), p.value) << "byte " << p.byte;
    }
}

TEST_F(LayerCodec, EncodingKeepsStoredBitsNextToTheFlags)
{
    QByteArray image = randomImage(7);
    image[7] = char(0x50);   // bits 4 and 6 belong to no slot written here
    LayerIntClass layer;
    layer.SETLayer(5, image);
    layer.SetValue(12, 3);
    layer.SetValue(18, 1);
    layer.SetValue(21, 1);
    layer.SetValue(6, 1);
    layer.SetValue(13, 1);
    // The tag is wider than its byte; encoding keeps the low eight bits.
    layer.LayerTag = 0x1FE;
    const QByteArray out = layer.Collect_Layer(5);
    EXPECT_EQ(at(out, 7), 0xFF);
    EXPECT_EQ(at(out, 0), 0xFE);
    EXPECT_EQ(out.mid(290, 20), image.mid(290, 20));
    EXPECT_EQ(out.mid(175, 2), image.mid(175, 2));
    EXPECT_EQ(out.mid(14, 2), image.mid(14, 2));
}

// Decoding then encoding changes only the bytes the instrument takes whole: 220 keeps its "Pan
// Mode" bits 5-6, 275 its three flags in bits 0-2, and 222 becomes the sign of the gain in 223.
TEST_F(LayerCodec, DecodeThenEncodeLeavesEveryByteAloneButTheWholeOnes)
{
    // The fixed fills hit codes that are not one-to-one. In the 0x80 image byte 1 reads as -63,
    // just as 129 does, yet it must go out as 128, so the encoder has to leave the byte of an
    // unchanged value alone.
    std::vector<QByteArray> corpus = {filled(0x00), filled(0xFF), filled(0x80), filled(0x7F), filled(0x55),
                                      filled(0xAA)};
    for (unsigned seed = 100; seed < 164; ++seed)
        corpus.push_back(randomImage(seed));
    for (const QByteArray &image : corpus) {
        SCOPED_TRACE(hex(image.left(16)));
        QByteArray expected = image;
        expected[220] = char(at(image, 220) & 0x60);
        expected[275] = char(at(image, 275) & 0x07);
        expected[222] = char(at(image, 223) >= 0x80 ? 0xFF : 0x00);
        LayerIntClass layer;
        layer.SETLayer(9, image);
        EXPECT_EQ(hex(layer.Collect_Layer(9)), hex(expected));
    }
}

namespace {

struct Range
{
    qint64 min;
    qint64 max;
};

// Gives the values a row can hold without loss. The stored image is needed because a MinRate field
// keeps the form its byte already has.
Range rangeOf(const LayerMap::Row &r, const QByteArray &stored)
{
    switch (r.kind) {
    case Field::Unsigned: return {0, 255};
    // The mask is kept unshifted, so it is also the largest value: 31 for five bits.
    case Field::Bits: return {0, r.mask};
    case Field::Inverted: return {0, 1};
    case Field::HiVelocity: return {0, 7};
    case Field::Word:
    case Field::WordAtLow: return {0, 65535};
    case Field::EnableMin: return {-127, 127};
    // Bytes 185 to 255 stand for byte - 189, which runs from -4 to 66.
    case Field::MinRate: return at(stored, r.byte) <= 184 ? Range{0, 184} : Range{-4, 66};
    default: return {-128, 127};
    }
}

}  // namespace

// Every parameter at its minimum, its maximum and a random value in range: the values survive
// encode then decode, and the encoded image survives decode then encode.
TEST_F(LayerCodec, ParametersAtTheirLimitsSurviveTheRoundTrip)
{
    std::mt19937 gen(42);
    for (const char *which : {"min", "max", "random", "random", "random"}) {
        SCOPED_TRACE(which);
        const QByteArray start = randomImage(gen());
        LayerIntClass layer;
        layer.SETLayer(1, start);
        const auto pick = [&](Range range) {
            if (which[0] == 'm')
                return which[1] == 'i' ? range.min : range.max;
            // Unlike the engine, the distribution is left to the library, so these values can
            // differ between platforms.
            return std::uniform_int_distribution<qint64>(range.min, range.max)(gen);
        };
        for (const LayerMap::Row &r : LayerMap::kRows)
            layer.SetValue(r.slot, pick(rangeOf(r, start)));
        // "XPose" and "Pitch Coarse" are kept relative to "Timbre Shift".
        layer.SetValue(2, layer.Value(7) + pick({-128, 127}));
        // Slots 2 and 218 are set after the loop because it changes slot 7, on which both depend.
        // Their bytes hold slot 2 - slot 7 and slot 218 + slot 7, so the picked number is what
        // must fit in a signed byte: with slot 7 at -128, slot 2 may go down to -256.
        layer.SetValue(218, pick({-128, 127}) - layer.Value(7));
        for (auto *box : kBoxes) {
            auto &row = (*box)[1];
            for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
                row[c] = pick({-128, 127});
            // Column 14 holds the function as shown. Decoding turns raw 0 into 60, for instance,
            // so a raw number put here might not come back.
            row[14] = Alg_Fun_Module::AlgFU(pick({0, 255}));
        }
        const auto values = layer.Values();
        const auto rowA = ModToVP_module::Mod_A_Box[1];
        // This has to precede the second decode, after which row 1 belongs to the other layer and
        // no longer feeds this one.
        const QByteArray encoded = layer.Collect_Layer(1);

        LayerIntClass again;
        again.SETLayer(1, encoded);
        for (const LayerMap::Row &r : LayerMap::kRows)
            EXPECT_EQ(again.Value(r.slot), values[r.slot]) << "slot " << r.slot;
        EXPECT_EQ(ModToVP_module::Mod_A_Box[1], rowA);
        EXPECT_EQ(hex(again.Collect_Layer(1)), hex(encoded));
    }
}

TEST_F(LayerCodec, ModulationRowsGoBackOnlyIntoTheLayerThatFilledThem)
{
    QByteArray first = filled(0);
    first[164] = 11;
    first[163] = 0;   // function 0: shown as 60
    QByteArray second = filled(0);
    second[164] = 22;

    LayerIntClass mine;
    mine.SETLayer(4, first);
    EXPECT_EQ(hex(mine.Collect_Layer(4)), hex(first));   // raw function number kept

    ModToVP_module::Mod_A_Box[4][0] = 12;
    ModToVP_module::Mod_A_Box[4][14] = 45;
    QByteArray out = mine.Collect_Layer(4);
    EXPECT_EQ(at(out, 164), 12);
    EXPECT_EQ(at(out, 163), 45);

    // Another channel's layer 4 takes the shared row; this layer keeps its own bytes.
    LayerIntClass theirs;
    theirs.SETLayer(4, second);
    // The result is 12, not the 11 first decoded: the previous Collect_Layer call had put the
    // edited row into this layer's own image, which is used once the row belongs to another layer.
    out = mine.Collect_Layer(4);
    EXPECT_EQ(at(out, 164), 12);
    EXPECT_EQ(at(theirs.Collect_Layer(4), 164), 22);
}

TEST_F(LayerCodec, PacksALayerIntoItsSevenBitMessage)
{
    QByteArray image = filled(0);
    image[0] = char(0x81);
    image[315] = char(0xFF);
    image[316] = char(0xFF);
    image[317] = char(0xFF);
    LayerIntClass layer;
    layer.SETLayer(0, image);
    // The image is one bit stream, low bits first, cut into groups of seven: 0x81 gives 01 and
    // then its top bit as another 01. The 318 bytes are 2544 bits, which fill 363 groups and leave
    // 3 bits for a last one; F7 makes it 365 bytes. The three 0xFF bytes are 24 bits, hence 7F 7F
    // 7F 07.
    const QByteArray packed = layer.PackLayer(0);
    EXPECT_EQ(packed.size(), 365);
    EXPECT_EQ(hex(packed.left(8)), "01 01 00 00 00 00 00 00");
    EXPECT_EQ(hex(packed.right(5)), "7F 7F 7F 07 F7");
    EXPECT_EQ(packed, MIDI_codec_Module::Data_Pack(image));
    EXPECT_EQ(MIDI_codec_Module::Data_Unpack(packed), image);
}

TEST_F(LayerCodec, RenameWritesTwentyNameBytes)
{
    struct Case { QByteArray name; QByteArray stored; };
    // Short names are padded with zeros and long ones cut at 20 bytes. The image starts with
    // random name bytes, so missing padding would show.
    const Case cases[] = {
        {"", QByteArray(20, '\0')},
        {"Strings", QByteArray("Strings") + QByteArray(13, '\0')},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QByteArray image = randomImage(3);
        LayerIntClass layer;
        layer.SETLayer(0, image);
        const auto values = layer.Values();
        layer.RenameLayer(c.name);
        EXPECT_EQ(layer.MLbL.size(), kSize);
        EXPECT_EQ(layer.MLbL.mid(290, 20), c.stored);
        EXPECT_EQ(layer.MLbL.left(290), image.left(290));
        EXPECT_EQ(layer.MLbL.mid(310), image.mid(310));
        // Renaming changes the image alone; Layer_Name is not refreshed by it.
        EXPECT_TRUE(layer.Layer_Name.isEmpty());
        EXPECT_EQ(layer.Values(), values);
    }
    LayerIntClass empty;
    empty.RenameLayer("Pad");
    EXPECT_TRUE(empty.MLbL.isEmpty());
}
