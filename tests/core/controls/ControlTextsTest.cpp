/*
 * Checks the text and pixel positions that controls are drawn from. ControlTexts estimates where
 * centred text starts, builds captions from indexes, ids and names, and decides whether an edited
 * name differs. KeyStrip maps a note to an x position and a low and high note to a span.
 */
#include <gtest/gtest.h>

#include "controls/ControlTexts.h"
#include "controls/KeyStrip.h"

TEST(ControlTexts, CentringEstimates)
{
    // The left edge is half of width minus bytes times perByte, with the fraction dropped: (237 -
    // 7 * 5.5) / 2 = 99.25 gives 99. Text wider than the control starts left of it: 50 bytes need
    // 275 pixels, so the result is -19.
    struct Case { qint64 width, bytes; double perByte; qint64 left; };
    const Case cases[] = {
        {237, 10, 5.5, 91}, {237, 7, 5.5, 99}, {237, 50, 5.5, -19},   // channel bar
        {160, 10, 5.5, 52},                                           // layer selector
        {74, 4, 7.5, 22}, {74, 4, 5.5, 26}, {74, 12, 5.5, 4}, {74, 20, 5.5, -18},  // drawn label
    };
    for (const Case &c : cases)
        EXPECT_EQ(ControlTexts::EstimatedLeft(c.width, c.bytes, c.perByte), c.left) << c.width << " " << c.bytes;
}

TEST(ControlTexts, ChannelCaptionsNameBankNumberAndProgram)
{
    // Ids count from 1 with 128 to a bank, so 129 is BS2 001 and 256 is BS2 128. Id 0 stays in BS1
    // and shows 000.
    struct Case { qint64 index, id; const char *name; const char *caption; };
    const Case cases[] = {
        {0, 1, "Grand Piano", "01:   BS1: 001   Grand Piano"},
        {15, 129, "Strings", "16:   BS2: 001   Strings"},
        {3, 0, "", "04:   BS1: 000   "},
        {9, 256, "Pad", "10:   BS2: 128   Pad"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ControlTexts::ChannelCaption(c.index, c.id, QString::fromLatin1(c.name)), QLatin1String(c.caption));
}

TEST(ControlTexts, SelectorLayerAndKeyMapTexts)
{
    EXPECT_EQ(ControlTexts::SelectorValueText(0, 0), QStringLiteral("0"));
    EXPECT_EQ(ControlTexts::SelectorValueText(1, 3), QStringLiteral("Layer 4"));
    EXPECT_EQ(ControlTexts::SelectorValueText(1, -1), QStringLiteral("Layer 0"));
    EXPECT_EQ(ControlTexts::SelectorValueText(2, 0), QStringLiteral("Zone 1"));
    // The first argument picks the wording; 3 has none and returns an optional without a value,
    // which is not the same as an empty string.
    EXPECT_FALSE(ControlTexts::SelectorValueText(3, 1).has_value());
    EXPECT_EQ(ControlTexts::LayerCaption(0), QStringLiteral("LAYER 1"));
    EXPECT_EQ(ControlTexts::LayerCaption(31), QStringLiteral("LAYER 32"));
    EXPECT_TRUE(ControlTexts::LayerCaption(-1).isEmpty());
    EXPECT_EQ(ControlTexts::KeyMapCaption(12, QStringLiteral("Piano L")), QStringLiteral("12 Piano L"));
    EXPECT_EQ(ControlTexts::KeyMapCaption(12, QString()), QStringLiteral("12 "));
    // Id 0 gives no caption even when a name is passed.
    EXPECT_TRUE(ControlTexts::KeyMapCaption(0, QStringLiteral("x")).isEmpty());
}

TEST(ControlTexts, OnlyAChangedNameRenames)
{
    // The comparison is exact, so letter case and outer spaces count as changes.
    EXPECT_FALSE(ControlTexts::IsRename(QStringLiteral("Bank 1"), QStringLiteral("Bank 1")));
    EXPECT_TRUE(ControlTexts::IsRename(QStringLiteral("Bank 1 "), QStringLiteral("Bank 1")));
    EXPECT_TRUE(ControlTexts::IsRename(QStringLiteral(" Bank 1"), QStringLiteral("Bank 1")));
    EXPECT_TRUE(ControlTexts::IsRename(QStringLiteral("Bank 2"), QStringLiteral("Bank 1")));
    EXPECT_TRUE(ControlTexts::IsRename(QStringLiteral("bank 1"), QStringLiteral("Bank 1")));
}

TEST(KeyStrip, NotePositionsAndKeyRanges)
{
    // Twelve notes span 25 pixels: 60 is five octaves, so 125, and 127 is ten octaves plus 15.
    // Notes 11 and 12 share x 25, and -1 is held at 0.
    struct Case { qint64 note, x; };
    const Case notes[] = {{60, 125}, {0, 0}, {11, 25}, {12, 25}, {127, 265}, {4, 9}, {5, 10}, {-1, 0}};
    for (const Case &c : notes)
        EXPECT_EQ(KeyStrip::NoteX(c.note), c.x) << c.note;

    // The left edge is NoteX of the low note; the right edge lies one or two pixels beyond NoteX
    // of the high note. A reversed range such as 72 to 60 is not swapped, it only loses its bright
    // flag.
    struct Range { qint64 low, high, left, right; bool bright; };
    const Range ranges[] = {
        {0, 127, 0, 267, true}, {60, 60, 125, 126, true}, {71, 71, 150, 152, true}, {72, 60, 150, 126, false},
    };
    for (const Range &r : ranges) {
        const auto s = KeyStrip::KeyRange(r.low, r.high);
        EXPECT_EQ(s.left, r.left) << r.low;
        EXPECT_EQ(s.right, r.right) << r.high;
        EXPECT_EQ(s.bright, r.bright) << r.low << "-" << r.high;
    }
}
