/*
 * Holds the constant tables of the setup's effect controls against values written out by hand. The
 * EQ, compressor and mode bar tests pass their rows to expectRows, which walks definitions and
 * places side by side, so both tables must keep the same order and length. The channel and aux
 * tests look up single numbers through Definition, which answers null where no control exists. The
 * last test takes the value-text kinds the tables name and checks the texts Let_Setup_Label makes
 * of them. Nothing is stored or sent here, so the tests do not depend on one another.
 */
#include <gtest/gtest.h>

#include <QRect>
#include <span>
#include <string>

#include "setup/SetupDefinitions.h"
#include "setup/Setup_Module.h"

using namespace New_SetupModule;

namespace {

// One control as the instrument's documentation lists it: number, caption, range, value-text
// kind, group, look (k knob, t value text, b bar text), label width and bounds.
struct Row
{
    int number;
    const char *caption;
    int min, max, text, group;
    // 'k' expects kind 3 with a bevel and align 1, 't' kind 0 without bevel and align 0, 'b' kind
    // 0 without bevel and align 1.
    char look;
    int labelWidth, left, top, width, height;
};

// Index i ties the three spans together, so a row in the wrong place fails even when its contents
// are right.
void expectRows(std::span<const ParamDef> defs, std::span<const ParamPlace> places, std::span<const Row> rows)
{
    // The sizes are asserted first because the loop runs to rows.size() and would read past a
    // shorter table.
    ASSERT_EQ(defs.size(), rows.size());
    ASSERT_EQ(places.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        const ParamDef &d = defs[i];
        const ParamPlace &p = places[i];
        // Names the control's number in each failure below, since the loop index alone says
        // little.
        SCOPED_TRACE(r.number);
        EXPECT_EQ(d.number, r.number);
        EXPECT_STREQ(d.caption, r.caption);
        EXPECT_EQ(d.min, r.min);
        EXPECT_EQ(d.max, r.max);
        EXPECT_EQ(d.text, r.text);
        EXPECT_EQ(d.group, r.group);
        // No control passed through here may carry an address in its definition.
        EXPECT_FALSE(d.address.isSet());
        EXPECT_EQ(d.look.kind, r.look == 'k' ? 3 : 0);
        EXPECT_EQ(d.look.align, r.look == 't' ? 0 : 1);
        EXPECT_EQ(d.look.bevel, r.look == 'k');
        EXPECT_EQ(d.look.labelWidth, r.labelWidth);
        EXPECT_EQ(p.number, r.number);
        EXPECT_EQ(QRect(p.left, p.top, p.width, p.height), QRect(r.left, r.top, r.width, r.height));
    }
}

}  // namespace

// Rows that look alike differ in range: the first three "Freq" start at -11 and the last two at 0,
// and the last "Width" ends at 150 where the other two end at 151.
TEST(SetupFXTables, EQRowsAsDocumented)
{
    // clang-format off
    static constexpr Row kRows[] = {
        {2189, "In/Out", 0, 1, 104, 9, 't', 50, 22, 38, 50, 32},
        {2191, "Gain", -127, 48, 107, 9, 'k', 52, 119, 26, 60, 80},
        {2193, "Freq", -11, 127, 108, 9, 'k', 60, 119, 111, 60, 80},
        {2195, "Out Gain", -127, 48, 107, 9, 'k', 52, 32, 89, 60, 80},
        {2197, "Gain", -127, 48, 107, 9, 'k', 52, 205, 26, 60, 80},
        {2199, "Freq", -11, 127, 108, 9, 'k', 60, 205, 111, 60, 80},
        {2201, "Gain", -127, 48, 107, 9, 'k', 52, 293, 26, 60, 80},
        {2203, "Freq", -11, 127, 108, 9, 'k', 60, 293, 111, 60, 80},
        {2205, "Width", 0, 151, 109, 9, 'k', 45, 357, 74, 60, 80},
        {2207, "Gain", -127, 48, 107, 9, 'k', 52, 444, 26, 60, 80},
        {2209, "Freq", 0, 127, 108, 9, 'k', 60, 444, 111, 60, 80},
        {2211, "Width", 0, 151, 109, 9, 'k', 45, 507, 74, 60, 80},
        {2213, "Gain", -127, 48, 107, 9, 'k', 52, 594, 26, 60, 80},
        {2215, "Freq", 0, 127, 108, 9, 'k', 60, 594, 111, 60, 80},
        {2217, "Width", 0, 150, 109, 9, 'k', 45, 657, 74, 60, 80},
    };
    // clang-format on
    expectRows(kSetupEQDefinitions, kSetupEQPlaces, kRows);
}

// Seven common rows are followed by three bands of six, 25 in all, and the tables must hold them
// in that order.
TEST(SetupFXTables, CompressorRowsAsDocumented)
{
    // clang-format off
    static constexpr Row kCommon[] = {
        {2231, "In/Out", 0, 1, 104, 5, 't', 50, 22, 45, 50, 32},
        {2233, "SC Input", 0, 2, 105, 5, 't', 70, 22, 87, 70, 32},
        {2235, "Fdbk Com Prs", 0, 1, 104, 5, 't', 50, 22, 135, 70, 32},
        {2237, "Out Gain", -128, 48, 107, 5, 'k', 52, 115, 25, 70, 80},
        {2239, "ComPrsChar", 0, 2, 106, 5, 't', 70, 186, 25, 70, 32},
        {2241, "Crossover 1", -11, 127, 108, 5, 'k', 60, 115, 111, 70, 80},
        {2243, "Crossover 2", -11, 127, 108, 5, 'k', 60, 186, 111, 70, 80},
    };
    // The column and row are cells of a band's 3 by 2 grid; the loop below turns them into pixels.
    struct Band { const char *caption; int min, max, text, labelWidth, column, row; };
    // The order counts: the index of an entry gives its number within the band, two apart.
    static constexpr Band kBand[] = {
        {"Attack", 0, 254, 110, 60, 0, 0}, {"Release", 0, 255, 111, 60, 1, 0}, {"Smth", 0, 254, 110, 60, 2, 0},
        {"Ratio", 0, 89, 112, 60, 0, 1}, {"Threshold", -127, 0, 107, 52, 1, 1}, {"MakeUp", -128, 48, 107, 52, 2, 1},
    };
    // clang-format on
    std::vector<Row> rows(std::begin(kCommon), std::end(kCommon));
    for (int b = 0; b < 3; ++b)
        for (int k = 0; k < 6; ++k) {
            const Band &c = kBand[k];
            // Bands are 12 numbers and 210 pixels apart, columns 64 pixels. The "Threshold" of the
            // second band (b = 1, k = 4) becomes 2245 + 12 + 8 = 2265 at left 273 + 210 + 64 =
            // 547, top 111.
            rows.push_back({ 2245 + 12 * b + 2 * k, c.caption, c.min, c.max, c.text, 5, 'k', c.labelWidth,
                273 + 210 * b + 64 * c.column, c.row == 0 ? 26 : 111, 60, 80 });
        }
    expectRows(kSetupCompDefinitions, kSetupCompPlaces, rows);
}

TEST(SetupFXTables, ModeBarStartsWithOrderAndBypassHidden)
{
    static constexpr Row kRows[] = {
        { 2282, "Order", 0, 1, 113, 11, 'b', 120, 323, 3, 182, 21 },
        { 2283, "Bypass", 0, 1, 114, 11, 'b', 140, 535, 3, 210, 21 },
        { 2284, "Mode", 0, 1, 115, 11, 'b', 90, 140, 3, 132, 21 },
    };
    expectRows(kSetupEQBarDefinitions, kSetupEQBarPlaces, kRows);
    // expectRows does not look at the visible flag, so it is checked here. Hidden at the start
    // agrees with the refresh rule that hides 2282 and 2283 while 2284 is 0.
    EXPECT_FALSE(kSetupEQBarPlaces[0].visible);
    EXPECT_FALSE(kSetupEQBarPlaces[1].visible);
    EXPECT_TRUE(kSetupEQBarPlaces[2].visible);
}

// The six channel groups: caption, range, value text and group by channel; nothing between them.
TEST(SetupFXTables, ChannelGroupsAndTheGapsBetweenThem)
{
    struct Group
    {
        // The number of channel 1; channel n has base + n - 1.
        int base;
        const char *caption;  // %1: the channel
        int min, max, text, group;
    };
    // The "Out" group has the range of the aux groups but value text 100 instead of 116.
    const Group groups[] = {
        { 3000, "%1", 0, 1, 100, 13 },
        { 3100, "%1", 0, 2, 117, 19 },
        { 3200, "%1", 0, 2, 117, 25 },
        { 3300, "AUX 1 chn %1", -1, 127, 116, 17 },
        { 3400, "AUX 2 chn %1", -1, 127, 116, 23 },
        { 3700, "Out  %1", -1, 127, 100, 46 },
    };
    for (const Group &g : groups)
        for (int k = 0; k < 16; ++k) {
            const ParamDef *d = Definition(g.base + k);
            ASSERT_NE(d, nullptr) << g.base + k;
            // Captions count channels from 1: base 3300 with k = 3 is number 3303, "AUX 1 chn 4".
            EXPECT_EQ(QString::fromLatin1(d->caption), QString::fromLatin1(g.caption).arg(k + 1));
            EXPECT_EQ(d->min, g.min);
            EXPECT_EQ(d->max, g.max);
            EXPECT_EQ(d->text, g.text);
            EXPECT_EQ(d->group, g.group);
        }
    // Literal samples beside the loop, so that a slip in its own arithmetic would show.
    EXPECT_STREQ(Definition(3003)->caption, "4");
    // From channel 4 to channel 16 the places move 894 - 186 = 708 pixels in 12 steps, 59 a step
    // on average.
    EXPECT_EQ(kSetupAllocationPlaces[3].left, 186);
    EXPECT_EQ(kSetupAllocationPlaces[15].left, 894);
    EXPECT_STREQ(Definition(3303)->caption, "AUX 1 chn 4");
    EXPECT_STREQ(Definition(3703)->caption, "Out  4");
    struct Gap
    {
        // Both ends belong to the gap, so 2190 to 2190 is one number.
        int from, to;
    };
    // 3162 to 3175 is left out of these ranges because the aux controls lie there, mixed with
    // unused numbers.
    for (const Gap g : { Gap { 3016, 3099 }, Gap { 3116, 3161 }, Gap { 3176, 3199 }, Gap { 3216, 3299 },
             Gap { 3316, 3399 }, Gap { 3416, 3699 }, Gap { 2190, 2190 }, Gap { 2218, 2230 } })
        for (int n = g.from; n <= g.to; ++n)
            EXPECT_EQ(Definition(n), nullptr) << n;
    // The unused numbers among the aux controls; the other eight of 3162 to 3175 are the cases of
    // the next test.
    for (int n : { 3163, 3165, 3166, 3168, 3170, 3172 })
        EXPECT_EQ(Definition(n), nullptr) << n;
}

// The aux controls; an override chain takes the chains 0-2560, not every ID the store keeps.
TEST(SetupFXTables, AuxControls)
{
    struct Case
    {
        int number;
        const char *caption;
        int max, text, group;
    };
    // Four controls of aux 1, then the same four of aux 2 with their groups 4 higher.
    const Case cases[] = {
        { 3167, "Override", 2, 102, 27 },
        { 3162, "Chain", 2560, 101, 27 },
        { 3174, "Mod Override", 255, 103, 27 },
        { 3171, "AUX 1 Override Chain Output", 2, 122, 29 },
        { 3169, "Override", 2, 102, 31 },
        { 3164, "Chain", 2560, 101, 31 },
        { 3175, "Mod Override", 255, 103, 31 },
        { 3173, "AUX 2 Override Chain Output", 2, 122, 33 },
    };
    for (const Case &c : cases) {
        const ParamDef *d = Definition(c.number);
        ASSERT_NE(d, nullptr) << c.number;
        EXPECT_STREQ(d->caption, c.caption);
        EXPECT_EQ(d->max, c.max);
        EXPECT_EQ(d->text, c.text);
        EXPECT_EQ(d->group, c.group);
    }
    // The definition has a caption text, yet its look says not to show it.
    EXPECT_FALSE(Definition(3171)->look.caption);
    // Ascending by number; the two "Override Chain Output" controls, 3171 and 3173, have no place
    // in this table.
    const int order[] = { 3162, 3164, 3167, 3169, 3174, 3175 };
    ASSERT_EQ(std::size(kSetupBusPlaces), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(kSetupBusPlaces[i].number, order[i]);
    EXPECT_EQ(QRect(kSetupBusPlaces[0].left, kSetupBusPlaces[0].top, kSetupBusPlaces[0].width,
                  kSetupBusPlaces[0].height),
        QRect(244, 117, 218, 24));
}

// The value texts these controls show.
TEST(SetupFXTables, ValueTexts)
{
    struct Case
    {
        int kind;
        qint64 value;
        const char *text;
    };
    // Kind 107 has two scales: half a dB a step from -95 up (48 is 24.0), one dB a step from -96
    // down (-127 is -48 - 31 = -79.0), with -128 set apart as "OFF". A value without a text, such
    // as 3 for kind 100, gives an empty string.
    const Case cases[] = {
        { 107, -128, "OFF" },
        { 107, -127, "-79.0 dB" },
        { 107, -96, "-48.0 dB" },
        { 107, -95, "-47.5 dB" },
        { 107, -1, "-0.5 dB" },
        { 107, 0, "0.0 dB" },
        { 107, 48, "24.0 dB" },
        { 112, 88, "100.0:1" },
        { 112, 89, "INF" },
        { 111, 255, "3000 mS" },
        { 108, 57, "440 Hz" },
        { 109, 150, "5.000" },
        { 116, -1, "PRG" },
        { 116, 127, "31 dB" },
        { 100, 2, "Y" },
        { 100, 3, "" },
        { 102, 2, "" },
        { 101, 0, "---------------" },
        { 117, 1, "Post" },
        { 122, 2, "Sub" },
        { 115, 1, "SETUP" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(Setup_Module::Let_Setup_Label(c.kind, c.value).toStdString(), c.text)
            << c.kind << " " << c.value;
}
