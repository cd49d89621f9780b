#pragma once
#include "params/ParamRows.h"

// The setup-wide settings that are not effects (domain 713, kept in row 0 of the store): the
// ribbon sections, mutes, global arpeggiator, AUX FX and Qrn channels (group 3, sent as base
// parameters by base byte = number - 1000), and the setup tempo, clock source and tempo fraction
// (group 4, sent as tempo messages). None carries an address of its own.
namespace New_SetupModule {

// clang-format off
inline constexpr ParamDef kCommonDefinitions[] = {
    {.number = 1003, .caption = "Section 1", .min = 0, .max = 1, .group = 3, .text = 23},
    {.number = 1004, .caption = "Spring", .min = 0, .max = 1, .group = 3, .text = 9},
    {.number = 1005, .caption = "Center", .min = 0, .max = 127, .group = 3, .text = 0},
    {.number = 1007, .caption = "Section 2", .min = 0, .max = 1, .group = 3, .text = 23},
    {.number = 1008, .caption = " ", .min = 0, .max = 1, .group = 3, .text = 9},
    {.number = 1009, .caption = " ", .min = 0, .max = 127, .group = 3, .text = 0},
    {.number = 1011, .caption = "Section 3", .min = 0, .max = 1, .group = 3, .text = 23},
    {.number = 1012, .caption = " ", .min = 0, .max = 1, .group = 3, .text = 9},
    {.number = 1013, .caption = " ", .min = 0, .max = 127, .group = 3, .text = 0},
    {.number = 1015, .caption = "Number of sections:", .min = 0, .max = 1, .group = 3, .text = 24},
    {.number = 1016, .caption = "Mutes", .min = 0, .max = 1, .group = 3, .text = 61},
    {.number = 1020, .caption = "Arp Global", .min = 0, .max = 10, .group = 3, .text = 28},
    {.number = 1021, .caption = "Arp Sync", .min = 0, .max = 1, .group = 3, .text = 62},
    {.number = 1022, .caption = "AUX FX Channel", .min = 0, .max = 15, .group = 3, .text = 60},
    {.number = 1024, .caption = "Qrn Channel", .min = 0, .max = 15, .group = 3, .text = 60},
    {.number = 1025, .caption = "Tempo", .min = 20, .max = 400, .group = 4, .text = 27},
    {.number = 1026, .caption = "Clock source", .min = 0, .max = 1, .group = 4, .text = 216},
    {.number = 1027, .caption = ": ", .min = 0, .max = 99, .group = 4, .text = 999},
};

// The common page: tempo and clock at the top, the arpeggiator and channel rows, the number of
// ribbon sections and one row per section. Sections 2 and 3 start hidden: the page shows them
// only while the ribbon has three sections.
inline constexpr ParamPlace kCommonPage[] = {
    {.number = 1025, .left = 115, .top = 15, .width = 105, .height = 24, .look = {.kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 100, .backStyle = 1}},
    {.number = 1027, .left = 225, .top = 15, .width = 45, .height = 24, .look = {.kind = 5, .labelWidth = 35, .align = 1, .bevel = true, .sliderSize = 60, .backStyle = 1}},
    {.number = 1026, .left = 115, .top = 39, .width = 155, .height = 24, .look = {.kind = 0, .labelWidth = 80, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 1020, .left = 115, .top = 75, .width = 127, .height = 22, .look = {.kind = 0, .labelWidth = 52, .align = 1, .backStyle = 1}},
    {.number = 1022, .left = 346, .top = 75, .width = 194, .height = 22, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}},
    {.number = 1021, .left = 115, .top = 98, .width = 165, .height = 22, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 1016, .left = 346, .top = 98, .width = 194, .height = 22, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}},
    {.number = 1024, .left = 346, .top = 121, .width = 194, .height = 22, .look = {.kind = 0, .labelWidth = 100, .align = 1, .backStyle = 1}},
    {.number = 1015, .left = 118, .top = 185, .width = 255, .height = 22, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 1}},
    {.number = 1003, .left = 115, .top = 229, .width = 203, .height = 22, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}},
    {.number = 1004, .left = 330, .top = 217, .width = 50, .height = 30, .look = {.kind = 1, .labelWidth = 50, .bevel = true, .sliderSize = 140, .backStyle = 1}},
    {.number = 1005, .left = 383, .top = 217, .width = 50, .height = 30, .look = {.kind = 5, .labelWidth = 50, .bevel = true, .sliderSize = 140, .backStyle = 1}},
    {.number = 1007, .left = 115, .top = 252, .width = 203, .height = 22, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 1008, .left = 339, .top = 252, .width = 33, .height = 22, .look = {.kind = 1, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 1}, .visible = false},
    {.number = 1009, .left = 383, .top = 252, .width = 50, .height = 22, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 1}, .visible = false},
    {.number = 1011, .left = 115, .top = 275, .width = 203, .height = 22, .look = {.kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 1012, .left = 339, .top = 275, .width = 33, .height = 22, .look = {.kind = 1, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 1}, .visible = false},
    {.number = 1013, .left = 383, .top = 275, .width = 50, .height = 22, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 1}, .visible = false},
};
// clang-format on

inline constexpr ParamPage kCommonPageDef {
    .name = "SetupCommonCon", .domain = 713, .places = kCommonPage, .width = 560, .height = 310
};

}  // namespace New_SetupModule
