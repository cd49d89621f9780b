/*
 * Describes one parameter page as compile-time tables: one table gives each setting its range,
 * caption and look, a second gives its rectangle, and the page record ties the rectangles to
 * domain 703. The setting number joins them, so a number used in one table needs its partner in
 * the other. FXPageDomain takes the definition rows into its constructor and uses the row lookup
 * to decide whether a value is read from New_FXModule::QMS_FXF or from the chain's base block. An
 * edit is kept in that array and then passed to the chain's UpdChain under the same number.
 */
#pragma once
#include "params/ParamRows.h"

// The two LFOs and two ASRs of the FX chain being edited, on the page of the window "FX ASR and
// LFO" (domain 703). Each setting is one byte of the chain's base block, and its number is that
// byte. param (and text) is the layer parameter whose value texts and menu the setting borrows:
// both LFOs take the layer's LFO 1 kinds 96-100. The chain edit buffer sends a byte as SEG 0
// (LFOs) or SEG 1 (ASRs).
namespace New_FXModule {

// FXPageDomain branches on this group. Change refuses values from 256 up to the row's max, so a
// Rate Control of 300 is rejected although its max is 998. Store writes QMS_FXF, and Send uses the
// row's number as the byte, where the function group uses param. FXPageDomain::Showing compares
// the group with a literal 5, so this value and that test have to change together or the settings
// lose their value text.
inline constexpr int kFXLFOGroup = 5;

// clang-format off
inline constexpr ParamDef kFXLFODefinitions[] = {
    {.number = 4, .caption = "Rate Control", .max = 998, .group = kFXLFOGroup, .text = 98, .param = 98, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 2}},
    {.number = 5, .caption = "Min Rate", .max = 184, .group = kFXLFOGroup, .text = 96, .param = 96, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .sliderSize = 100, .backStyle = 2}},
    {.number = 6, .caption = "Max Rate", .max = 184, .group = kFXLFOGroup, .text = 97, .param = 97, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .sliderSize = 100, .backStyle = 2}},
    {.number = 7, .caption = "Phase", .max = 3, .group = kFXLFOGroup, .text = 100, .param = 100, .look = {.kind = 2, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 100, .backStyle = 2}},
    {.number = 8, .caption = "Shape", .max = 59, .group = kFXLFOGroup, .text = 99, .param = 99, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 2}},
    {.number = 12, .caption = "Rate Control", .max = 998, .group = kFXLFOGroup, .text = 98, .param = 98, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 2}},
    {.number = 13, .caption = "Min Rate", .max = 184, .group = kFXLFOGroup, .text = 96, .param = 96, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .sliderSize = 100, .backStyle = 2}},
    {.number = 14, .caption = "Max Rate", .max = 184, .group = kFXLFOGroup, .text = 97, .param = 97, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .sliderSize = 100, .backStyle = 2}},
    {.number = 15, .caption = "Phase", .max = 3, .group = kFXLFOGroup, .text = 100, .param = 100, .look = {.kind = 2, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 100, .backStyle = 2}},
    {.number = 16, .caption = "Shape", .max = 59, .group = kFXLFOGroup, .text = 99, .param = 99, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 2}},
    {.number = 20, .caption = "Trigger", .max = 998, .group = kFXLFOGroup, .text = 86, .param = 86, .look = {.kind = 0, .labelWidth = 110, .bevel = true, .backStyle = 2}},
    {.number = 21, .caption = "Mode", .max = 2, .group = kFXLFOGroup, .text = 87, .param = 87, .look = {.kind = 0, .labelWidth = 72, .bevel = true, .backStyle = 2}},
    {.number = 22, .caption = "Delay", .max = 249, .group = kFXLFOGroup, .text = 88, .param = 88, .look = {.kind = 5, .labelWidth = 55, .bevel = true, .backStyle = 2}},
    {.number = 23, .caption = "Attack", .max = 249, .group = kFXLFOGroup, .text = 89, .param = 89, .look = {.kind = 5, .labelWidth = 55, .bevel = true, .backStyle = 2}},
    {.number = 25, .caption = "Release", .max = 249, .group = kFXLFOGroup, .text = 90, .param = 90, .look = {.kind = 5, .labelWidth = 55, .bevel = true, .backStyle = 2}},
    {.number = 28, .caption = "", .max = 998, .group = kFXLFOGroup, .text = 91, .param = 91, .look = {.kind = 0, .labelWidth = 110, .align = 1, .bevel = true, .backStyle = 2}},
    {.number = 29, .caption = "", .max = 2, .group = kFXLFOGroup, .text = 92, .param = 92, .look = {.kind = 0, .labelWidth = 72, .align = 1, .bevel = true, .backStyle = 2}},
    {.number = 30, .caption = "", .max = 249, .group = kFXLFOGroup, .text = 93, .param = 93, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .backStyle = 2}},
    {.number = 31, .caption = "", .max = 249, .group = kFXLFOGroup, .text = 94, .param = 94, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .backStyle = 2}},
    {.number = 33, .caption = "", .max = 249, .group = kFXLFOGroup, .text = 95, .param = 95, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .backStyle = 2}},
};

// The places follow the order of the definition rows and give position and size only; kind, label
// width and back style stay in those rows. The second LFO (12-16) repeats the first (4-8) with
// numbers 8 higher and tops 107 pixels lower, for example Shape at 171 and 278, so moving a
// control in one block calls for the same move in the other.
inline constexpr ParamPlace kFXLFOPage[] = {
    {.number = 4, .left = 255, .top = 231, .width = 192, .height = 24, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 5, .left = 91, .top = 171, .width = 70, .height = 77, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 6, .left = 166, .top = 171, .width = 70, .height = 77, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 7, .left = 245, .top = 194, .width = 202, .height = 24, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 8, .left = 245, .top = 171, .width = 202, .height = 24, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 12, .left = 255, .top = 338, .width = 192, .height = 24, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 13, .left = 91, .top = 278, .width = 70, .height = 77, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 14, .left = 166, .top = 278, .width = 70, .height = 77, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 15, .left = 245, .top = 301, .width = 202, .height = 24, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 16, .left = 245, .top = 278, .width = 202, .height = 24, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 20, .left = 78, .top = 23, .width = 110, .height = 32, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 21, .left = 200, .top = 23, .width = 72, .height = 32, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 22, .left = 280, .top = 25, .width = 55, .height = 30, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 23, .left = 341, .top = 25, .width = 55, .height = 30, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 25, .left = 402, .top = 25, .width = 55, .height = 30, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 28, .left = 78, .top = 60, .width = 110, .height = 20, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 29, .left = 200, .top = 60, .width = 72, .height = 20, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 30, .left = 280, .top = 61, .width = 55, .height = 18, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 31, .left = 341, .top = 61, .width = 55, .height = 18, .look = {.kind = ParamLook::kFromDefinition}},
    {.number = 33, .left = 402, .top = 61, .width = 55, .height = 18, .look = {.kind = ParamLook::kFromDefinition}},
};
// clang-format on

inline constexpr ParamPage kFXLFOPageDef {
    .name = "FXLFO", .domain = 703, .places = kFXLFOPage, .width = 486, .height = 405
};

// The row of an FX LFO or ASR setting; null for any other number.
constexpr const ParamDef *FXLFORow(int number)
{
    // The numbers have gaps (9-11, 17-19, 24, 26, 27 and 32), so a number cannot serve as an
    // index: 13 is found at index 6. The loop variable must stay a reference, because its address
    // is returned and has to point into the constant table, not at a copy that ends with the loop.
    for (const ParamDef &row : kFXLFODefinitions)
        if (row.number == number)
            return &row;
    // FXPageDomain::Value relies on this null: a number without a row here or among the function
    // generators, such as 24, is read from the chain's base block instead.
    return nullptr;
}

// The ASR graph points the page ties to the settings: graph g (0, 1), point p (1 delay, 2 attack,
// 3 release). -1 for any other graph or point.
constexpr int ASRPointSetting(int graph, int point)
{
    // The step from attack to release is 2, not 1, so the numbers are listed and not computed from
    // the point.
    constexpr int kPoints[2][3] = { { 22, 23, 25 }, { 30, 31, 33 } };
    // Points count from 1, so point 0 must be refused too: it would index column -1 below.
    if (graph < 0 || graph > 1 || point < 1 || point > 3)
        return -1;
    // Graph 1, point 3 reads kPoints[1][2] and gives 33, the second ASR's release, whose row
    // allows values up to 249.
    return kPoints[graph][point - 1];
}

}  // namespace New_FXModule
