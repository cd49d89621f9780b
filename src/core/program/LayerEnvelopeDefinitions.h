/*
 * Compile-time tables for three envelopes and two LFOs, numbered so that handlers can calculate
 * with the numbers. Within an envelope the times are one unbroken run and the levels another, in
 * segment order, and LAYR_Par_MouseUp turns the distance from the start of a run into the graph
 * point to move: 30 - 28 + 1 is point 3. Inserting or reordering numbers therefore means changing
 * kGraphPoints in LayerHandlers as well. The amplitude envelope departs from this with its seventh
 * level, 144, which has a fixed point there. The second LFO is computed from the first.
 */
#pragma once
#include "LayerRowRepeats.h"

// The layer page's envelope and LFO controls: what each one is (definitions)
// and where it is drawn on its page (placements), one row per control in the order they are built.
namespace New_ProgramModule {

// clang-format off
inline constexpr ParamDef kLayerAmpEnvelopeDefinitions[] = {
    {.number = 28, .caption = "Attack 1", .max = 255, .group = 327, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 29, .caption = "Attack 2", .max = 255, .group = 327, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 30, .caption = "Attack 3", .max = 255, .group = 327, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 31, .caption = "Decay 1", .max = 255, .group = 327, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 32, .caption = "Release 1", .max = 255, .group = 327, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 33, .caption = "Release 2", .max = 255, .group = 327, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 34, .caption = "Release 3", .max = 255, .group = 327, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 35, .max = 100, .group = 329, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 36, .max = 100, .group = 329, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 37, .max = 100, .group = 329, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 38, .max = 100, .group = 329, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 39, .max = 100, .group = 329, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 40, .max = 100, .group = 329, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 41, .caption = "Mode", .max = 1, .group = 333, .look = {.kind = 0, .labelWidth = 65, .align = 1, .bevel = true}},
    {.number = 42, .caption = "Loop", .max = 6, .group = 325, .look = {.kind = 0, .labelWidth = 65, .align = 1, .bevel = true}},
    {.number = 43, .max = 31, .group = 325, .look = {.kind = 0, .labelWidth = 50, .align = 1, .bevel = true, .caption = false}},
    {.number = 144, .max = 100, .group = 331, .look = {.kind = 5, .labelWidth = 55, .align = 1, .caption = false}},
};
// Segments stand 64 apart from left 17, so the seventh is at 17 + 6 x 64 = 401, and a level shares
// the left edge of the time above it. The times end at 36 + 30 = 66 and the levels start at 65, so
// the two rows overlap by one. Nothing stands below the seventh time: its level, 144, is placed at
// 577, -61. The negative top puts it above the origin these coordinates count from and must not be
// clamped to zero.
inline constexpr ParamPlace kLayerAmpEnvelopePlaces[] = {
    {.number = 28, .left = 17, .top = 36, .width = 55, .height = 30},
    {.number = 29, .left = 81, .top = 36, .width = 55, .height = 30},
    {.number = 30, .left = 145, .top = 36, .width = 55, .height = 30},
    {.number = 31, .left = 209, .top = 36, .width = 55, .height = 30},
    {.number = 32, .left = 273, .top = 36, .width = 55, .height = 30},
    {.number = 33, .left = 337, .top = 36, .width = 55, .height = 30},
    {.number = 34, .left = 401, .top = 36, .width = 55, .height = 30},
    {.number = 35, .left = 17, .top = 65, .width = 55, .height = 18},
    {.number = 36, .left = 81, .top = 65, .width = 55, .height = 18},
    {.number = 37, .left = 145, .top = 65, .width = 55, .height = 18},
    {.number = 38, .left = 209, .top = 65, .width = 55, .height = 18},
    {.number = 39, .left = 273, .top = 65, .width = 55, .height = 18},
    {.number = 40, .left = 337, .top = 65, .width = 55, .height = 18},
    {.number = 41, .left = 155, .top = 9, .width = 96, .height = 22},
    {.number = 42, .left = 276, .top = 9, .width = 100, .height = 22},
    {.number = 43, .left = 386, .top = 9, .width = 50, .height = 22},
    {.number = 144, .left = 577, .top = -61, .width = 55, .height = 18},
};

// The times, levels and Loop pair are numbered 16 above those of the amplitude envelope: 28
// becomes 44, 35 becomes 51 and 42 becomes 58. The levels go down to -100 here, and kGraphPoints
// adds 100 to them, so -100 reaches the graph as 0, 0 as 100 and 100 as 200; a different minimum
// needs a different offset there. The seventh level, 57, continues the run, so it needs no fixed
// point as 144 does. There is no Mode row.
inline constexpr ParamDef kLayerEnvelope2Definitions[] = {
    {.number = 44, .caption = "Attack 1", .max = 255, .group = 337, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 45, .caption = "Attack 2", .max = 255, .group = 337, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 46, .caption = "Attack 3", .max = 255, .group = 337, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 47, .caption = "Decay 1", .max = 255, .group = 337, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 48, .caption = "Release 1", .max = 255, .group = 337, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 49, .caption = "Release 2", .max = 255, .group = 337, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 50, .caption = "Release 3", .max = 255, .group = 337, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 51, .min = -100, .max = 100, .group = 339, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 52, .min = -100, .max = 100, .group = 339, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 53, .min = -100, .max = 100, .group = 339, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 54, .min = -100, .max = 100, .group = 339, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 55, .min = -100, .max = 100, .group = 339, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 56, .min = -100, .max = 100, .group = 339, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 57, .min = -100, .max = 100, .group = 339, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 58, .caption = "Loop", .max = 6, .group = 335, .look = {.kind = 0, .labelWidth = 65, .align = 1, .bevel = true}},
    {.number = 59, .max = 31, .group = 335, .look = {.kind = 0, .labelWidth = 50, .align = 1, .bevel = true, .caption = false}},
};
// The same grid as the amplitude envelope, but with a level below the seventh time too: 57 under
// 50, both at 401. Loop keeps its left edge of 276 although no Mode box stands before it, and is
// 93 wide instead of 100, so it ends at 369, 17 before number 59.
inline constexpr ParamPlace kLayerEnvelope2Places[] = {
    {.number = 44, .left = 17, .top = 36, .width = 55, .height = 30},
    {.number = 45, .left = 81, .top = 36, .width = 55, .height = 30},
    {.number = 46, .left = 145, .top = 36, .width = 55, .height = 30},
    {.number = 47, .left = 209, .top = 36, .width = 55, .height = 30},
    {.number = 48, .left = 273, .top = 36, .width = 55, .height = 30},
    {.number = 49, .left = 337, .top = 36, .width = 55, .height = 30},
    {.number = 50, .left = 401, .top = 36, .width = 55, .height = 30},
    {.number = 51, .left = 17, .top = 65, .width = 55, .height = 18},
    {.number = 52, .left = 81, .top = 65, .width = 55, .height = 18},
    {.number = 53, .left = 145, .top = 65, .width = 55, .height = 18},
    {.number = 54, .left = 209, .top = 65, .width = 55, .height = 18},
    {.number = 55, .left = 273, .top = 65, .width = 55, .height = 18},
    {.number = 56, .left = 337, .top = 65, .width = 55, .height = 18},
    {.number = 57, .left = 401, .top = 65, .width = 55, .height = 18},
    {.number = 58, .left = 276, .top = 9, .width = 93, .height = 22},
    {.number = 59, .left = 386, .top = 9, .width = 50, .height = 22},
};

// Numbers are those of envelope 2 plus 16 and groups those of envelope 2 plus 6: 44 in group 337
// becomes 60 in group 343. The level rows name their segment, yet their look turns the caption
// off, since the time above already shows it. Several of these numbers, 67 to 69 among them, also
// exist as program-global controls: PRGGLB_SET_L refreshes those through Par_SetValueC and the
// layer's through Par_SetValueL, so a number alone does not tell which one is meant.
inline constexpr ParamDef kLayerEnvelope3Definitions[] = {
    {.number = 60, .caption = "Attack 1", .max = 255, .group = 343, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 61, .caption = "Attack 2", .max = 255, .group = 343, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 62, .caption = "Attack 3", .max = 255, .group = 343, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 63, .caption = "Decay 1", .max = 255, .group = 343, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 64, .caption = "Release 1", .max = 255, .group = 343, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 65, .caption = "Release 2", .max = 255, .group = 343, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 66, .caption = "Release 3", .max = 255, .group = 343, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 67, .caption = "Attack 1", .min = -100, .max = 100, .group = 345, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 68, .caption = "Attack 2", .min = -100, .max = 100, .group = 345, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 69, .caption = "Attack 3", .min = -100, .max = 100, .group = 345, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 70, .caption = "Decay 1", .min = -100, .max = 100, .group = 345, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 71, .caption = "Release 1", .min = -100, .max = 100, .group = 345, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 72, .caption = "Release 2", .min = -100, .max = 100, .group = 345, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 73, .caption = "Release 3", .min = -100, .max = 100, .group = 345, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 74, .caption = "Loop", .max = 6, .group = 341, .look = {.kind = 0, .labelWidth = 65, .align = 1, .bevel = true}},
    {.number = 75, .max = 31, .group = 341, .look = {.kind = 0, .labelWidth = 50, .align = 1, .bevel = true, .caption = false}},
};
// The rectangles equal those of envelope 2 row for row, 16 numbers on: 60 lies where 44 does and
// 75 where 59 does. They are written out and not derived with RepeatedPlaces, so a layout change
// to one envelope has to be repeated in the other by hand.
inline constexpr ParamPlace kLayerEnvelope3Places[] = {
    {.number = 60, .left = 17, .top = 36, .width = 55, .height = 30},
    {.number = 61, .left = 81, .top = 36, .width = 55, .height = 30},
    {.number = 62, .left = 145, .top = 36, .width = 55, .height = 30},
    {.number = 63, .left = 209, .top = 36, .width = 55, .height = 30},
    {.number = 64, .left = 273, .top = 36, .width = 55, .height = 30},
    {.number = 65, .left = 337, .top = 36, .width = 55, .height = 30},
    {.number = 66, .left = 401, .top = 36, .width = 55, .height = 30},
    {.number = 67, .left = 17, .top = 65, .width = 55, .height = 18},
    {.number = 68, .left = 81, .top = 65, .width = 55, .height = 18},
    {.number = 69, .left = 145, .top = 65, .width = 55, .height = 18},
    {.number = 70, .left = 209, .top = 65, .width = 55, .height = 18},
    {.number = 71, .left = 273, .top = 65, .width = 55, .height = 18},
    {.number = 72, .left = 337, .top = 65, .width = 55, .height = 18},
    {.number = 73, .left = 401, .top = 65, .width = 55, .height = 18},
    {.number = 74, .left = 276, .top = 9, .width = 93, .height = 22},
    {.number = 75, .left = 386, .top = 9, .width = 50, .height = 22},
};

// Min Rate goes down to -4, while Max Rate sets no minimum of its own; they share the upper end of
// 184. The five rows have one group, so a change to any of them asks LayerRouting for the
// dependents of 359, with that control's value. They are also the template of the second LFO: a
// row added here takes up the number 5 higher too, and 101 is already the copy of 96.
inline constexpr ParamDef kLayerLfo1Definitions[] = {
    {.number = 96, .caption = "Min Rate", .min = -4, .max = 184, .group = 359, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .sliderSize = 100, .knobType = 1}},
    {.number = 97, .caption = "Max Rate", .max = 184, .group = 359, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .sliderSize = 100, .knobType = 1}},
    {.number = 98, .caption = "Rate Control", .max = 998, .group = 359, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 99, .caption = "Shape", .max = 59, .group = 359, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 100, .caption = "Phase", .max = 3, .group = 359, .look = {.kind = 2, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 100}},
};
// The two rate knobs stand side by side, 83 to 153 and 158 to 228, with three wide rows to their
// right. Those end at one edge: 237 + 202 and 247 + 192 are both 439. Rate Control is the lowest
// of them, although its number comes before Shape and Phase; its bottom, 64 + 24 = 88, meets that
// of the knobs, 11 + 77.
inline constexpr ParamPlace kLayerLfo1Places[] = {
    {.number = 96, .left = 83, .top = 11, .width = 70, .height = 77},
    {.number = 97, .left = 158, .top = 11, .width = 70, .height = 77},
    {.number = 98, .left = 247, .top = 64, .width = 192, .height = 24},
    {.number = 99, .left = 237, .top = 11, .width = 202, .height = 24},
    {.number = 100, .left = 237, .top = 34, .width = 202, .height = 24},
};

// Numbers 96 to 100 become 101 to 105, the ones PRGGLB_SET_L refreshes when the program's globals
// are off. Unlike the DSP blocks, the copy is given a group, 362, so a change to this LFO is not
// taken for one to the first, whose group is 359.
inline constexpr auto kLayerLfo2Definitions = RepeatedDefinitions(kLayerLfo1Definitions, 5, 362);
// No sideways shift is passed, so 101 lies at 83, 11 just as 96 does. The two LFOs therefore need
// separate parents, or they would cover each other. The 5 has to match the one of the definitions.
inline constexpr auto kLayerLfo2Places = RepeatedPlaces(kLayerLfo1Places, 5);
// clang-format on

}  // namespace New_ProgramModule
