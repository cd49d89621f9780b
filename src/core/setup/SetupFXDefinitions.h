#pragma once
#include "files/Loader_declar.h"
#include "params/ParamRows.h"

// The setup's effect controls (domain 713), with no message address: their values are bytes of
// the setup FX block (parameter 2000 + byte for the EQ and compressor, the routing numbers by
// FXParameterBlock::RoutingByte), written and sent by group. Per channel k + 1: the FX allocation
// 3000 + k (13), the aux 1 and aux 2 send positions 3100 + k (19) and 3200 + k (25), send levels
// 3300 + k (17) and 3400 + k (23), and the output 3700 + k (46, sent on its own, never stored).
// Per aux bus: override chain, override, mod override (27 and 31), override chain output (29, 33).
// The EQ (9), compressor (5) and mode bar (11) go out as the whole FX block.
namespace New_SetupModule {

// clang-format off
inline constexpr ParamDef kSetupAllocationDefinitions[] = {
    {.number = 3000, .caption = "1", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3001, .caption = "2", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3002, .caption = "3", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3003, .caption = "4", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3004, .caption = "5", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3005, .caption = "6", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3006, .caption = "7", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3007, .caption = "8", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3008, .caption = "9", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3009, .caption = "10", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3010, .caption = "11", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3011, .caption = "12", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3012, .caption = "13", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3013, .caption = "14", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3014, .caption = "15", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3015, .caption = "16", .max = 1, .group = 13, .text = 100, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
};
inline constexpr ParamDef kSetupAux1PositionDefinitions[] = {
    {.number = 3100, .caption = "1", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3101, .caption = "2", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3102, .caption = "3", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3103, .caption = "4", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3104, .caption = "5", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3105, .caption = "6", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3106, .caption = "7", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3107, .caption = "8", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3108, .caption = "9", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3109, .caption = "10", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3110, .caption = "11", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3111, .caption = "12", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3112, .caption = "13", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3113, .caption = "14", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3114, .caption = "15", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3115, .caption = "16", .max = 2, .group = 19, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
};
inline constexpr ParamDef kSetupAux2PositionDefinitions[] = {
    {.number = 3200, .caption = "1", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3201, .caption = "2", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3202, .caption = "3", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3203, .caption = "4", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3204, .caption = "5", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3205, .caption = "6", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3206, .caption = "7", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3207, .caption = "8", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3208, .caption = "9", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3209, .caption = "10", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3210, .caption = "11", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3211, .caption = "12", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3212, .caption = "13", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3213, .caption = "14", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3214, .caption = "15", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 3215, .caption = "16", .max = 2, .group = 25, .text = 117, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
};
inline constexpr ParamDef kSetupAux1SendDefinitions[] = {
    {.number = 3300, .caption = "AUX 1 chn 1", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3301, .caption = "AUX 1 chn 2", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3302, .caption = "AUX 1 chn 3", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3303, .caption = "AUX 1 chn 4", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3304, .caption = "AUX 1 chn 5", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3305, .caption = "AUX 1 chn 6", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3306, .caption = "AUX 1 chn 7", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3307, .caption = "AUX 1 chn 8", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3308, .caption = "AUX 1 chn 9", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3309, .caption = "AUX 1 chn 10", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3310, .caption = "AUX 1 chn 11", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3311, .caption = "AUX 1 chn 12", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3312, .caption = "AUX 1 chn 13", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3313, .caption = "AUX 1 chn 14", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3314, .caption = "AUX 1 chn 15", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3315, .caption = "AUX 1 chn 16", .min = -1, .max = 127, .group = 17, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
};
inline constexpr ParamDef kSetupAux2SendDefinitions[] = {
    {.number = 3400, .caption = "AUX 2 chn 1", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3401, .caption = "AUX 2 chn 2", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3402, .caption = "AUX 2 chn 3", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3403, .caption = "AUX 2 chn 4", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3404, .caption = "AUX 2 chn 5", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3405, .caption = "AUX 2 chn 6", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3406, .caption = "AUX 2 chn 7", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3407, .caption = "AUX 2 chn 8", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3408, .caption = "AUX 2 chn 9", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3409, .caption = "AUX 2 chn 10", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3410, .caption = "AUX 2 chn 11", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3411, .caption = "AUX 2 chn 12", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3412, .caption = "AUX 2 chn 13", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3413, .caption = "AUX 2 chn 14", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3414, .caption = "AUX 2 chn 15", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
    {.number = 3415, .caption = "AUX 2 chn 16", .min = -1, .max = 127, .group = 23, .text = 116, .look = {.kind = 0, .labelWidth = 50, .backStyle = 1}},
};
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
inline constexpr ParamPlace kSetupAllocationPlaces[] = {
    {.number = 3000, .left = 9, .top = 7, .width = 40, .height = 32},
    {.number = 3001, .left = 68, .top = 7, .width = 40, .height = 32},
    {.number = 3002, .left = 127, .top = 7, .width = 40, .height = 32},
    {.number = 3003, .left = 186, .top = 7, .width = 40, .height = 32},
    {.number = 3004, .left = 245, .top = 7, .width = 40, .height = 32},
    {.number = 3005, .left = 304, .top = 7, .width = 40, .height = 32},
    {.number = 3006, .left = 363, .top = 7, .width = 40, .height = 32},
    {.number = 3007, .left = 422, .top = 7, .width = 40, .height = 32},
    {.number = 3008, .left = 481, .top = 7, .width = 40, .height = 32},
    {.number = 3009, .left = 540, .top = 7, .width = 40, .height = 32},
    {.number = 3010, .left = 599, .top = 7, .width = 40, .height = 32},
    {.number = 3011, .left = 658, .top = 7, .width = 40, .height = 32},
    {.number = 3012, .left = 717, .top = 7, .width = 40, .height = 32},
    {.number = 3013, .left = 776, .top = 7, .width = 40, .height = 32},
    {.number = 3014, .left = 835, .top = 7, .width = 40, .height = 32},
    {.number = 3015, .left = 894, .top = 7, .width = 40, .height = 32},
};
// The chain range is the FX chain IDs, so every chain the selector offers is taken.
inline constexpr ParamDef kSetupBusDefinitions[] = {
    {.number = 3167, .caption = "Override", .max = 2, .group = 27, .text = 102, .look = {.kind = 0, .labelWidth = 40, .align = 1, .backStyle = 1}},
    {.number = 3162, .caption = "Chain", .max = Loader_declar::OBJrange_Fxc, .group = 27, .text = 101, .look = {.kind = 0, .labelWidth = 180, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 3174, .caption = "Mod Override", .max = 255, .group = 27, .text = 103, .look = {.kind = 0, .labelWidth = 130, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 3169, .caption = "Override", .max = 2, .group = 31, .text = 102, .look = {.kind = 0, .labelWidth = 40, .align = 1, .backStyle = 1}},
    {.number = 3164, .caption = "Chain", .max = Loader_declar::OBJrange_Fxc, .group = 31, .text = 101, .look = {.kind = 0, .labelWidth = 180, .align = 1, .bevel = true, .backStyle = 1}},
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
inline constexpr ParamDef kSetupEQDefinitions[] = {
    {.number = 2189, .caption = "In/Out", .max = 1, .group = 9, .text = 104, .look = {.kind = 0, .labelWidth = 50}},
    {.number = 2191, .caption = "Gain", .min = -127, .max = 48, .group = 9, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2193, .caption = "Freq", .min = -11, .max = 127, .group = 9, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2195, .caption = "Out Gain", .min = -127, .max = 48, .group = 9, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2197, .caption = "Gain", .min = -127, .max = 48, .group = 9, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2199, .caption = "Freq", .min = -11, .max = 127, .group = 9, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2201, .caption = "Gain", .min = -127, .max = 48, .group = 9, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2203, .caption = "Freq", .min = -11, .max = 127, .group = 9, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2205, .caption = "Width", .max = 151, .group = 9, .text = 109, .look = {.kind = 3, .labelWidth = 45, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2207, .caption = "Gain", .min = -127, .max = 48, .group = 9, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2209, .caption = "Freq", .max = 127, .group = 9, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2211, .caption = "Width", .max = 151, .group = 9, .text = 109, .look = {.kind = 3, .labelWidth = 45, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2213, .caption = "Gain", .min = -127, .max = 48, .group = 9, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2215, .caption = "Freq", .max = 127, .group = 9, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2217, .caption = "Width", .max = 150, .group = 9, .text = 109, .look = {.kind = 3, .labelWidth = 45, .align = 1, .bevel = true, .sliderSize = 140}},
};
inline constexpr ParamPlace kSetupEQPlaces[] = {
    {.number = 2189, .left = 22, .top = 38, .width = 50, .height = 32},
    {.number = 2191, .left = 119, .top = 26, .width = 60, .height = 80},
    {.number = 2193, .left = 119, .top = 111, .width = 60, .height = 80},
    {.number = 2195, .left = 32, .top = 89, .width = 60, .height = 80},
    {.number = 2197, .left = 205, .top = 26, .width = 60, .height = 80},
    {.number = 2199, .left = 205, .top = 111, .width = 60, .height = 80},
    {.number = 2201, .left = 293, .top = 26, .width = 60, .height = 80},
    {.number = 2203, .left = 293, .top = 111, .width = 60, .height = 80},
    {.number = 2205, .left = 357, .top = 74, .width = 60, .height = 80},
    {.number = 2207, .left = 444, .top = 26, .width = 60, .height = 80},
    {.number = 2209, .left = 444, .top = 111, .width = 60, .height = 80},
    {.number = 2211, .left = 507, .top = 74, .width = 60, .height = 80},
    {.number = 2213, .left = 594, .top = 26, .width = 60, .height = 80},
    {.number = 2215, .left = 594, .top = 111, .width = 60, .height = 80},
    {.number = 2217, .left = 657, .top = 74, .width = 60, .height = 80},
};
inline constexpr ParamDef kSetupCompDefinitions[] = {
    {.number = 2231, .caption = "In/Out", .max = 1, .group = 5, .text = 104, .look = {.kind = 0, .labelWidth = 50}},
    {.number = 2233, .caption = "SC Input", .max = 2, .group = 5, .text = 105, .look = {.kind = 0, .labelWidth = 70}},
    {.number = 2235, .caption = "Fdbk Com Prs", .max = 1, .group = 5, .text = 104, .look = {.kind = 0, .labelWidth = 50}},
    {.number = 2237, .caption = "Out Gain", .min = -128, .max = 48, .group = 5, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2239, .caption = "ComPrsChar", .max = 2, .group = 5, .text = 106, .look = {.kind = 0, .labelWidth = 70}},
    {.number = 2241, .caption = "Crossover 1", .min = -11, .max = 127, .group = 5, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2243, .caption = "Crossover 2", .min = -11, .max = 127, .group = 5, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2245, .caption = "Attack", .max = 254, .group = 5, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2247, .caption = "Release", .max = 255, .group = 5, .text = 111, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2249, .caption = "Smth", .max = 254, .group = 5, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2251, .caption = "Ratio", .max = 89, .group = 5, .text = 112, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2253, .caption = "Threshold", .min = -127, .max = 0, .group = 5, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2255, .caption = "MakeUp", .min = -128, .max = 48, .group = 5, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2257, .caption = "Attack", .max = 254, .group = 5, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2259, .caption = "Release", .max = 255, .group = 5, .text = 111, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2261, .caption = "Smth", .max = 254, .group = 5, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2263, .caption = "Ratio", .max = 89, .group = 5, .text = 112, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2265, .caption = "Threshold", .min = -127, .max = 0, .group = 5, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2267, .caption = "MakeUp", .min = -128, .max = 48, .group = 5, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2269, .caption = "Attack", .max = 254, .group = 5, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2271, .caption = "Release", .max = 255, .group = 5, .text = 111, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2273, .caption = "Smth", .max = 254, .group = 5, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2275, .caption = "Ratio", .max = 89, .group = 5, .text = 112, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2277, .caption = "Threshold", .min = -127, .max = 0, .group = 5, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 2279, .caption = "MakeUp", .min = -128, .max = 48, .group = 5, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .sliderSize = 140}},
};
inline constexpr ParamPlace kSetupCompPlaces[] = {
    {.number = 2231, .left = 22, .top = 45, .width = 50, .height = 32},
    {.number = 2233, .left = 22, .top = 87, .width = 70, .height = 32},
    {.number = 2235, .left = 22, .top = 135, .width = 70, .height = 32},
    {.number = 2237, .left = 115, .top = 25, .width = 70, .height = 80},
    {.number = 2239, .left = 186, .top = 25, .width = 70, .height = 32},
    {.number = 2241, .left = 115, .top = 111, .width = 70, .height = 80},
    {.number = 2243, .left = 186, .top = 111, .width = 70, .height = 80},
    {.number = 2245, .left = 273, .top = 26, .width = 60, .height = 80},
    {.number = 2247, .left = 337, .top = 26, .width = 60, .height = 80},
    {.number = 2249, .left = 401, .top = 26, .width = 60, .height = 80},
    {.number = 2251, .left = 273, .top = 111, .width = 60, .height = 80},
    {.number = 2253, .left = 337, .top = 111, .width = 60, .height = 80},
    {.number = 2255, .left = 401, .top = 111, .width = 60, .height = 80},
    {.number = 2257, .left = 483, .top = 26, .width = 60, .height = 80},
    {.number = 2259, .left = 547, .top = 26, .width = 60, .height = 80},
    {.number = 2261, .left = 611, .top = 26, .width = 60, .height = 80},
    {.number = 2263, .left = 483, .top = 111, .width = 60, .height = 80},
    {.number = 2265, .left = 547, .top = 111, .width = 60, .height = 80},
    {.number = 2267, .left = 611, .top = 111, .width = 60, .height = 80},
    {.number = 2269, .left = 693, .top = 26, .width = 60, .height = 80},
    {.number = 2271, .left = 757, .top = 26, .width = 60, .height = 80},
    {.number = 2273, .left = 821, .top = 26, .width = 60, .height = 80},
    {.number = 2275, .left = 693, .top = 111, .width = 60, .height = 80},
    {.number = 2277, .left = 757, .top = 111, .width = 60, .height = 80},
    {.number = 2279, .left = 821, .top = 111, .width = 60, .height = 80},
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
inline constexpr ParamPage kSetupEQPage { .name = "CMN_STPeqCon", .domain = 713, .places = kSetupEQPlaces,
    .width = 727, .height = 200 };
inline constexpr ParamPage kSetupCompPage { .name = "CMN_STPcompCon", .domain = 713, .places = kSetupCompPlaces,
    .width = 889, .height = 200 };
// The bar's controls reach 3 pixels below the 21-pixel strip; the page is given their full height.
inline constexpr ParamPage kSetupEQBarPage { .name = "CMN_STPeqBarCon", .domain = 713,
    .places = kSetupEQBarPlaces, .width = 867, .height = 24 };
inline constexpr ParamPage kSetupFXAllocPage { .name = "CMN_STPfxallocCon", .domain = 713,
    .places = kSetupAllocationPlaces, .width = 944, .height = 45 };
inline constexpr ParamPage kSetupAFXPage { .name = "Setup_AFX", .domain = 713, .places = kSetupBusPlaces,
    .width = 952, .height = 432 };

}  // namespace New_SetupModule
