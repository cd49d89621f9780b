#include <gtest/gtest.h>

#include <map>
#include <set>

#include "master/MasterDefinitions.h"
#include "master/MasterRoutingDefinitions.h"
#include "params/ParamDomain.h"

using namespace New_MasterModule;

namespace {

const ParamDef *def(int n)
{
    return ParamDomain::Find(711)->Definition(n);
}

// The placement of a parameter among every master placement table.
const ParamPlace *placeOf(int n)
{
    const std::span<const ParamPlace> tables[]
        = { kMasterMidiPlaces, kMasterCommonPlaces, kMasterEQPlaces, kMasterCompPlaces, kMasterEQBarPlaces,
              kMasterModePlaces, kMasterRouting3000Places, kMasterRouting3100Places, kMasterRouting3200Places,
              kMasterRouting3300Places, kMasterRouting3400Places, kMasterRouting3500Places,
              kMasterRouting3600Places, kMasterBusPlaces, kMasterBusOutputPlaces };
    for (std::span<const ParamPlace> table : tables)
        for (const ParamPlace &p : table)
            if (p.number == n)
                return &p;
    return nullptr;
}

}  // namespace

// The MIDI, common, EQ and compressor rows as the instrument's master pages list them: number,
// caption, range, value-text kind, control type, place, value width, alignment, bevel.
TEST(MasterTables, SettingsRowsMatchTheirPages)
{
    struct Row
    {
        int number;
        const char *caption;
        int min, max, text, kind, left, top, width, height, labelWidth, align;
        bool bevel;
    };
    // clang-format off
    const Row rows[] = {
    {2, "Numeric Entry", 0, 1, 224, 0, 358, 160, 160, 24, 60, 1, false},
    {4, "Tune", -100, 100, 221, 5, 31, 27, 131, 24, 50, 1, true},
    {6, "Transpose", -128, 100, 203, 5, 31, 51, 131, 24, 50, 1, true},
    {8, "Velocity Map", 1, 10, 204, 0, 358, 27, 180, 24, 100, 1, false},
    {10, "Pressure Map", 1, 7, 205, 0, 358, 51, 180, 24, 100, 1, false},
    {12, "Intonation", 0, 2560, 222, 0, 358, 75, 180, 24, 100, 1, false},
    {14, "Intonation Key", 0, 11, 223, 0, 358, 99, 180, 24, 55, 1, true},
    {16, "Digital Output", 0, 9, 214, 0, 31, 136, 164, 24, 80, 1, false},
    {18, "General MIDI", 0, 1, 206, 0, 358, 208, 160, 24, 40, 1, false},
    {20, "Drum Remap", 0, 1, 213, 0, 31, 99, 131, 24, 55, 1, false},
    {21, "Tempo", 20, 300, 219, 5, 184, 27, 105, 24, 60, 1, true},
    {22, ":", 0, 99, 226, 5, 293, 27, 38, 24, 30, 1, true},
    {24, "Clock source", 0, 1, 216, 0, 184, 51, 147, 24, 70, 1, false},
    {26, "Output Clock", 0, 1, 206, 1, 184, 75, 87, 24, 160, 1, false},
    {29, "Master Table Lock", 0, 1, 206, 0, 358, 184, 160, 24, 55, 1, false},
    {30, "Demo Button", 0, 1, 206, 0, 31, 284, 123, 24, 45, 1, false},
    {32, "Default Sequence", 1, 2560, 220, 0, 31, 260, 254, 24, 160, 1, false},
    {33, "Digital Output Volume", 0, 1, 217, 0, 31, 160, 214, 24, 80, 1, false},
    {34, "Buttons Mode", 0, 1, 206, 0, 31, 75, 131, 24, 55, 1, false},
    {36, "Key Action Map", 0, 5, 218, 0, 358, 123, 180, 24, 100, 1, false},
    {40, "AUX Out Pair Mode", 0, 1, 215, 0, 31, 193, 254, 24, 140, 1, false},
    {42, "Control Multi", 1, 2560, 200, 0, 44, 32, 240, 24, 160, 1, false},
    {43, "Destination", 1, 7, 201, 0, 44, 57, 240, 24, 160, 1, false},
    {45, "Velocity Map", 1, 10, 204, 0, 44, 134, 187, 24, 100, 1, false},
    {47, "Pressure Map", 1, 7, 205, 0, 44, 159, 187, 24, 100, 1, false},
    {48, "Prog Change", 0, 1, 206, 0, 44, 85, 129, 24, 50, 1, false},
    {49, "Change Setups", 0, 1, 207, 0, 44, 185, 187, 24, 100, 1, false},
    {50, "Receive/Transmit Channel", 0, 15, 202, 0, 44, 221, 187, 24, 40, 1, false},
    {51, "MIDI Mode", 1, 3, 208, 0, 330, 32, 128, 24, 60, 1, false},
    {52, "All Notes Off", 0, 1, 209, 0, 330, 60, 188, 24, 70, 1, false},
    {53, "Program Change Mode", 0, 2, 210, 0, 330, 83, 188, 24, 70, 1, false},
    {55, "Velocity Map", 1, 10, 204, 0, 330, 111, 188, 24, 100, 1, false},
    {57, "Pressure Map", 1, 7, 205, 0, 330, 134, 188, 24, 100, 1, false},
    {58, "Sysex ID", 0, 127, 0, 0, 330, 157, 96, 24, 40, 1, false},
    {59, "Bank Select", 1, 3, 211, 0, 464, 157, 128, 24, 60, 1, false},
    {60, "Local Keyboard", 0, 16, 212, 0, 330, 185, 188, 24, 90, 1, false},
    {62, "Transpose", -128, 127, 203, 5, 44, 107, 129, 24, 50, 1, true},
    {70, "FX Mode", 0, 1, 225, 0, 31, 226, 254, 24, 140, 1, false},
    {189, "In/Out", 0, 1, 104, 0, 22, 38, 50, 32, 50, 0, false},
    {191, "Gain", -127, 48, 107, 3, 119, 26, 60, 80, 52, 1, true},
    {193, "Freq", -11, 127, 108, 3, 119, 111, 60, 80, 60, 1, true},
    {195, "Out Gain", -127, 48, 107, 3, 32, 89, 60, 80, 52, 1, true},
    {197, "Gain", -127, 48, 107, 3, 205, 26, 60, 80, 52, 1, true},
    {199, "Freq", -11, 127, 108, 3, 205, 111, 60, 80, 60, 1, true},
    {201, "Gain", -127, 48, 107, 3, 293, 26, 60, 80, 52, 1, true},
    {203, "Freq", -11, 127, 108, 3, 293, 111, 60, 80, 60, 1, true},
    {205, "Width", 0, 151, 109, 3, 357, 74, 60, 80, 45, 1, true},
    {207, "Gain", -127, 48, 107, 3, 444, 26, 60, 80, 52, 1, true},
    {209, "Freq", 0, 127, 108, 3, 444, 111, 60, 80, 60, 1, true},
    {211, "Width", 0, 151, 109, 3, 507, 74, 60, 80, 45, 1, true},
    {213, "Gain", -127, 48, 107, 3, 594, 26, 60, 80, 52, 1, true},
    {215, "Freq", 0, 127, 108, 3, 594, 111, 60, 80, 60, 1, true},
    {217, "Width", 0, 150, 109, 3, 657, 74, 60, 80, 45, 1, true},
    {231, "In/Out", 0, 1, 104, 0, 22, 45, 50, 32, 50, 0, false},
    {233, "SC Input", 0, 2, 105, 0, 22, 87, 70, 32, 70, 0, false},
    {235, "Fdbk Com Prs", 0, 1, 104, 0, 22, 135, 70, 32, 50, 0, false},
    {237, "Out Gain", -128, 48, 107, 3, 115, 25, 70, 80, 52, 1, true},
    {239, "ComPrsChar", 0, 2, 106, 0, 186, 25, 70, 32, 70, 0, false},
    {241, "Crossover 1", -11, 127, 108, 3, 115, 111, 70, 80, 60, 1, true},
    {243, "Crossover 2", -11, 127, 108, 3, 186, 111, 70, 80, 60, 1, true},
    {245, "Attack", 0, 254, 110, 3, 273, 26, 60, 80, 60, 1, true},
    {247, "Release", 0, 255, 111, 3, 337, 26, 60, 80, 60, 1, true},
    {249, "Smth", 0, 254, 110, 3, 401, 26, 60, 80, 60, 1, true},
    {251, "Ratio", 0, 89, 112, 3, 273, 111, 60, 80, 60, 1, true},
    {253, "Threshold", -127, 0, 107, 3, 337, 111, 60, 80, 52, 1, true},
    {255, "MakeUp", -128, 48, 107, 3, 401, 111, 60, 80, 52, 1, true},
    {257, "Attack", 0, 254, 110, 3, 483, 26, 60, 80, 60, 1, true},
    {259, "Release", 0, 255, 111, 3, 547, 26, 60, 80, 60, 1, true},
    {261, "Smth", 0, 254, 110, 3, 611, 26, 60, 80, 60, 1, true},
    {263, "Ratio", 0, 89, 112, 3, 483, 111, 60, 80, 60, 1, true},
    {265, "Threshold", -127, 0, 107, 3, 547, 111, 60, 80, 52, 1, true},
    {267, "MakeUp", -128, 48, 107, 3, 611, 111, 60, 80, 52, 1, true},
    {269, "Attack", 0, 254, 110, 3, 693, 26, 60, 80, 60, 1, true},
    {271, "Release", 0, 255, 111, 3, 757, 26, 60, 80, 60, 1, true},
    {273, "Smth", 0, 254, 110, 3, 821, 26, 60, 80, 60, 1, true},
    {275, "Ratio", 0, 89, 112, 3, 693, 111, 60, 80, 60, 1, true},
    {277, "Threshold", -127, 0, 107, 3, 757, 111, 60, 80, 52, 1, true},
    {279, "MakeUp", -128, 48, 107, 3, 821, 111, 60, 80, 52, 1, true},
    {282, "Order", 0, 1, 113, 0, 123, 3, 182, 21, 120, 1, false},
    {283, "Bypass", 0, 1, 114, 0, 335, 3, 210, 21, 140, 1, false},
    {284, "Mode", 0, 1, 115, 0, 140, 3, 132, 21, 90, 1, false},
    };
    // clang-format on
    std::set<int> listed;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        listed.insert(r.number);
        const ParamDef *d = def(r.number);
        const ParamPlace *p = placeOf(r.number);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(d->caption, r.caption);
        EXPECT_EQ(std::vector<int>({ d->min, d->max, d->text, d->look.kind }),
            std::vector<int>({ r.min, r.max, r.text, r.kind }));
        EXPECT_EQ(std::vector<int>({ p->left, p->top, p->width, p->height }),
            std::vector<int>({ r.left, r.top, r.width, r.height }));
        EXPECT_EQ(d->look.labelWidth, r.labelWidth);
        EXPECT_EQ(d->look.align, r.align);
        EXPECT_EQ(d->look.bevel, r.bevel);
        EXPECT_EQ(d->look.knobType, 1);
        EXPECT_EQ(d->look.backStyle, d->group == 5 ? 1 : 0);
        EXPECT_EQ(d->visible, r.number != 18 && r.number != 284);
    }
    EXPECT_EQ(listed.size(), 81u);
    // Every master number up to 299 that has a row is one of these.
    for (int n = 0; n < 300; ++n)
        EXPECT_EQ(def(n) != nullptr, listed.count(n) == 1) << n;

    // Like captions keep their own ranges; only 26 is an LED.
    struct Range
    {
        int number, min, max;
    };
    for (const Range &r :
        { Range { 62, -128, 127 }, Range { 6, -128, 100 }, Range { 195, -127, 48 }, Range { 237, -128, 48 },
            Range { 205, 0, 151 }, Range { 217, 0, 150 }, Range { 209, 0, 127 }, Range { 193, -11, 127 } }) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(def(r.number)->min, r.min);
        EXPECT_EQ(def(r.number)->max, r.max);
    }
    std::vector<int> leds;
    for (int n : listed)
        if (def(n)->look.kind == 1)
            leds.push_back(n);
    EXPECT_EQ(leds, std::vector<int> { 26 });
    // The groups decide the send route: MIDI 30, common 31, EQ 3, compressor 1, order/bypass/mode 5.
    const std::map<int, int> groups { { 42, 30 }, { 60, 30 }, { 2, 31 }, { 70, 31 }, { 18, 31 }, { 189, 3 },
        { 217, 3 }, { 231, 1 }, { 279, 1 }, { 282, 5 }, { 284, 5 } };
    for (const auto &[n, g] : groups)
        EXPECT_EQ(def(n)->group, g) << n;
}

// Member k of a per-channel block is channel k + 1, side by side from Left 9 in steps of 59.
TEST(MasterTables, RoutingRowsByChannel)
{
    struct Case
    {
        int number;
        const char *caption;
        int left, min, max, group, text, labelWidth, backStyle;
    };
    const Case cases[] = {
        { 3003, "4", 186, 0, 1, 7, 100, 40, 1 },
        { 3100, "1", 9, 0, 2, 13, 117, 40, 1 },
        { 3215, "16", 894, 0, 2, 21, 117, 40, 1 },
        { 3309, "AUX 1 chn 10", 540, -1, 127, 11, 116, 50, 1 },
        { 3408, "AUX 2 chn 9", 481, -1, 127, 19, 116, 50, 1 },
        { 3500, "AUX 1 chn 1", 9, -1, 127, 9, 100, 40, 1 },
        { 3615, "AUX 2 chn 16", 894, -1, 127, 15, 100, 40, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        const ParamDef *d = def(c.number);
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->caption, c.caption);
        EXPECT_EQ(placeOf(c.number)->left, c.left);
        EXPECT_EQ(placeOf(c.number)->top, 7);
        EXPECT_EQ(
            std::vector<int>({ d->min, d->max, d->group, d->text, d->look.labelWidth, d->look.backStyle }),
            std::vector<int>({ c.min, c.max, c.group, c.text, c.labelWidth, c.backStyle }));
        EXPECT_EQ(d->look.kind, 0);
        EXPECT_EQ(d->look.align, 0);
    }
    // The bus controls, and nothing between the blocks or past them.
    struct Bus
    {
        int number;
        const char *caption;
        int max, group, left, top;
        bool caption_shown;
    };
    for (const Bus &b : { Bus { 3162, "Chain", 2560, 23, 244, 73, true },
             Bus { 3164, "Chain", 2560, 27, 244, 221, true },
             Bus { 3169, "Override", 2, 27, 131, 221, true },
             Bus { 3175, "Mod Override", 255, 27, 531, 221, true },
             Bus { 3171, "AUX 1 Override Chain Output", 2, 25, 466, 102, false },
             Bus { 3173, "AUX 2 Override Chain Output", 2, 29, 531, 250, false } }) {
        SCOPED_TRACE(b.number);
        ASSERT_NE(def(b.number), nullptr);
        EXPECT_STREQ(def(b.number)->caption, b.caption);
        EXPECT_EQ(std::vector<int>({ def(b.number)->max, def(b.number)->group, placeOf(b.number)->left,
                      placeOf(b.number)->top }),
            std::vector<int>({ b.max, b.group, b.left, b.top }));
        EXPECT_EQ(def(b.number)->look.caption, b.caption_shown);
    }
    int defined = 0;
    for (int n = 300; n <= 4000; ++n)
        defined += def(n) != nullptr;
    EXPECT_EQ(defined, 7 * 16 + 8);
    for (int n : { 3016, 3099, 3116, 3161, 3163, 3165, 3166, 3168, 3170, 3172, 3176, 3199, 3216, 3299, 3316,
             3416, 3516, 3599, 3616, 4000 })
        EXPECT_EQ(def(n), nullptr) << n;
}
