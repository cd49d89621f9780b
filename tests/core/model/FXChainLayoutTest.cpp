#include <gtest/gtest.h>

#include "FXChainFixtures.h"
#include "HexBytes.h"
#include "model/FXChainLayout.h"

using namespace FXChainLayout;
using namespace FXChainFixtures;

TEST(FXChainLayout, SignedWordsAndSignBytes)
{
    struct WordCase { int raw; int value; };
    for (const WordCase c : {WordCase{0x0000, 0}, {0x7D00, 32000}, {0x7D01, -33535}, {0xFFFE, -2}, {0xFFFF, -1}}) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(SignedWord(c.raw), c.value);
    }
    struct PairCase { const char *bytes; int value; };
    for (const PairCase c : {PairCase{"FF 9C", -100}, {"00 64", 100}, {"01 05", 5}, {"80 10", -240}, {"00 FF", 255},
                             {"FF 00", -256}}) {
        SCOPED_TRACE(c.bytes);
        const QByteArray b = bytes(c.bytes);
        EXPECT_EQ(SignByteValue(uchar(b[0]), uchar(b[1])), c.value);
    }
    struct PutCase { int value; const char *bytes; };
    for (const PutCase c : {PutCase{-20, "FF EC"}, {-256, "FF 00"}, {255, "00 FF"}, {0, "00 00"}, {-1, "FF FF"}}) {
        SCOPED_TRACE(c.value);
        QByteArray b(2, '\x55');
        PutSignByte(b, 0, c.value);
        EXPECT_EQ(hex(b), c.bytes);
    }
}

TEST(FXChainLayout, FindsTheBaseBehindZeroZeroFourteen)
{
    struct Case { const char *what; QByteArray image; int offset; };
    const Case cases[] = {
        {"body 00 00 14", name20("Hall") + bytes("00 00 14 01"), 22},
        {"name ends in two NULs, byte 20 is 14h", name20("Hall") + bytes("14 07 00"), 20},
        {"twenty bytes only", name20("Hall"), 0},
        {"no 00 00 14 anywhere", name20("ABCDEFGHIJKLMNOPQRST") + bytes("01 00 14 00 01 14"), 0},
        {"empty", QByteArray(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BaseOffset(c.image), c.offset);
    }
}

TEST(FXChainLayout, EditBaseShiftsTheStoredBaseAndCarriesPresetIds)
{
    const QByteArray img = image("Hall", {Box{1234, 2, {1, 2}}, Box{7, 3, {}}}, "INFO");
    const QByteArray edit = EditBase(img);
    ASSERT_EQ(edit.size(), kEditBaseSize);
    EXPECT_EQ(hex(edit.left(3)), "00 00 14");
    EXPECT_EQ(edit.mid(2, 200), storedBase(2));
    EXPECT_EQ(hex(edit.mid(202, 4)), "04 D2 00 07");
    EXPECT_EQ(edit.mid(206), QByteArray(28, '\0'));
    EXPECT_EQ(Byte(edit, kEditBoxCount), 2);

    // An image that ends inside its base is padded with zeros.
    const QByteArray cut = img.left(100);
    EXPECT_EQ(EditBase(cut), cut.mid(20) + QByteArray(kEditBaseSize - 80, '\0'));
    EXPECT_TRUE(EditBase(name20("x") + bytes("01 02 03")).isEmpty());
}

TEST(FXChainLayout, WalksBoxesWithinTheImageOnly)
{
    const QByteArray img = image("Hall", {Box{1, 2, {}}, Box{3, 4, {5, 6, 7}}}, "INFO");
    Boxes b = WalkBoxes(img);
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.offset[0], 222);
    EXPECT_EQ(b.length[0], 8);
    EXPECT_EQ(b.offset[1], 230);
    EXPECT_EQ(b.length[1], 14);
    EXPECT_EQ(b.presetId[1], 3);
    EXPECT_EQ(img.mid(b.infoOffset), "INFO");
    EXPECT_EQ(hex(EditBox(img, b, 1)), "AB CD 00 04 00 03 00 05 00 06 00 07");

    // No boxes: the info part begins right behind the base.
    EXPECT_EQ(WalkBoxes(image("Hall", {}, "INFO")).infoOffset, 222);

    // A box that would reach beyond the image ends the walk; a count beyond 16 is cut.
    b = WalkBoxes(img.left(img.size() - 7));
    EXPECT_EQ(b.declared, 2);
    EXPECT_EQ(b.count, 1);
    EXPECT_TRUE(EditBox(img, b, 1).isEmpty());
    QByteArray many = image("Many", QList<Box>(20, Box{1, 2, {}}));
    EXPECT_EQ(WalkBoxes(many).count, 16);
    EXPECT_EQ(WalkBoxes(many).declared, 20);
}

TEST(FXChainLayout, BoxParametersStopBeforeTheLastWord)
{
    Box box{1, 2, {}};
    for (int w = 0; w < 10; ++w)
        box.words.append(w == 9 ? 0xFFFE : 100 + w);
    const QByteArray edit = storedBox(box).mid(2);   // exact length: 6 + 2W
    std::array<int, kMaxBoxParams> values{};
    // W = 10, word offset 2: words 2-8; word 9, the block's last, is not read.
    ASSERT_EQ(BoxParams(edit, 2, values), 7);
    EXPECT_EQ(values[0], 102);
    EXPECT_EQ(values[6], 108);
    // Word offset 3: the first value is the word at bytes 12-13.
    ASSERT_EQ(BoxParams(edit, 3, values), 6);
    EXPECT_EQ(values[0], 103);
    // One byte more and word 9 starts three bytes before the end: it is read.
    ASSERT_EQ(BoxParams(edit + '\0', 2, values), 8);
    EXPECT_EQ(values[7], -2);
    // A box with W = 0 has no values; 80 words give the 71 the tables hold.
    EXPECT_EQ(BoxParams(storedBox(Box{}).mid(2), 0, values), 0);
    EXPECT_EQ(BoxParams(storedBox(Box{1, 2, QList<int>(80, 1)}).mid(2), 0, values), kMaxBoxParams);
}

TEST(FXChainLayout, ReadsTheAlgorithmRecordFields)
{
    // id (5) + name (20) + one unread byte + count (2) + word offset (2) + category (4)
    const auto record = [](const char *count, const char *offset, const char *category) {
        return QByteArray("00300") + QByteArray("Some Name").leftJustified(20, ' ') + " " + count + offset + category;
    };
    struct Case { QByteArray record; int params; int offset; QByteArray category; };
    const Case cases[] = {
        { record("14", "03", "Rvrb"), 14, 3, "Rvrb" },
        { record("00", "00", "0005"), 0, 0, "" },
        { record(" 7", " 2", "abcd"), 0, 0, "abcd" },  // a pair that begins with a blank reads 0
        { record("07", "02", "abcd"), 7, 2, "abcd" },
        { record("xx", "  ", "5abc"), 0, 0, "" },
        { "", 0, 0, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record.toStdString());
        const AlgFields f = ReadAlgRecord(c.record);
        EXPECT_EQ(f.params, c.params);
        EXPECT_EQ(f.wordOffset, c.offset);
        EXPECT_EQ(f.category, c.category);
    }
}
