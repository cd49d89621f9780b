/*
 * Checks the texts that stand for numeric values, the menus built from them and the small number
 * maps beside them. Let_Qrn_Label chooses a wording by kind and then converts the value, and
 * QrnMenuItems runs a range of values through the same kinds. The expectations are exact strings,
 * so leading spaces, the gap after a minus sign and the number of decimals all count. No test
 * needs any setup or leaves state for another.
 */
#include <gtest/gtest.h>

#include "organ/Qrn_Module.h"

using namespace Qrn_Module;

TEST(Qrn_Module, ValueTextsByKind)
{
    struct Case
    {
        qint64 kind, value;
        const char *text;
    };
    // The kinds scale differently. Kind 1 counts steps of 0.2 dB, so -120 is 24.0 below zero, and
    // kind 20 counts from one step up: (0 + 1) * 0.005 = 0.005 s. Kind 4 fits (value - 128) * 0.75
    // rounded down: 1 gives -95.25, shown as -96, and 2 gives -94.5, shown as -95. A value outside
    // a list, or an unknown kind such as 27 or -1, gives an empty text.
    const Case cases[] = {
        { 0, -12, "-12" },
        { 1, -120, "- 24.0 dB" },
        { 1, -1, "- 0.2 dB" },
        { 1, 7, "1.4 dB" },
        { 2, 57, "440 Hz" },
        { 3, -64, "-128 ST" },
        { 4, 0, "-96 dB" },
        { 4, 1, "-96 dB" },
        { 4, 2, "-95 dB" },
        { 4, 127, "-1 dB" },
        { 4, 128, "0 dB" },
        { 4, 192, "48 dB" },
        { 5, 5, "Type R" },
        { 5, 6, "" },
        { 6, 1, "Fast" },
        { 7, 0, "Vib 1" },
        { 7, 3, "Chr 1" },
        { 7, 5, "Chr 3" },
        { 7, 6, "" },
        { 7, -1, "" },
        { 8, -96, "-96 dB" },
        { 9, 2, "Sostenuto" },
        { 10, -12, "-12 ST" },
        { 11, 1, "Tavik's" },
        { 12, 3, "Junky" },
        { 13, 0, "Soft" },
        { 14, 1, "High" },
        { 15, 50, "50 %" },
        { 16, -1, "-0.1 dB" },
        { 16, -25, "-2.5 dB" },
        { 16, 0, "0.0 dB" },
        { 16, 240, "24.0 dB" },
        { 17, 255, "5.08 s" },
        { 18, 0, " None" },
        { 18, 3, " DrawBar  3" },
        { 19, 19, "9.5 dB" },
        { 19, -2, "-1 dB" },
        { 19, -1, "-0.5 dB" },
        { 20, 0, "0.005 s" },
        { 20, 1, "0.010 s" },
        { 20, 255, "1.280 s" },
        { 21, 2, "Perc Hard" },
        { 22, 0, "PRESET" },
        { 22, 1, "LIVE" },
        { 23, 1, "0 - 8" },
        { 24, 0, "-96.0 dB" },
        { 24, 1, "-95.5 dB" },
        { 24, 172, "-10.0 dB" },
        { 24, 173, "-9.5 dB" },
        { 24, 191, "-0.5 dB" },
        { 24, 192, "0 dB" },
        { 24, 193, "" },
        { 25, 4, "" },
        { 26, 0, "OFF" },
        { 26, -1, "ON" },
        { 27, 1, "" },
        { -1, 1, "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Let_Qrn_Label(3, c.kind, c.value), QLatin1String(c.text)) << c.kind << " " << c.value;
}

TEST(Qrn_Module, EveryPercussionVolumeHasAText)
{
    // Both ends count: 192 is the last value with a text, and 193 is already blank in the table
    // above.
    for (qint64 v = 0; v <= 192; ++v)
        EXPECT_FALSE(Let_Qrn_Label(0, 24, v).isEmpty()) << v;
}

TEST(Qrn_Module, FrequenciesAndSeconds)
{
    struct Case
    {
        qint64 value;
        const char *text;
    };
    // A step is a semitone around 57 = 440 Hz, rounded to whole hertz: 45 is twelve steps lower
    // and halves to 220, and 0 works out at 16.35, shown as 16. Values outside 0 to 127 give "0
    // Hz" instead of continuing the scale.
    const Case frequencies[] = { { 0, "16 Hz" }, { 1, "17 Hz" }, { 4, "21 Hz" }, { 12, "33 Hz" },
        { 45, "220 Hz" }, { 57, "440 Hz" }, { 60, "523 Hz" }, { 69, "880 Hz" }, { 100, "5274 Hz" },
        { 115, "12544 Hz" }, { 126, "23680 Hz" }, { 127, "25088 Hz" }, { 128, "0 Hz" }, { -1, "0 Hz" } };
    for (const Case &c : frequencies)
        EXPECT_EQ(Qrn_25088_Frq(c.value), QLatin1String(c.text)) << c.value;
    const Case seconds[] = { { 0, "0.01 s" }, { 1, "0.02 s" }, { 2, "0.02 s" }, { 3, "0.04 s" },
        { 100, "1.98 s" }, { 255, "5.08 s" } };
    for (const Case &c : seconds)
        EXPECT_EQ(Qrn_01_510s(c.value), QLatin1String(c.text)) << c.value;
}

// Every value of the range is a menu item, one without a text too; an empty range is an empty
// menu.
TEST(Qrn_Module, MenuItemsOfferEveryValue)
{
    const auto items = QrnMenuItems(7, 0, 6);
    // Both bounds belong to the range, so 0 to 6 makes seven items. The tag carries the value,
    // which is how an item with a blank text can still be told apart.
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items.front().text, QStringLiteral("Vib 1"));
    EXPECT_EQ(items[5].text, QStringLiteral("Chr 3"));
    EXPECT_EQ(items[5].tag, 5);
    EXPECT_EQ(items.back().text, QString());
    EXPECT_EQ(items.back().tag, 6);
    const auto drawbar = QrnMenuItems(25, 0, 8);
    ASSERT_EQ(drawbar.size(), 9);
    for (const auto &item : drawbar)
        EXPECT_TRUE(item.text.isEmpty()) << item.tag;
    EXPECT_TRUE(QrnMenuItems(0, 5, 4).isEmpty());
    EXPECT_EQ(QrnMenuItems(24, 0, 255).size(), 256);
}

TEST(Qrn_Module, VirtualParameterEntriesAndSelector)
{
    struct Case
    {
        qint64 in, out;
    };
    const Case entries[] = { { 72, 1 }, { 73, 3 }, { 74, 5 }, { 80, 11 }, { 46, 16 }, { 9, 20 }, { 69, 26 },
        { 71, -1 }, { 81, -1 } };
    for (const Case &c : entries)
        EXPECT_EQ(VP_Qrn_Map(c.in), c.out) << c.in;
    // The range 0 to 127 is cut into six bands of about 21 values, with edges such as 21/22 and
    // 105/106. 128 is past the last band and falls back to 0.
    const Case gets[]
        = { { 21, 0 }, { 22, 1 }, { 42, 1 }, { 43, 2 }, { 105, 4 }, { 106, 5 }, { 127, 5 }, { 128, 0 } };
    for (const Case &c : gets)
        EXPECT_EQ(VibChorSelect_get(c.in), c.out) << c.in;
    // The setter must return a value inside the band of its own choice, or a stored selection
    // would read back as another one.
    for (qint64 k = 0; k <= 5; ++k)
        EXPECT_EQ(VibChorSelect_get(VibChorSelect_set(k)), k);
}
