#pragma once
#include <array>
#include <cstddef>

#include "model/Loader_declar.h"
#include "master/MasterDefinitions.h"
#include "master/MasterRoutingDefinitions.h"
#include "params/ParamRows.h"

// The setup's effect controls (domain 713), with no message address: their values are bytes of
// the setup FX block (parameter 2000 + byte for the EQ and compressor, the routing numbers by
// FXParameterBlock::RoutingByte), written and sent by group. Per channel k + 1: the FX allocation
// 3000 + k (13), the aux 1 and aux 2 send positions 3100 + k (19) and 3200 + k (25), send levels
// 3300 + k (17) and 3400 + k (23), and the output 3700 + k (46, sent on its own, never stored).
// Per aux bus: override chain, override, mod override (27 and 31), override chain output (29, 33).
// The EQ (9), compressor (5) and mode bar (11) go out as the whole FX block.
namespace New_SetupModule {

// The master settings have the same channel routing, EQ and compressor controls (captions,
// ranges, value texts, places) under their own groups, the EQ and compressor at numbers 2000
// lower; the setup's are made from them. The setup's knobs use the standard film strip.
template <std::size_t N>
constexpr std::array<ParamDef, N> FromMaster(const ParamDef (&master)[N], int group, int shift = 0)
{
    std::array<ParamDef, N> rows {};
    for (std::size_t i = 0; i < N; ++i) {
        rows[i] = master[i];
        rows[i].number += shift;
        rows[i].group = group;
        rows[i].look.knobType = 0;
        if (rows[i].look.kind == 3)
            rows[i].look.sliderSize = 140;
    }
    return rows;
}
template <std::size_t N>
constexpr std::array<ParamPlace, N> FromMaster(const ParamPlace (&master)[N], int shift)
{
    std::array<ParamPlace, N> places {};
    for (std::size_t i = 0; i < N; ++i) {
        places[i] = master[i];
        places[i].number += shift;
    }
    return places;
}

inline constexpr auto kSetupAllocationDefinitions
    = FromMaster(New_MasterModule::kMasterRouting3000Definitions, 13);
inline constexpr auto kSetupAux1PositionDefinitions
    = FromMaster(New_MasterModule::kMasterRouting3100Definitions, 19);
inline constexpr auto kSetupAux2PositionDefinitions
    = FromMaster(New_MasterModule::kMasterRouting3200Definitions, 25);
inline constexpr auto kSetupAux1SendDefinitions
    = FromMaster(New_MasterModule::kMasterRouting3300Definitions, 17);
inline constexpr auto kSetupAux2SendDefinitions
    = FromMaster(New_MasterModule::kMasterRouting3400Definitions, 23);
inline constexpr auto kSetupAllocationPlaces = FromMaster(New_MasterModule::kMasterRouting3000Places, 0);
inline constexpr auto kSetupEQDefinitions = FromMaster(New_MasterModule::kMasterEQDefinitions, 9, 2000);
inline constexpr auto kSetupEQPlaces = FromMaster(New_MasterModule::kMasterEQPlaces, 2000);
inline constexpr auto kSetupCompDefinitions = FromMaster(New_MasterModule::kMasterCompDefinitions, 5, 2000);
inline constexpr auto kSetupCompPlaces = FromMaster(New_MasterModule::kMasterCompPlaces, 2000);

// clang-format off
inline constexpr ParamDef kSetupOutputDefinitions[] = {
    {.number = 3700, .caption = "Out  1", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3701, .caption = "Out  2", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3702, .caption = "Out  3", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3703, .caption = "Out  4", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3704, .caption = "Out  5", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3705, .caption = "Out  6", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3706, .caption = "Out  7", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3707, .caption = "Out  8", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3708, .caption = "Out  9", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3709, .caption = "Out  10", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3710, .caption = "Out  11", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3711, .caption = "Out  12", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3712, .caption = "Out  13", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3713, .caption = "Out  14", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3714, .caption = "Out  15", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3715, .caption = "Out  16", .min = -1, .max = 127, .group = 46, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
};
// The chain range is the FX chain IDs, so every chain the selector offers is taken.
inline constexpr ParamDef kSetupBusDefinitions[] = {
    {.number = 3167, .caption = "Override", .max = 2, .group = 27, .text = 102, .look = {.kind = 0, .labelWidth = 40, .align = 1, .backStyle = 1}},
    {.number = 3162, .caption = "Chain", .max = Loader_declar::OBJrange_FxcControl, .group = 27, .text = 101, .look = {.kind = 0, .labelWidth = 180, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 3174, .caption = "Mod Override", .max = 255, .group = 27, .text = 103, .look = {.kind = 0, .labelWidth = 130, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 3169, .caption = "Override", .max = 2, .group = 31, .text = 102, .look = {.kind = 0, .labelWidth = 40, .align = 1, .backStyle = 1}},
    {.number = 3164, .caption = "Chain", .max = Loader_declar::OBJrange_FxcControl, .group = 31, .text = 101, .look = {.kind = 0, .labelWidth = 180, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 3175, .caption = "Mod Override", .max = 255, .group = 31, .text = 103, .look = {.kind = 0, .labelWidth = 130, .align = 1, .bevel = true, .backStyle = 1}},
};
// Where the setup aux-FX window draws them itself (window coordinates), in hit-test order.
inline constexpr ParamPlace kSetupBusPlaces[] = {
    {.number = 3162, .left = 244, .top = 117, .width = 218, .height = 24},
    {.number = 3164, .left = 244, .top = 265, .width = 218, .height = 24},
    {.number = 3167, .left = 131, .top = 117, .width = 99, .height = 24},
    {.number = 3169, .left = 131, .top = 265, .width = 99, .height = 24},
    {.number = 3174, .left = 531, .top = 117, .width = 204, .height = 24},
    {.number = 3175, .left = 531, .top = 265, .width = 204, .height = 24},
};
inline constexpr ParamDef kSetupBusOutputDefinitions[] = {
    {.number = 3171, .caption = "AUX 1 Override Chain Output", .max = 2, .group = 29, .text = 122, .look = {.kind = 0, .labelWidth = 180, .align = 1, .caption = false, .backStyle = 1}},
    {.number = 3173, .caption = "AUX 2 Override Chain Output", .max = 2, .group = 33, .text = 122, .look = {.kind = 0, .labelWidth = 180, .align = 1, .caption = false, .backStyle = 1}},
};
// "Order" and "Bypass" show only while "Mode" is "SETUP".
inline constexpr ParamDef kSetupEQBarDefinitions[] = {
    {.number = 2282, .caption = "Order", .max = 1, .group = 11, .text = 113, .look = {.kind = 0, .labelWidth = 120, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 2283, .caption = "Bypass", .max = 1, .group = 11, .text = 114, .look = {.kind = 0, .labelWidth = 140, .align = 1, .backStyle = 1}, .visible = false},
    {.number = 2284, .caption = "Mode", .max = 1, .group = 11, .text = 115, .look = {.kind = 0, .labelWidth = 90, .align = 1, .backStyle = 1}},
};
inline constexpr ParamPlace kSetupEQBarPlaces[] = {
    {.number = 2282, .left = 323, .top = 3, .width = 182, .height = 21, .visible = false},
    {.number = 2283, .left = 535, .top = 3, .width = 210, .height = 21, .visible = false},
    {.number = 2284, .left = 140, .top = 3, .width = 132, .height = 21},
};
// clang-format on

// The containers of the two setup effect windows; the bus controls lie in window coordinates.
inline constexpr ParamPage kSetupEQPage {
    .name = "CMN_STPeqCon", .domain = 713, .places = kSetupEQPlaces, .width = 727, .height = 200
};
inline constexpr ParamPage kSetupCompPage {
    .name = "CMN_STPcompCon", .domain = 713, .places = kSetupCompPlaces, .width = 889, .height = 200
};
// The bar's controls reach 3 pixels below the 21-pixel strip, and their lowest rows are not shown.
inline constexpr ParamPage kSetupEQBarPage {
    .name = "CMN_STPeqBarCon", .domain = 713, .places = kSetupEQBarPlaces, .width = 867, .height = 21
};
inline constexpr ParamPage kSetupFXAllocPage {
    .name = "CMN_STPfxallocCon", .domain = 713, .places = kSetupAllocationPlaces, .width = 944, .height = 45
};
inline constexpr ParamPage kSetupAFXPage {
    .name = "Setup_AFX", .domain = 713, .places = kSetupBusPlaces, .width = 952, .height = 432
};

}  // namespace New_SetupModule
