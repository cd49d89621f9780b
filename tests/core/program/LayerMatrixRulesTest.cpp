/*
 * Checks the rules that turn a layer's stored values into what the matrix and the mixer show: a
 * column's look, whether a gate is open, which range to set, which value to load and where the key
 * map rows lie. Each rule gets a layer built from slot and value pairs and returns a plan, which
 * the tests compare without any window. PrepareRow covers a matrix row with its FX-mode gates,
 * while SetValues covers the load of one cell and treats some parameters differently.
 */
#include <gtest/gtest.h>
#include <tuple>

#include "model/LayerIntClass.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LayerMatrixRules.h"

using namespace LayerMatrixRules;
using LayerMixerRules::ColumnLook;

namespace {

class LayerMatrixRulesTest : public ::testing::Test
{
protected:
    // Runs before each test, so that none depends on another having loaded the labels.
    void SetUp() override { GEN_StrLayer_Module::LoadKLYRLabels(); }

    // Slots have the numbers of the parameters the rules are asked about. Cases that leave a slot
    // out expect it to read as 0, as Pitch Coarse does below.
    static LayerIntClass layerWith(std::initializer_list<std::pair<int, qint64>> values)
    {
        LayerIntClass layer;
        for (const auto &[slot, v] : values)
            layer.SetValue(slot, v);
        return layer;
    }
};

}  // namespace

// The mixer's table without knobs or sliders; a number without a row keeps the look.
TEST_F(LayerMatrixRulesTest, ValueColumnLookHasNoKnobsOrSliders)
{
    struct Case
    {
        qint64 param;
        ColumnLook look;
    };
    // None of the looks expected from a row equals this one, so parameter 77 can match it only if
    // the look passed in is handed back unchanged.
    const ColumnLook before { 0, true, 65 };
    const Case cases[] = {
        { 0, { 0, false, 170 } }, { 2, { 5, true, 60 } }, { 6, { 1, false, 120 } },
        { 15, { 5, true, 60 } },  // a slider in the mixer
        { 28, { 5, true, 55 } },  // a knob in the mixer
        { 76, { 5, true, 50 } }, { 79, { 5, true, 40 } }, { 277, { 0, false, 150 } },
        { 77, before },  // no row
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.param);
        EXPECT_EQ(MatrixLook(before, c.param), c.look);
    }
}

// What a row takes from its layer: ranges by Timbre Shift and aux type, the FX-mode gates, the
// key-map ID range.
TEST_F(LayerMatrixRulesTest, RowsFollowTheirLayerAndItsFxMode)
{
    struct Case
    {
        const char *what;
        LayerIntClass layer;
        qint64 param;
        bool gateOpen, load, setsRange;
        qint64 min, max, value;
    };
    // Timbre Shift moves the two pitch ranges in opposite directions: with 10, XPose runs from
    // -128 + 10 to 127 + 10, Pitch Coarse from -128 - 10 to 127 - 10. A closed gate does not
    // always stop the load: the insert chain in mode 2 is still loaded, the aux send in mode 3 is
    // not. Key map 4000 comes back as it is, although the ID range ends at 999.
    const Case cases[] = {
        { "XPose by Timbre Shift 10", layerWith({ { 7, 10 }, { 2, 3 } }), 2, true, true, true, -118, 137, 3 },
        { "Pitch Coarse by Timbre Shift 10", layerWith({ { 7, 10 } }), 218, true, true, true, -138, 117, 0 },
        { "insert chain in mode 3", layerWith({ { 280, 3 }, { 277, 5 } }), 277, true, true, false, 0, 0, 5 },
        { "FX from layer in mode 3", layerWith({ { 280, 3 }, { 281, 2 } }), 281, true, true, false, 0, 0, 2 },
        { "aux send in mode 3", layerWith({ { 280, 3 }, { 278, 9 } }), 278, false, false, false, 0, 0, 0 },
        { "insert chain in mode 2", layerWith({ { 280, 2 } }), 277, false, true, false, 0, 0, 0 },
        { "FX from layer in mode 1", layerWith({ { 280, 1 } }), 281, false, true, false, 0, 0, 0 },
        { "aux send in %", layerWith({ { 280, 1 }, { 290, 1 }, { 278, 50 } }), 278, true, true, true, 0, 100,
            50 },
        { "aux send in dB", layerWith({ { 280, 1 }, { 291, 0 }, { 279, 7 } }), 279, true, true, true, 0, 120,
            7 },
        { "key map 1", layerWith({ { 0, 4000 } }), 0, true, true, false, 0, 999, 4000 },
        { "Level", layerWith({ { 76, -10 } }), 76, true, true, false, -96, 24, -10 },
        { "ASR 2 Trigger", layerWith({ { 91, 3 } }), 91, true, false, false, 0, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const RowPlan plan = PrepareRow(c.layer, c.param);
        EXPECT_EQ(plan.gateOpen, c.gateOpen);
        EXPECT_EQ(plan.load, c.load);
        EXPECT_EQ(plan.setsRange, c.setsRange);
        // The value is compared only for rows that load one, and the bounds only where the case
        // names one other than 0. A case with 0 and 0 therefore says nothing about min and max.
        if (c.load) {
            EXPECT_EQ(plan.value, c.value);
        }
        if (c.min != 0 || c.max != 0) {
            EXPECT_EQ(plan.min, c.min);
            EXPECT_EQ(plan.max, c.max);
        }
    }
}

TEST_F(LayerMatrixRulesTest, SetValuesRangesFirstAndLeavesTheSendValue)
{
    const ValuesPlan xpose = SetValues(layerWith({ { 7, 12 }, { 2, 4 } }), 2);
    EXPECT_TRUE(xpose.setsRange);
    EXPECT_EQ(xpose.min, -116);
    EXPECT_EQ(xpose.max, 139);
    EXPECT_EQ(xpose.value, 4);
    // The same parameter gets its value from PrepareRow, but here only its range. Type 1 gives 0
    // to 100, and type 2 sets no range at all.
    const ValuesPlan aux = SetValues(layerWith({ { 290, 1 }, { 278, 30 } }), 278);
    EXPECT_TRUE(aux.setsRange);
    EXPECT_EQ(aux.max, 100);
    EXPECT_FALSE(aux.load);
    EXPECT_FALSE(SetValues(layerWith({ { 290, 2 } }), 278).setsRange);
    for (qint64 p : { 104, 300 }) {
        const ValuesPlan none = SetValues(layerWith({}), p);
        EXPECT_FALSE(none.setsRange || none.load) << p;
    }
}

// The layer mixer loads one cell by the same rules: XPose about Timbre Shift 60 or -60, Aux 1 Send
// 0 to 120 in dB with its value left, and 300, 301, 218 and 91 left untouched.
TEST_F(LayerMatrixRulesTest, TheMixersOneCellLoadFollowsTheSameRules)
{
    // The range is again -128 to 127 moved by the shift: -128 + 60 = -68 and 127 - 60 = 67.
    for (const auto &[shift, min, max] : { std::tuple { 60, -68, 187 }, std::tuple { -60, -188, 67 } }) {
        const ValuesPlan xpose = SetValues(layerWith({ { 7, shift }, { 2, 5 } }), 2);
        EXPECT_TRUE(xpose.setsRange) << shift;
        EXPECT_EQ(xpose.min, min) << shift;
        EXPECT_EQ(xpose.max, max) << shift;
        EXPECT_TRUE(xpose.load) << shift;
        EXPECT_EQ(xpose.value, 5) << shift;
    }
    const ValuesPlan dB = SetValues(layerWith({ { 290, 0 }, { 278, 30 } }), 278);
    EXPECT_TRUE(dB.setsRange);
    EXPECT_EQ(dB.min, 0);
    EXPECT_EQ(dB.max, 120);
    EXPECT_FALSE(dB.load);
    // Each slot holds 3, so an empty plan does not come from an empty layer. 218 gets a range from
    // PrepareRow but none here.
    for (qint64 p : { 300, 301, 218, 91 }) {
        const ValuesPlan none = SetValues(layerWith({ { int(p), 3 } }), p);
        EXPECT_FALSE(none.setsRange || none.load) << p;
    }
    const ValuesPlan level = SetValues(layerWith({ { 76, -12 } }), 76);
    EXPECT_FALSE(level.setsRange);
    EXPECT_TRUE(level.load);
    EXPECT_EQ(level.value, -12);
}

// The open layout, 26 pixels a row, the rows from 27 on below the window's 746 pixels; and the
// stacked one of KeyMapTops.
TEST_F(LayerMatrixRulesTest, KeyMapRowsStackAndScroll)
{
    // The top is 56 + 26 * row, so row 31 lies at 862, with its LEDs 8 pixels lower. Row 26 starts
    // at 732 and would need 758 to show whole.
    const KeyMapRowTops row31 = OpenKeyMapTops(31);
    EXPECT_EQ(row31.keyMap1, 862);
    EXPECT_EQ(row31.keyMap2, 862);
    EXPECT_EQ(row31.stereo, 862);
    EXPECT_EQ(row31.leds, 870);
    EXPECT_EQ(OpenKeyMapTops(26).keyMap1, 732) << "cut at the bottom edge";
    EXPECT_GE(OpenKeyMapTops(27).keyMap1, 746) << "below the window";

    const KeyMapRowTops row0 = KeyMapTops(0, 0, 60);
    EXPECT_EQ(row0.leds, 64);
    EXPECT_EQ(row0.stereo, 32);
    EXPECT_EQ(row0.keyMap1, 48);
    EXPECT_EQ(row0.keyMap2, 72);
    // Rows are 60 pixels apart: 64 + 31 * 60 = 1924. With a second argument of 2, rows 0 and 1 go
    // far above the window, and row 2 takes the place row 0 had.
    EXPECT_EQ(KeyMapTops(31, 0, 60).leds, 1924);
    EXPECT_EQ(KeyMapTops(0, 2, 60).leds, -3954);
    EXPECT_EQ(KeyMapTops(1, 2, 60).leds, -3894);
    EXPECT_EQ(KeyMapTops(2, 2, 60).leds, 64);
}
