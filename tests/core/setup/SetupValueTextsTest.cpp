/*
 * Checks the texts that setup values are shown with and the menus built from them. Let_Setup_Label
 * turns a kind and a value into text, and the tests compare it with fixed strings. Some kinds look
 * up a song or program name, so the fixture first fills the shared store behind VyxOBJ() with one
 * of each. ValueMenu is checked against the same kinds, while the destination menu test needs no
 * store and runs without the fixture.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "app/Declaration_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/Key_Piano_Module.h"
#include "setup/SetupMenuContents.h"
#include "setup/Setup_Module.h"

using Setup_Module::Let_Setup_Label;

namespace {

class SetupValueTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the two writes below, which go through the object VyxOBJ() returns.
        Vyx_Program_Setup_Module::InitializeVyxClass();
        // The name sits at the start of a zero-padded block. The expected labels end right after
        // "Funk Riff", so padding that leaked into the text would fail the comparison.
        Vyx_Program_Setup_Module::VyxOBJ()->Song(5).DATA = QByteArray("Funk Riff").leftJustified(40, '\0');
        Vyx_Program_Setup_Module::VyxOBJ()->Program(300).DATA
            = QByteArray("Warm Pad").leftJustified(200, '\0');
    }
};

}  // namespace

TEST_F(SetupValueTexts, EachKindReadsAsItsRuleSays)
{
    struct Case
    {
        qint64 kind, value;
        QString text;
    };
    // Negative values often have a text of their own, and an empty text marks a value without a
    // meaning for that kind. Kind 116 is offset by 96, so 127 reads 31 dB. Kind 107 counts half
    // decibels from -96 up (-95 gives -47.5) but whole ones below: -127 lies 31 steps under -96,
    // giving -48 - 31 = -79.0.
    const Case cases[] = {
        { 116, -1, "PRG" },
        { 116, 0, "-96 dB" },
        { 116, 96, "0 dB" },
        { 116, 127, "31 dB" },
        { 60, 0, "Channel 1" },
        { 60, 15, "Channel 16" },
        { 17, -1, "PROG" },
        { 17, 12, "12 ST" },
        { 36, -1, "PROG" },
        { 36, 50, "50 ct" },
        { 16, -1, "NONE" },
        { 16, -2, "-2" },
        { 37, -5, "NONE" },
        { 37, 7, "7" },
        { 28, 0, "OFF" },
        { 28, 3, "Arp 3" },
        { 64, 0, "AUTO" },
        { 64, 100, "100" },
        { 70, 0, "None " },
        { 70, 1, "Forever" },
        { 70, 2, "Once" },
        { 70, 3, "" },
        { 105, 0, "(L+R)/2" },
        { 105, 2, "RIGHT" },
        { 105, 3, "" },
        { 106, 0, "L+R" },
        { 106, 3, "" },
        { 61, 0, "Zone Mutes " },
        { 61, 2, "" },
        { 65, 1, "All Zones" },
        { 66, 1, "One Shot" },
        { 67, 0, "Parameter" },
        { 102, 2, "" },
        { 104, 1, "IN" },
        { 113, 1, "Compressor=>EQ" },
        { 114, 0, "Master FX Enabled" },
        { 115, 1, "SETUP" },
        { 216, 1, "External" },
        { 216, 2, "" },
        { 71, 60000, "NONE" },
        { 71, 5, "RIFF NO: 5 Funk Riff" },
        { 50, 5, "5  Funk Riff" },
        { 50, 60000, "NONE" },
        { 1000, -1, "NONE" },
        { 1000, 60, Key_Piano_Module::KEYLIST(60) },
        { 10, -3, "-3 ST" },
        { 12, 50, "50%" },
        { 19, -20, "-20%" },
        { 999, -7, "-7" },
        { 0, 0, "0" },
        { 2, 5, "5" },
        { 13, -1, "-1" },
        { 121, 2, "Chord" },
        { 18, -1, "OFF" },
        { 26, -1, "NONE" },
        { 107, -128, "OFF" },
        { 107, -96, "-48.0 dB" },
        { 107, -127, "-79.0 dB" },
        { 107, -95, "-47.5 dB" },
        { 107, 48, "24.0 dB" },
        { 107, 1, "0.5 dB" },
    };
    for (const Case &c : cases) {
        // Names the failing row, since all rows share one assertion.
        SCOPED_TRACE(QStringLiteral("kind %1 value %2").arg(c.kind).arg(c.value).toStdString());
        EXPECT_EQ(Let_Setup_Label(c.kind, c.value), c.text);
    }
}

// A program or song ID the store does not hold shows without a name instead of reading past it.
TEST_F(SetupValueTexts, NamesComeFromTheStoreAndOnlyFromIDsItHolds)
{
    EXPECT_TRUE(Let_Setup_Label(1, 300).endsWith("Warm Pad"));
    EXPECT_EQ(Let_Setup_Label(1, 300), Vyx_Program_Setup_Module::BANKNOPROGNO(300) + "Warm Pad");
    // 59999 is the last ID before 60000, which reads NONE for kinds 71 and 50.
    for (qint64 id : { -1, 5121, 59999 }) {
        SCOPED_TRACE(id);
        // The separator blanks stay when the name is empty, here one and for kind 50 two.
        EXPECT_EQ(Let_Setup_Label(71, id), QStringLiteral("RIFF NO: %1 ").arg(id));
        EXPECT_EQ(Let_Setup_Label(50, id), QStringLiteral("%1  ").arg(id));
        EXPECT_EQ(Let_Setup_Label(1, id), Vyx_Program_Setup_Module::BANKNOPROGNO(id));
    }
}

TEST_F(SetupValueTexts, ValueMenusListOnlyValuesWithText)
{
    using namespace Setup_Menu_Module;
    auto captions = [](const Menu &m) {
        QStringList out;
        for (const MenuEntry &e : m)
            out << QStringLiteral("%1=%2").arg(e.caption).arg(e.tag);
        return out;
    };
    // The range includes both ends, but 2 has an empty text for kind 102 and so gets no entry.
    EXPECT_EQ(captions(ValueMenu(102, 0, 2)), QStringList({ "NO=0", "YES=1" }));
    EXPECT_EQ(captions(ValueMenu(113, 0, 1)), QStringList({ "EQ=>Compressor=0", "Compressor=>EQ=1" }));
    const Menu entries = ValueMenu(37, -1, 127);
    // -1 to 127 inclusive makes 129 values. The assertion stops the test before front() and back()
    // could touch an empty menu.
    ASSERT_EQ(entries.size(), 129);
    EXPECT_EQ(entries.front().caption, "NONE");
    EXPECT_EQ(entries.front().tag, -1);
    EXPECT_EQ(entries.back().tag, 127);
    const Menu channels = ValueMenu(60, 0, 15);
    ASSERT_EQ(channels.size(), 16);
    EXPECT_EQ(channels.back().caption, "Channel 16");
    // A first value above the last gives an empty menu.
    EXPECT_TRUE(ValueMenu(102, 3, 1).isEmpty());
}

TEST(SetupDestinationMenu, OffersEveryDestinationButOneAndOneTwice)
{
    using namespace Setup_Menu_Module;
    const Menu menu = DestinationMenu();
    // Stops here on a wrong size, because the fixed indexes below reach 17.
    ASSERT_EQ(menu.size(), 18);
    QMap<qint64, QStringList> byTag;
    int leaves = 0;
    for (const MenuEntry &e : menu) {
        // A plain entry is wrapped in a one-entry menu, so both sorts pass through the same loop.
        for (const MenuEntry &leaf : e.isSubmenu() ? e.items : Menu { e }) {
            ++leaves;
            byTag[leaf.tag] << leaf.caption;
        }
    }
    // -1 to 178 is 180 destinations; leaving out 94 and listing 84 twice brings the count back to
    // 180.
    EXPECT_EQ(leaves, 180);
    EXPECT_EQ(byTag.value(-1), QStringList { "OFF" });
    EXPECT_EQ(byTag.value(178), QStringList { "Shift Key Num+Vel" });
    // Captions are collected in menu order, so this also fixes which of the two comes first.
    EXPECT_EQ(byTag.value(84), QStringList({ "Portamento", "MIDI 84" }));
    EXPECT_FALSE(byTag.contains(94));
    EXPECT_EQ(byTag.value(64), QStringList { "Sustain" });
    for (qint64 d = -1; d <= 178; ++d)
        EXPECT_EQ(byTag.contains(d), d != 94) << d;
    EXPECT_EQ(menu[10].caption, "CONTROLLERS");
    EXPECT_EQ(menu[17].caption, "SETUP CHANGE");
    const Menu &midi = menu[12].items;
    // Numbers are skipped in this submenu: 93 entries, yet the last is MIDI 119.
    EXPECT_EQ(midi.size(), 93);
    EXPECT_EQ(midi[2].caption, "MIDI 3");
    EXPECT_EQ(midi.back().caption, "MIDI 119");
    EXPECT_EQ(menu[15].items.back().caption, "Key Vel");
}
