/*
 * Holds, as compile-time tables, what an organ program changes on the shared controls, and looks
 * up the refresh group that follows. One table gives full rows for controls that move to an organ
 * panel; the other only swaps the group of parameter runs that stay where they are.
 * OrganLayoutGroup searches the full rows, then the runs, and hands back the caller's group when
 * neither names the control. Nothing here changes at run time, so the lookup needs no order of
 * calls.
 */
#pragma once
#include "LayerDspDefinitions.h"
#include "params/ParamRows.h"

// The controls the program-common, layer and organ windows share, as an organ program lays them
// out on the organ window's panels. A normal program gives them back their start-up rows.
namespace New_ProgramModule {

// One re-laid control: its table (701 program common, 709 layer), its organ row and its place on
// the organ panel that draws it.
struct SharedRow
{
    // Part of the key, because the two tables number their controls independently: number 100 is
    // "Globals" in 701 but belongs to the run 96 to 100 in 709.
    int domain;
    // The definition under the organ layout, range included. Number 0 of 709 ends at 999, the
    // value kNarrowedKeyMap1Max also holds, so the two must be changed together. Fields a row does
    // not name take their defaults.
    ParamDef def;
    // Its number repeats def.number and must stay equal to it; the group lookup reads only
    // def.number and would not notice a difference. The position counts within the control's own
    // panel: number 0 of 709 and number 55 of 701 overlap by their figures but are drawn on
    // different panels.
    ParamPlace place;
};

namespace SharedLooks {
// This look and the next two differ only in labelWidth, so a change to another field belongs in
// all three if the rows are to stay alike. Designated initialisers must follow the order in which
// ParamLook declares its fields.
inline constexpr ParamLook kLabel50 {
    .kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140
};
// Taken by the two Depth rows, 213 and 223, and by the Hz row 228.
inline constexpr ParamLook kLabel55 {
    .kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .sliderSize = 140
};
// The wider label is for the two "Key Track" rows, 210 and 220.
inline constexpr ParamLook kLabel90 {
    .kind = 5, .labelWidth = 90, .align = 1, .bevel = true, .sliderSize = 140
};
// Shared by the six source and depth-control rows, which also have the range 0 to 998 in common.
inline constexpr ParamLook kSource { .kind = 0, .labelWidth = 100, .align = 1 };
// Used by the two pedal rows only. "Globals" spells out the same values in its own row, so a
// change here does not reach it.
inline constexpr ParamLook kPedal { .kind = 1, .labelWidth = 120, .align = 1 };
}  // namespace SharedLooks

// clang-format off
inline constexpr SharedRow kOrganLayoutRows[] = {
    // drawbar panel
    {701, {.number = 55, .caption = "Out Gain", .min = -96, .max = 24, .group = 113, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1}}, {.number = 55, .left = 27, .top = 38, .width = 60, .height = 80}},
    {701, {.number = 57, .caption = "OutPan Mode", .min = 0, .max = 1, .group = 113, .look = {.kind = 0, .labelWidth = 100}}, {.number = 57, .left = 40, .top = 130, .width = 106, .height = 35}},
    {701, {.number = 58, .caption = "Out Pan", .min = -64, .max = 64, .group = 113, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 2}}, {.number = 58, .left = 93, .top = 38, .width = 60, .height = 80}},
    // tone-wheel panel
    {701, {.number = 37, .caption = "Bend Range Up", .min = -123, .max = 123, .group = 111, .text = 1, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .sliderSize = 50}}, {.number = 37, .left = 163, .top = 147, .width = 160, .height = 17}},
    {701, {.number = 53, .caption = "Bend Range Dn", .min = -123, .max = 123, .group = 111, .text = 1, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .sliderSize = 140}}, {.number = 53, .left = 163, .top = 171, .width = 160, .height = 17}},
    {701, {.number = 100, .caption = "Globals", .min = 0, .max = 1, .group = 101, .text = 1, .look = {.kind = 1, .labelWidth = 120, .align = 1}}, {.number = 100, .left = 185, .top = 8, .width = 75, .height = 17}},
    {709, {.number = 0, .caption = "Upper Tonewheel Keymap", .min = 0, .max = 999, .group = 254, .look = {.kind = 0, .labelWidth = 170, .align = 1}}, {.number = 0, .left = 16, .top = 31, .width = 307, .height = 24}},
    {709, {.number = 2, .caption = "Upper XPose", .min = -168, .max = 87, .group = 254, .look = SharedLooks::kLabel50}, {.number = 2, .left = 16, .top = 170, .width = 123, .height = 24}},
    // misc panel
    {709, {.number = 22, .caption = "Sus Pedal", .min = 0, .max = 1, .group = 251, .look = SharedLooks::kPedal}, {.number = 22, .left = 494, .top = 60, .width = 79, .height = 14}},
    {709, {.number = 23, .caption = "Sos Pedal", .min = 0, .max = 1, .group = 251, .look = SharedLooks::kPedal}, {.number = 23, .left = 494, .top = 88, .width = 79, .height = 14}},
    // modulation panel: the level and its modulation, the pitch and its modulation
    {709, {.number = 76, .caption = "", .min = -96, .max = 24, .group = 252, .look = SharedLooks::kLabel50}, {.number = 76, .left = 421, .top = 27, .width = 62, .height = 20}},
    {709, {.number = 210, .caption = "Key Track", .min = -100, .max = 100, .group = 252, .look = SharedLooks::kLabel90}, {.number = 210, .left = 332, .top = 52, .width = 151, .height = 24}},
    {709, {.number = 211, .caption = "Vel Track", .min = -96, .max = 96, .group = 252, .look = SharedLooks::kLabel50}, {.number = 211, .left = 495, .top = 52, .width = 103, .height = 24}},
    {709, {.number = 212, .caption = "Source 1", .min = 0, .max = 998, .group = 252, .look = SharedLooks::kSource}, {.number = 212, .left = 332, .top = 81, .width = 185, .height = 24}},
    {709, {.number = 213, .caption = "Depth", .min = -96, .max = 96, .group = 252, .look = SharedLooks::kLabel55}, {.number = 213, .left = 332, .top = 106, .width = 127, .height = 24}},
    {709, {.number = 214, .caption = "Depth Ctl", .min = 0, .max = 998, .group = 252, .look = SharedLooks::kSource}, {.number = 214, .left = 332, .top = 156, .width = 185, .height = 24}},
    {709, {.number = 215, .caption = "Min Depth", .min = -96, .max = 96, .group = 252, .look = SharedLooks::kLabel50}, {.number = 215, .left = 332, .top = 181, .width = 111, .height = 24}},
    {709, {.number = 216, .caption = "Max Depth", .min = -96, .max = 96, .group = 252, .look = SharedLooks::kLabel50}, {.number = 216, .left = 468, .top = 181, .width = 130, .height = 24}},
    {709, {.number = 217, .caption = "Source 2", .min = 0, .max = 998, .group = 252, .look = SharedLooks::kSource}, {.number = 217, .left = 332, .top = 131, .width = 185, .height = 24}},
    {709, {.number = 218, .caption = "", .min = -128, .max = 127, .group = 252, .look = SharedLooks::kLabel50}, {.number = 218, .left = 85, .top = 27, .width = 53, .height = 20}},
    {709, {.number = 219, .caption = "Fine", .min = -100, .max = 100, .group = 252, .look = SharedLooks::kLabel50}, {.number = 219, .left = 144, .top = 27, .width = 76, .height = 20}},
    {709, {.number = 220, .caption = "Key Track", .min = -120, .max = 120, .group = 252, .look = SharedLooks::kLabel90}, {.number = 220, .left = 22, .top = 52, .width = 151, .height = 24}},
    {709, {.number = 221, .caption = "Vel Track", .min = -123, .max = 123, .group = 252, .look = SharedLooks::kLabel50}, {.number = 221, .left = 189, .top = 52, .width = 105, .height = 24}},
    {709, {.number = 222, .caption = "Source 1", .min = 0, .max = 998, .group = 252, .look = SharedLooks::kSource}, {.number = 222, .left = 22, .top = 81, .width = 185, .height = 24}},
    {709, {.number = 223, .caption = "Depth", .min = -123, .max = 123, .group = 252, .look = SharedLooks::kLabel55}, {.number = 223, .left = 22, .top = 106, .width = 127, .height = 24}},
    {709, {.number = 224, .caption = "Depth Ctl", .min = 0, .max = 998, .group = 252, .look = SharedLooks::kSource}, {.number = 224, .left = 22, .top = 156, .width = 185, .height = 24}},
    {709, {.number = 225, .caption = "Min Depth", .min = -123, .max = 123, .group = 252, .look = SharedLooks::kLabel50}, {.number = 225, .left = 22, .top = 181, .width = 111, .height = 24}},
    {709, {.number = 226, .caption = "Max Depth", .min = -123, .max = 123, .group = 252, .look = SharedLooks::kLabel50}, {.number = 226, .left = 161, .top = 181, .width = 130, .height = 24}},
    {709, {.number = 227, .caption = "Source 2", .min = 0, .max = 998, .group = 252, .look = SharedLooks::kSource}, {.number = 227, .left = 22, .top = 131, .width = 185, .height = 24}},
    {709, {.number = 228, .caption = "Hz", .min = -100, .max = 100, .group = 252, .look = SharedLooks::kLabel55}, {.number = 228, .left = 226, .top = 27, .width = 78, .height = 20}},
};

// The controls whose refresh group alone follows the layout: the pages the organ window shares
// with the other windows keep their places.
struct SharedGroupRun
{
    // Needed beside the numbers because runs repeat across domains: 86 to 87 moves from 122 to 121
    // in 701, but from 317 to 311 in 709.
    int domain;
    // Both ends belong to the run: 71 to 75 covers five numbers and leaves 76 out.
    int first;
    int last;
    // The group under the normal layout, kept beside its organ counterpart. OrganLayoutGroup does
    // not compare it with the group it is given.
    int normal;
    int organ;
};
// Within a domain, runs must not overlap each other or name a number that has a full row, because
// the first match wins and the later entry would have no effect. Neighbouring runs with the same
// groups stay separate to spare the numbers between them: a single 701 run from 83 to 91 would
// also move 85, 88 and 89. The paired groups must differ, since SectionOf answers FX for 122 but
// None for 121.
inline constexpr SharedGroupRun kSharedGroupRuns[] = {
    {701, 83, 84, 122, 121}, {701, 86, 87, 122, 121}, {701, 90, 91, 122, 121}, {701, 95, 96, 122, 121},
    {701, 107, 108, 122, 121}, {701, 176, 177, 122, 121}, {701, 186, 187, 122, 121},
    {701, 71, 75, 124, 123},
    {701, 67, 69, 120, 119}, {701, 77, 79, 120, 119},
    {701, 61, 62, 117, 115},
    {701, 63, 65, 118, 116},
    {709, 112, 123, 351, 349},
    {709, 86, 87, 317, 311}, {709, 91, 92, 317, 311},
    {709, 88, 90, 319, 313},
    {709, 93, 95, 321, 315},
    {709, 96, 100, 359, 357},
    {709, 101, 105, 362, 361},
};
// clang-format on

// The organ layout's group of a control of a domain (701, 709); the given group when the layout
// leaves it.
constexpr int OrganLayoutGroup(int domain, int number, int group)
{
    // Domain and number must both match. 701 with number 100 returns 101 here; 709 with number 100
    // finds no full row and gets 357 from the runs below.
    for (const SharedRow &r : kOrganLayoutRows)
        if (r.domain == domain && r.def.number == number)
            return r.def.group;
    // 701 with number 87 and group 122 falls into the run 86 to 87 and returns 121.
    for (const SharedGroupRun &r : kSharedGroupRuns)
        if (r.domain == domain && number >= r.first && number <= r.last)
            return r.organ;
    // Reached by controls the layout leaves alone, such as number 85 of 701, and by other domains.
    // Since the matches go by domain and number, passing a result in again as the group gives the
    // same result.
    return group;
}

}  // namespace New_ProgramModule
