/*
 * Compile-time tables that keep what a control is (range, caption, refresh group, look) apart from
 * its rectangle, with the control number as the link between the two. Block 0 is written out by
 * hand and the three other blocks are computed from it, so an edit to block 0 reaches them too,
 * while the pitch and level columns have to be edited on their own. The refresh group is what
 * LayerGroup in LayerHandlers reports, and it decides which other controls are shown or hidden
 * after a change. Rows are added or removed in pairs, under the same number in both tables.
 */
#pragma once
#include "LayerRowRepeats.h"

// The layer page's level fader and the controls of its DSP page: the pitch and level columns and
// the four algorithm blocks (number 400 + 100 x block + control): what each one is (definitions)
// and where it is drawn on its page (placements), one row per control in the order they are built.
namespace New_ProgramModule {

// clang-format off
inline constexpr ParamDef kLayerLevelDefinitions[] = {
    {.number = 76, .caption = "Output", .min = -96, .max = 24, .group = 365, .look = {.kind = 4, .labelWidth = 50, .bevel = true, .sliderSize = 120}},
};
// The fader is upright: it covers 24 to 84 across and 10 to 193 down, which leaves room for its
// slider of 120. Its range of -96 to 24 is its own; the Output rows of the columns and blocks run
// from -100 to 100.
inline constexpr ParamPlace kLayerLevelPlaces[] = {
    {.number = 76, .left = 24, .top = 10, .width = 60, .height = 183},
};

// Numbers 210 to 217 and 218 to 228 form two columns. Adding 10 to a number of the first gives its
// counterpart in the second, with the same caption and range: 213 Depth and 223 Depth. The second
// has three rows more, 218, 219 and 228. The limit of 127 for 218 is not the one the matrix uses:
// LayerMatrixRules::PrepareRow works out a range for it from parameter 7.
inline constexpr ParamDef kLayerPitchLevelColumnsDefinitions[] = {
    {.number = 210, .caption = "KeyTrack", .min = -120, .max = 120, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 211, .caption = "Vel Track", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 212, .caption = "Source 1", .max = 998, .group = 365, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 213, .caption = "Depth", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 214, .caption = "Depth Ctl", .max = 998, .group = 365, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 215, .caption = "Min Depth", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 216, .caption = "Max Depth", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 217, .caption = "Source 2", .max = 998, .group = 365, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 218, .max = 127, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 219, .caption = "Fine", .min = -100, .max = 100, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 220, .caption = "KeyTrack", .min = -120, .max = 120, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 221, .caption = "Vel Track", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 222, .caption = "Source 1", .max = 998, .group = 365, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 223, .caption = "Depth", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 224, .caption = "Depth Ctl", .max = 998, .group = 365, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 225, .caption = "Min Depth", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 226, .caption = "Max Depth", .min = -123, .max = 123, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 227, .caption = "Source 2", .max = 998, .group = 365, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 228, .caption = "Output", .min = -100, .max = 100, .group = 365, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
};
// Rows stand 27 apart from top 32, so KeyTrack, two steps down, is at 32 + 2 x 27 = 86. Number
// order is not screen order: Source 2 (217, 227) is at 194, between Depth at 167 and Depth Ctl at
// 221. The higher numbers take the left column at 163, and 210 to 217 the one at 289, whose top
// two rows stay empty.
inline constexpr ParamPlace kLayerPitchLevelColumnsPlaces[] = {
    {.number = 210, .left = 289, .top = 86, .width = 90, .height = 20},
    {.number = 211, .left = 289, .top = 113, .width = 90, .height = 20},
    {.number = 212, .left = 289, .top = 140, .width = 100, .height = 20},
    {.number = 213, .left = 289, .top = 167, .width = 90, .height = 20},
    {.number = 214, .left = 289, .top = 221, .width = 100, .height = 20},
    {.number = 215, .left = 289, .top = 248, .width = 90, .height = 20},
    {.number = 216, .left = 289, .top = 275, .width = 90, .height = 20},
    {.number = 217, .left = 289, .top = 194, .width = 100, .height = 20},
    {.number = 218, .left = 163, .top = 32, .width = 90, .height = 20},
    {.number = 219, .left = 163, .top = 59, .width = 90, .height = 20},
    {.number = 220, .left = 163, .top = 86, .width = 90, .height = 20},
    {.number = 221, .left = 163, .top = 113, .width = 90, .height = 20},
    {.number = 222, .left = 163, .top = 140, .width = 100, .height = 20},
    {.number = 223, .left = 163, .top = 167, .width = 90, .height = 20},
    {.number = 224, .left = 163, .top = 221, .width = 100, .height = 20},
    {.number = 225, .left = 163, .top = 248, .width = 90, .height = 20},
    {.number = 226, .left = 163, .top = 275, .width = 90, .height = 20},
    {.number = 227, .left = 163, .top = 194, .width = 100, .height = 20},
    {.number = 228, .left = 163, .top = 329, .width = 90, .height = 20},
};

// Text kind 5: the block's value text for its current function. Blocks 1-3 repeat block 0.
inline constexpr ParamDef kLayerDspBlock0Definitions[] = {
    {.number = 400, .max = 127, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 401, .caption = "Fine", .min = -100, .max = 100, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 402, .caption = "KeyTrack", .min = -120, .max = 120, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 403, .caption = "Vel Track", .min = -123, .max = 123, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 404, .caption = "Source 1", .max = 998, .group = 379, .text = 5, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 405, .caption = "Depth", .min = -123, .max = 123, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 406, .caption = "Depth Ctl", .max = 998, .group = 379, .text = 5, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 407, .caption = "Min Depth", .min = -123, .max = 123, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 408, .caption = "Max Depth", .min = -123, .max = 123, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 409, .caption = "Source 2", .max = 998, .group = 379, .text = 5, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 410, .caption = "Pad", .min = -100, .max = 100, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 413, .caption = "Output", .min = -100, .max = 100, .group = 379, .text = 5, .look = {.kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140}},
};
// Block 0 continues the grid of the two columns: its left edge is 289 + 126 = 415 and its rows use
// the same tops, so a KeyTrack or a Depth lines up across the page. Pad takes the row at 302 that
// the columns leave empty. There is no row for 411 or 412, and the copies inherit that gap.
inline constexpr ParamPlace kLayerDspBlock0Places[] = {
    {.number = 400, .left = 415, .top = 32, .width = 90, .height = 20},
    {.number = 401, .left = 415, .top = 59, .width = 90, .height = 20},
    {.number = 402, .left = 415, .top = 86, .width = 90, .height = 20},
    {.number = 403, .left = 415, .top = 113, .width = 90, .height = 20},
    {.number = 404, .left = 415, .top = 140, .width = 100, .height = 20},
    {.number = 405, .left = 415, .top = 167, .width = 90, .height = 20},
    {.number = 406, .left = 415, .top = 221, .width = 100, .height = 20},
    {.number = 407, .left = 415, .top = 248, .width = 90, .height = 20},
    {.number = 408, .left = 415, .top = 275, .width = 90, .height = 20},
    {.number = 409, .left = 415, .top = 194, .width = 100, .height = 20},
    {.number = 410, .left = 415, .top = 302, .width = 90, .height = 20},
    {.number = 413, .left = 415, .top = 329, .width = 90, .height = 20},
};

// Gives 500 to 510 and 513. No group is passed, so the copies stay in group 379 with block 0.
inline constexpr auto kLayerDspBlock1Definitions = RepeatedDefinitions(kLayerDspBlock0Definitions, 100);
// The last argument moves the block one column to the right: 415 + 126 = 541. The widest control
// is 100, which leaves 26 between columns. The number offset has to equal the one of the
// definitions, or a rectangle would belong to another block's control.
inline constexpr auto kLayerDspBlock1Places = RepeatedPlaces(kLayerDspBlock0Places, 100, 126);

// Gives 600 to 610 and 613. The offset counts from block 0, not from block 1, hence 2 x 100.
inline constexpr auto kLayerDspBlock2Definitions = RepeatedDefinitions(kLayerDspBlock0Definitions, 200);
// Two columns to the right of block 0: 415 + 252 = 667. The tops are unchanged.
inline constexpr auto kLayerDspBlock2Places = RepeatedPlaces(kLayerDspBlock0Places, 200, 252);

// Gives 700 to 710 and 713; the last is control 13 of block 3, 400 + 300 + 13.
inline constexpr auto kLayerDspBlock3Definitions = RepeatedDefinitions(kLayerDspBlock0Definitions, 300);
// Three columns to the right, 415 + 378 = 793, so the widest controls end at 893. A new column
// width means changing 126, 252 and 378 together.
inline constexpr auto kLayerDspBlock3Places = RepeatedPlaces(kLayerDspBlock0Places, 300, 378);
// clang-format on

}  // namespace New_ProgramModule
