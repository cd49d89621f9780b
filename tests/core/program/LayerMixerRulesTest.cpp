/*
 * Checks the rules behind the layer mixer's columns as plain function calls, with no window
 * involved. Most tests walk a table of cases, build a layer holding just the slots a rule reads,
 * and compare the returned look, plan, route or control with the expected one. Slots 7, 280, 290
 * and 291 are the shared inputs: they set the ranges and visibility of other cells, both when a
 * cell is prepared and when a neighbouring edit updates it.
 */
#include <gtest/gtest.h>

#include "model/LayerIntClass.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LayerMixerRules.h"

using namespace LayerMixerRules;

namespace {

class LayerMixerRulesTest : public ::testing::Test
{
protected:
    void SetUp() override { GEN_StrLayer_Module::LoadKLYRLabels(); }

    // Pairs are applied in order, so a repeated slot keeps its last value. Slots not listed stay
    // as the default constructor leaves them; the "TS 0" case depends on slot 7 then reading as 0.
    LayerIntClass layerWith(std::initializer_list<std::pair<int, qint64>> values)
    {
        LayerIntClass layer;
        for (const auto &[slot, v] : values)
            layer.SetValue(slot, v);
        return layer;
    }
};

}  // namespace

TEST_F(LayerMixerRulesTest, ColumnLookComesFromTheTableAndSlidersBecomeKnobs)
{
    // No table row below has 5 in its first field, so a case that expects before proves the
    // previous look came back whole rather than being rebuilt from the table.
    const ColumnLook before { 5, true, 60 };
    struct Case
    {
        qint64 param;
        ColumnLook look;
    };
    const Case cases[] = {
        { 76, { 3, true, 50 } },  // a vertical slider in the table
        { 15, { 3, true, 60 } },  // a horizontal slider
        { 19, { 3, true, 35 } },
        { 0, { 0, false, 170 } },
        { 1, { 0, false, 170 } },
        { 6, { 1, false, 120 } },
        { 21, { 1, false, 120 } },
        { 27, { 1, false, 120 } },
        { 136, { 0, false, 120 } },
        { 277, { 0, false, 150 } },
        { 300, { 0, true, 60 } },
        { 77, before },
        { 500, before },
        { 150, before },
        { -1, before },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.param);
        EXPECT_EQ(SetParLayControl(before, c.param), c.look);
    }
    // A look left by an unknown number never keeps a slider kind.
    EXPECT_EQ(SetParLayControl({ 4, true, 50 }, 77).CTM, 3);
}

TEST_F(LayerMixerRulesTest, OpeningColumnsFallBackToTheDefaultSet)
{
    using Set = std::array<qint64, kColumns>;
    EXPECT_EQ(OpeningColumns(Set { 0, 0, 0, 0, 0 }), (Set { 2, 3, 4, 5, 7 }));
    // The first number decides for the whole set: a leading 0 discards the four usable numbers
    // behind it as well.
    EXPECT_EQ(OpeningColumns(Set { 0, 9, 10, 11, 12 }), (Set { 2, 3, 4, 5, 7 }));
    EXPECT_EQ(OpeningColumns(Set { 76, 9, 10, 11, 12 }), (Set { 76, 9, 10, 11, 12 }));
}

TEST_F(LayerMixerRulesTest, CellRangesFollowTimbreShiftAndAuxType)
{
    struct Case
    {
        const char *what;
        LayerIntClass layer;
        qint64 param;
        qint64 min;
        qint64 max;
    };
    // XPose moves its -128 to 127 range up by slot 7, so 60 gives -68 to 187. Pitch Coarse moves
    // the opposite way: 10 gives -138 to 117. For the aux sends, slot 290 picks the upper limit of
    // 278 and slot 291 that of 279: 120 when the slot is 0, 100 when it is 1.
    const Case cases[] = {
        { "XPose, TS 60", layerWith({ { 7, 60 } }), 2, -68, 187 },
        { "XPose, TS -60", layerWith({ { 7, -60 } }), 2, -188, 67 },
        { "XPose, TS 10", layerWith({ { 7, 10 } }), 2, -118, 137 },
        { "Pitch Coarse, TS 10", layerWith({ { 7, 10 } }), 218, -138, 117 },
        { "XPose, TS 0", layerWith({}), 2, -128, 127 },
        { "Aux 1 Send dB", layerWith({ { 280, 1 }, { 290, 0 } }), 278, 0, 120 },
        { "Aux 1 Send %", layerWith({ { 280, 1 }, { 290, 1 } }), 278, 0, 100 },
        { "Aux 2 Send %", layerWith({ { 280, 1 }, { 291, 1 } }), 279, 0, 100 },
        { "no catalogue entry", layerWith({}), 150, 0, 0 },
        { "ASR 2 Delay", layerWith({}), 93, 0, 249 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CellPlan plan = PrepareCell(c.layer, c.param);
        EXPECT_EQ(plan.min, c.min);
        EXPECT_EQ(plan.max, c.max);
    }
    // Slot 150 holds 3 here, yet nothing is loaded, because a number without a catalogue entry has
    // no range to show it in.
    EXPECT_FALSE(PrepareCell(layerWith({ { 150, 3 } }), 150).load);
}

TEST_F(LayerMixerRulesTest, FxModeDecidesWhichCellsShowAndAllLoadTheLayersValue)
{
    struct Case
    {
        qint64 mode;
        qint64 param;
        bool shown;
    };
    const Case cases[] = {
        { 0, 281, false },
        { 1, 281, false },
        { 2, 281, true },
        { 0, 277, false },
        { 1, 277, true },
        { 2, 277, false },
        { 0, 278, false },
        { 1, 278, true },
        { 2, 278, false },
        { 0, 326, false },
        { 1, 326, true },
        { 2, 76, true },
        // A mode byte beyond 2 (from a file) hides neither: only 0 and 1 hide the layer choice,
        // only 0 and 2 the FX settings; the sends still show in mode 1 alone.
        { 3, 281, true },
        { 255, 281, true },
        { 3, 277, true },
        { 3, 290, true },
        { 255, 326, true },
        { 3, 278, false },
        { 255, 279, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " param " << c.param);
        // The redirect to slot 0 keeps the 5 from overwriting the mode, should a case ever name
        // 280 itself.
        const LayerIntClass layer = layerWith({ { 280, c.mode }, { c.param == 280 ? 0 : int(c.param), 5 } });
        const CellPlan plan = PrepareCell(layer, c.param);
        EXPECT_EQ(plan.shown, c.shown);
        // Checked for hidden cells too: visibility and loading are separate answers, and a hidden
        // cell still carries the layer's 5.
        EXPECT_TRUE(plan.load);
        EXPECT_EQ(plan.value, 5);
    }
    // ASR 2 Delay keeps no stale value either.
    const CellPlan asr = PrepareCell(layerWith({ { 93, 17 } }), 93);
    EXPECT_TRUE(asr.load);
    EXPECT_EQ(asr.value, 17);
}

TEST_F(LayerMixerRulesTest, UpdateOtherReRangesAndShowsByMode)
{
    const LayerIntClass ts = layerWith({ { 7, 10 } });
    OtherPlan p = UpdateOther(ts, 7, 2);
    EXPECT_TRUE(p.setRange);
    EXPECT_EQ(p.min, -118);
    EXPECT_EQ(p.max, 137);
    EXPECT_EQ(p.visibility, OtherPlan::Unchanged);
    p = UpdateOther(ts, 7, 218);
    EXPECT_EQ(p.min, -138);
    EXPECT_EQ(p.max, 117);
    // Re-ranging needs both sides to match: an edit of 7 leaves 76 alone, and an edit of 76 leaves
    // 2 alone.
    EXPECT_FALSE(UpdateOther(ts, 7, 76).setRange);
    EXPECT_FALSE(UpdateOther(ts, 76, 2).setRange);

    struct Case
    {
        qint64 mode;
        qint64 shown;
        OtherPlan::Visibility visibility;
    };
    // Unlike PrepareCell, which must answer shown or not, an update can leave a cell as it is.
    // Mode 3 does so for both 281 and 292, and a cell such as 76 is untouched by the mode.
    const Case cases[] = {
        { 0, 281, OtherPlan::Hide },
        { 1, 281, OtherPlan::Hide },
        { 2, 281, OtherPlan::Show },
        { 0, 292, OtherPlan::Hide },
        { 1, 292, OtherPlan::Show },
        { 2, 292, OtherPlan::Hide },
        { 1, 76, OtherPlan::Unchanged },
        { 3, 281, OtherPlan::Unchanged },
        { 3, 292, OtherPlan::Unchanged },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " shown " << c.shown);
        const OtherPlan plan = UpdateOther(layerWith({ { 280, c.mode }, { int(c.shown), 1 } }), 280, c.shown);
        EXPECT_EQ(plan.visibility, c.visibility);
        // Load and value are pinned only where visibility changes, and Hide has to load as well as
        // Show.
        if (c.visibility != OtherPlan::Unchanged) {
            EXPECT_TRUE(plan.load);
            EXPECT_EQ(plan.value, 1);
        }
    }
}

TEST_F(LayerMixerRulesTest, ColumnEditsTakeTheirRoute)
{
    struct Case
    {
        qint64 param;
        bool globals;
        ColumnRoute route;
    };
    // With globals on, 94 and 104 are dropped; they are among the layer slots that the global page
    // forms replace with program parameters. 90 sits just below the first replaced slot, 91, and
    // still goes through.
    const Case cases[] = {
        { 301, false, ColumnRoute::Drop },
        { 300, true, ColumnRoute::PutOnly },
        { 94, true, ColumnRoute::Drop },
        { 94, false, ColumnRoute::PutAndUpdate },
        { 104, true, ColumnRoute::Drop },
        { 90, true, ColumnRoute::PutAndUpdate },
        { 76, true, ColumnRoute::PutAndUpdate },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.param);
        EXPECT_EQ(ColumnEdit(c.param, c.globals), c.route);
    }
}

TEST_F(LayerMixerRulesTest, KeyboardTargetCodesNameTheirControl)
{
    using K = ActiveControl::Kind;
    struct Case
    {
        qint64 code;
        ActiveControl control;
    };
    // From 1000 up, the thousands digit less one is the column and the rest is the item: 4007
    // gives column 3, item 7. Below that, hundreds 1 to 4 choose the kind, so 203 is KeyMap2 with
    // 3. Codes outside these bands, such as 99, 600 and 6000, give an empty control.
    const Case cases[] = {
        { 0, {} },
        { 99, {} },
        { 100, { K::KeyMap1, 0, 0 } },
        { 203, { K::KeyMap2, 0, 3 } },
        { 305, { K::Stereo, 0, 5 } },
        { 402, { K::Header, 0, 2 } },
        { 1000, { K::Column, 0, 0 } },
        { 4007, { K::Column, 3, 7 } },
        { 5031, { K::Column, 4, 31 } },
        { 600, {} },
        { 6000, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DecodeActCnt(c.code), c.control);
    }
    // The inverse of the decoding above: (3 + 1) * 1000 + 7. Both directions must change together.
    EXPECT_EQ(ColumnCode(3, 7), 4007);
}
