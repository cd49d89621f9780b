#pragma once
#include "model/Loader_declar.h"
#include "params/ParamRows.h"

// The zone's arpeggiator (domain 713, group 1, SEG 5, INS 0). The PAG follows no rule from the
// number; 1038, 1040, 1042, 1044, 1045, 1048, 1052, 1053 and 1057 are unused.
namespace New_SetupModule {

// clang-format off
inline constexpr ParamDef kArpDefinitions[] = {
    {.number = 1032, .caption = "Key Zone Low", .min = 0, .max = 127, .group = 1, .address = {.seg = 5, .pag = 0}, .text = 1000},
    {.number = 1033, .caption = "Key Zone High", .min = 0, .max = 127, .group = 1, .address = {.seg = 5, .pag = 1}, .text = 1000},
    {.number = 1034, .caption = "Active", .min = 0, .max = 1, .group = 1, .address = {.seg = 5, .pag = 2}, .text = 30},
    {.number = 1035, .caption = "Latch", .min = 0, .max = 9, .group = 1, .address = {.seg = 5, .pag = 3}, .text = 31},
    {.number = 1036, .caption = "Play Order", .min = 0, .max = 8, .group = 1, .address = {.seg = 5, .pag = 4}, .text = 32},
    {.number = 1037, .caption = "Glissando", .min = 0, .max = 1, .group = 1, .address = {.seg = 5, .pag = 5}, .text = 9},
    {.number = 1039, .caption = "Velocity Pattern", .min = 0, .max = Loader_declar::OBJrange_PatVel, .group = 1, .address = {.seg = 5, .pag = 7}, .text = 82},
    {.number = 1041, .caption = "Beats", .min = 1, .max = 384, .group = 1, .address = {.seg = 5, .pag = 8}, .text = 63},
    {.number = 1043, .caption = "Duration", .min = 1, .max = 100, .group = 1, .address = {.seg = 5, .pag = 9}, .text = 12},
    {.number = 1046, .caption = "Velocity", .min = 0, .max = 23, .group = 1, .address = {.seg = 5, .pag = 11}, .text = 35},
    {.number = 1047, .caption = "Fixed Velocity", .min = 1, .max = 127, .group = 1, .address = {.seg = 5, .pag = 12}, .text = 0},
    {.number = 1049, .caption = "Shift Amount", .min = -88, .max = 88, .group = 1, .address = {.seg = 5, .pag = 14}, .text = 10},
    {.number = 1050, .caption = "Shift Limit", .min = 0, .max = 60, .group = 1, .address = {.seg = 5, .pag = 15}, .text = 0},
    {.number = 1051, .caption = "Limit Option", .min = 0, .max = 6, .group = 1, .address = {.seg = 5, .pag = 16}, .text = 34},
    {.number = 1054, .caption = "Shift Pattern", .min = 0, .max = 5120, .group = 1, .address = {.seg = 5, .pag = 18}, .text = 81},
    {.number = 1055, .caption = "Sync To", .min = 0, .max = 35, .group = 1, .address = {.seg = 5, .pag = 20}, .text = 40},
    {.number = 1056, .caption = "Num Beats", .min = 1, .max = 32, .group = 1, .address = {.seg = 5, .pag = 21}, .text = 0},
    {.number = 1058, .caption = "Sync Type", .min = 0, .max = 10, .group = 1, .address = {.seg = 5, .pag = 19}, .text = 41},
};

// The arpeggiator page: "Active" alone at the top, five rows in three columns, and the
// arpeggiator's switch (group 730) in a frame below. The fixed velocity and the velocity pattern
// start hidden (the zone's velocity source shows one of them), the key range is shown on the
// page's own strip, and the switch's Dest. Type has its place but is not drawn.
inline constexpr ParamPlace kArpPage[] = {
    {.number = 1034, .left = 66, .top = 23, .width = 67, .height = 24, .look = {.kind = 1, .labelWidth = 100, .align = 1, .backStyle = 1}},
    {.number = 1054, .left = 66, .top = 54, .width = 239, .height = 24, .look = {.kind = 0, .labelWidth = 164, .align = 1, .backStyle = 1}},
    {.number = 1041, .left = 390, .top = 54, .width = 123, .height = 24, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 1056, .left = 600, .top = 54, .width = 108, .height = 24, .look = {.kind = 5, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 198, .backStyle = 1}},
    {.number = 1050, .left = 66, .top = 78, .width = 282, .height = 24, .look = {.kind = 2, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 164, .backStyle = 1}},
    {.number = 1051, .left = 390, .top = 78, .width = 178, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 1055, .left = 600, .top = 78, .width = 178, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 1049, .left = 66, .top = 102, .width = 124, .height = 24, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 198, .backStyle = 1}},
    {.number = 1036, .left = 390, .top = 102, .width = 178, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 1058, .left = 600, .top = 102, .width = 178, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 1046, .left = 66, .top = 126, .width = 164, .height = 24, .look = {.kind = 0, .labelWidth = 90, .align = 1, .backStyle = 1}},
    {.number = 1039, .left = 240, .top = 126, .width = 140, .height = 24, .look = {.kind = 0, .labelWidth = 134, .align = 1, .caption = false, .backStyle = 1}, .visible = false},
    {.number = 1047, .left = 390, .top = 126, .width = 290, .height = 24, .look = {.kind = 2, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 164, .backStyle = 1}, .visible = false},
    {.number = 1035, .left = 66, .top = 150, .width = 184, .height = 24, .look = {.kind = 0, .labelWidth = 110, .align = 1, .backStyle = 1}},
    {.number = 1037, .left = 266, .top = 150, .width = 74, .height = 24, .look = {.kind = 1, .labelWidth = 100, .align = 1, .backStyle = 1}},
    {.number = 1043, .left = 390, .top = 150, .width = 290, .height = 24, .look = {.kind = 2, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 164, .backStyle = 1}},
    {.number = 1032, .left = 815, .top = 96, .width = 54, .height = 24, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .backStyle = 1}, .visible = false},
    {.number = 1033, .left = 815, .top = 119, .width = 54, .height = 24, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .backStyle = 1}, .visible = false},
    {.number = 736, .left = 133, .top = 200, .width = 130, .height = 24, .look = {.kind = 0, .labelWidth = 88, .align = 1, .backStyle = 1}},
    {.number = 730, .left = 283, .top = 200, .width = 205, .height = 24, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 732, .left = 498, .top = 200, .width = 112, .height = 24, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 1}},
    {.number = 734, .left = 622, .top = 200, .width = 132, .height = 24, .look = {.kind = 0, .labelWidth = 60, .align = 1, .backStyle = 1}},
    {.number = 737, .left = 63, .top = 224, .width = 200, .height = 24, .look = {.kind = 0, .labelWidth = 130, .align = 1, .bevel = true, .backStyle = 1}, .listed = false},
    {.number = 731, .left = 283, .top = 224, .width = 205, .height = 24, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 733, .left = 498, .top = 224, .width = 112, .height = 24, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 1}},
    {.number = 735, .left = 622, .top = 224, .width = 132, .height = 24, .look = {.kind = 0, .labelWidth = 60, .align = 1, .backStyle = 1}},
};
// clang-format on

inline constexpr ParamPage kArpPageDef {
    .name = "SetupArpCon", .domain = 713, .places = kArpPage, .width = 790, .height = 260
};

}  // namespace New_SetupModule
