#pragma once
#include "params/ParamRows.h"

namespace New_SetupModule {

// clang-format off
// The zone's riff (group 35, SEG 6). The start and stop fields 250-255 have no address of their
// own: they travel as the riff's start and stop positions. "Tempo BPM" (292) travels as the
// tempo (276), at its address. The tempo fraction (277) and the halves of the positions (281, 282,
// 285, 286) take only 0: no control sets them, they are there for their addresses.
inline constexpr ParamDef kRiffDefinitions[] = {
    {.number = 257, .caption = "Active", .min = 0, .max = 1, .group = 35, .address = {.seg = 6, .pag = 0}, .text = 9},
    {.number = 260, .caption = "Song", .min = 1, .max = 5120, .group = 35, .address = {.seg = 6, .pag = 1}, .text = 71},
    {.number = 262, .caption = "Loop", .min = 1, .max = 2, .group = 35, .address = {.seg = 6, .pag = 2}, .text = 70},
    {.number = 263, .caption = "Rec Channel", .min = 0, .max = 1, .group = 35, .address = {.seg = 6, .pag = 3}, .text = 9},
    {.number = 264, .caption = "Transpose", .min = 0, .max = 1, .group = 35, .address = {.seg = 6, .pag = 4}, .text = 9},
    {.number = 265, .caption = "Root Note", .min = 0, .max = 127, .group = 35, .address = {.seg = 6, .pag = 5}, .text = 1000},
    {.number = 266, .caption = "Trigger Low", .min = 0, .max = 127, .group = 35, .address = {.seg = 6, .pag = 6}, .text = 1000},
    {.number = 267, .caption = "Trigger High", .min = 0, .max = 127, .group = 35, .address = {.seg = 6, .pag = 7}, .text = 1000},
    {.number = 268, .caption = "Release Low", .min = 0, .max = 127, .group = 35, .address = {.seg = 6, .pag = 8}, .text = 1000},
    {.number = 269, .caption = "Release High", .min = 0, .max = 127, .group = 35, .address = {.seg = 6, .pag = 9}, .text = 1000},
    {.number = 270, .caption = "Cond Rel", .min = 0, .max = 1, .group = 35, .address = {.seg = 6, .pag = 10}, .text = 9},
    {.number = 271, .caption = "Local", .min = 0, .max = 1, .group = 35, .address = {.seg = 6, .pag = 11}, .text = 9},
    {.number = 272, .caption = "Sync Zone", .min = 0, .max = 35, .group = 35, .address = {.seg = 6, .pag = 12}, .text = 40},
    {.number = 273, .caption = "Sync Type", .min = 0, .max = 10, .group = 35, .address = {.seg = 6, .pag = 13}, .text = 41},
    {.number = 274, .caption = "Rel Sync Zone", .min = 0, .max = 35, .group = 35, .address = {.seg = 6, .pag = 24}, .text = 40},
    {.number = 275, .caption = "Rel Sync Type", .min = 0, .max = 10, .group = 35, .address = {.seg = 6, .pag = 25}, .text = 41},
    {.number = 276, .caption = "Tempo", .min = -2, .max = 1, .group = 35, .address = {.seg = 6, .pag = 14}, .text = 43},
    {.number = 277, .caption = "Tempo Fractional", .min = 0, .max = 0, .group = 35, .address = {.seg = 6, .pag = 15}, .text = 0},
    {.number = 278, .caption = "Src Track", .min = -1, .max = 127, .group = 35, .address = {.seg = 6, .pag = 16}, .text = 42},
    {.number = 281, .caption = "Start", .min = 0, .max = 0, .group = 35, .address = {.seg = 6, .pag = 17}, .text = 0},
    {.number = 282, .caption = "Start", .min = 0, .max = 0, .group = 35, .address = {.seg = 6, .pag = 18}, .text = 0},
    {.number = 285, .caption = "Stop", .min = 0, .max = 0, .group = 35, .address = {.seg = 6, .pag = 19}, .text = 0},
    {.number = 286, .caption = "Stop", .min = 0, .max = 0, .group = 35, .address = {.seg = 6, .pag = 20}, .text = 0},
    {.number = 288, .caption = "Velocity", .min = 0, .max = 255, .group = 35, .address = {.seg = 6, .pag = 21}, .text = 12},
    {.number = 290, .caption = "Duration", .min = 1, .max = 1000, .group = 35, .address = {.seg = 6, .pag = 22}, .text = 12},
    {.number = 291, .caption = "Tick Offset", .min = -16000, .max = 16000, .group = 35, .address = {.seg = 6, .pag = 23}, .text = 0},
    {.number = 292, .caption = "Tempo BPM", .min = 20, .max = 400, .group = 35, .address = {.seg = 6, .pag = 14}, .text = 27},
    {.number = 250, .caption = "Riff Start MS", .min = 1, .max = 100, .group = 35},
    {.number = 251, .caption = "Riff Start LS", .min = 1, .max = 4, .group = 35},
    {.number = 252, .caption = "Riff Start Fraction", .min = 0, .max = 959, .group = 35},
    {.number = 253, .caption = "Riff Stop MS", .min = 1, .max = 100, .group = 35},
    {.number = 254, .caption = "Riff Stop LS", .min = 1, .max = 4, .group = 35},
    {.number = 255, .caption = "Riff Stop Fraction", .min = 0, .max = 959, .group = 35},
};

// The riff page: "Active" and "Song" on the top line, the synchronisation column on the right and
// the lower block of switches, loop, track, tempo and scaling. The trigger, release and root keys
// are shown on the page's own key strips, the tempo in BPM and the start and stop positions on
// fields of its own, so their controls are placed hidden.
inline constexpr ParamPlace kRiffPage[] = {
    {.number = 257, .left = 105, .top = 21, .width = 63, .height = 24, .look = {.kind = 1, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 260, .left = 185, .top = 21, .width = 291, .height = 24, .look = {.kind = 0, .labelWidth = 250, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 1}},
    {.number = 272, .left = 570, .top = 56, .width = 190, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 273, .left = 570, .top = 82, .width = 190, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 274, .left = 570, .top = 108, .width = 190, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 275, .left = 570, .top = 134, .width = 190, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 264, .left = 46, .top = 182, .width = 93, .height = 24, .look = {.kind = 1, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 262, .left = 185, .top = 182, .width = 125, .height = 24, .look = {.kind = 0, .labelWidth = 80, .align = 1, .backStyle = 1}},
    {.number = 278, .left = 330, .top = 182, .width = 98, .height = 24, .look = {.kind = 5, .labelWidth = 40, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 290, .left = 450, .top = 182, .width = 310, .height = 24, .look = {.kind = 2, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 200, .backStyle = 1}},
    {.number = 263, .left = 46, .top = 208, .width = 93, .height = 24, .look = {.kind = 1, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 291, .left = 185, .top = 208, .width = 125, .height = 24, .look = {.kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 288, .left = 450, .top = 208, .width = 310, .height = 24, .look = {.kind = 2, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 200, .backStyle = 1}},
    {.number = 276, .left = 185, .top = 234, .width = 150, .height = 24, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}},
    {.number = 270, .left = 46, .top = 260, .width = 93, .height = 24, .look = {.kind = 1, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 271, .left = 46, .top = 286, .width = 93, .height = 24, .look = {.kind = 1, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 266, .left = 8, .top = 55, .width = 50, .height = 20, .look = {.kind = 5, .labelWidth = 46, .align = 1, .bevel = true}, .visible = false},
    {.number = 267, .left = 60, .top = 55, .width = 50, .height = 20, .look = {.kind = 5, .labelWidth = 46, .align = 1, .bevel = true}, .visible = false},
    {.number = 268, .left = 8, .top = 79, .width = 50, .height = 20, .look = {.kind = 5, .labelWidth = 46, .align = 1, .bevel = true}, .visible = false},
    {.number = 269, .left = 60, .top = 79, .width = 50, .height = 20, .look = {.kind = 5, .labelWidth = 46, .align = 1, .bevel = true}, .visible = false},
    {.number = 265, .left = 31, .top = 102, .width = 50, .height = 20, .look = {.kind = 5, .labelWidth = 46, .align = 1, .bevel = true}, .visible = false},
    {.number = 292, .left = -100, .top = -100, .width = 100, .height = 100, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 250, .left = -100, .top = -100, .width = 100, .height = 100, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 251, .left = -100, .top = -100, .width = 100, .height = 100, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 252, .left = -100, .top = -100, .width = 100, .height = 100, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 253, .left = -100, .top = -100, .width = 100, .height = 100, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 254, .left = -100, .top = -100, .width = 100, .height = 100, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 255, .left = -100, .top = -100, .width = 100, .height = 100, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
};
// clang-format on

inline constexpr ParamPage kRiffPageDef {
    .name = "SetupRiffCon", .domain = 713, .places = kRiffPage, .width = 780, .height = 320
};

}  // namespace New_SetupModule
