/*
 * Describes the controls of nine layer pages as constant tables; no code runs here. Each page has
 * definitions, giving range, group and look, and placements, giving position and size, and .number
 * ties the two together. In the pairs written out here both arrays hold the same numbers in the
 * same order, so a control added to one needs its partner at the same place in the other. A
 * control that starts hidden is marked so in both. The designated initializers must follow the
 * order in which the struct declares its members, or the row does not compile.
 */
#pragma once
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "params/FunctionGeneratorPlaces.h"
#include "params/ParamRows.h"

// The layer page's controls of the layer, output, key-map, ASR, algorithm, velocity and key-zone,
// function, envelope-control and layer FX pages: what each one is (definitions)
// and where it is drawn on its page (placements), one row per control in the order they are built.
namespace New_ProgramModule {

// clang-format off
inline constexpr ParamDef kLayerMainDefinitions[] = {
    {.number = 12, .caption = "PB Mode", .max = 2, .group = 323, .look = {.kind = 0, .labelWidth = 60, .align = 1}},
    {.number = 13, .caption = "Trigger", .max = 1, .group = 323, .look = {.kind = 0, .labelWidth = 70, .align = 1}},
    {.number = 14, .caption = "Dly Control", .max = 998, .group = 323, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 15, .caption = "Min Delay", .max = 255, .group = 323, .look = {.kind = 2, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 160}},
    {.number = 16, .caption = "Max Delay", .max = 255, .group = 323, .look = {.kind = 2, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 160}},
    {.number = 17, .caption = "Enable", .max = 998, .group = 323, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 18, .caption = "Enable Sense", .max = 1, .group = 323, .look = {.kind = 0, .labelWidth = 80, .align = 1}},
    {.number = 19, .caption = "Enable Min", .min = -127, .max = 127, .group = 323, .look = {.kind = 2, .labelWidth = 35, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 20, .caption = "Enable Max", .min = -127, .max = 127, .group = 323, .look = {.kind = 2, .labelWidth = 35, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 21, .caption = "Opaque", .max = 1, .group = 323, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
    {.number = 22, .caption = "Sus Pedal", .max = 1, .group = 323, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
    {.number = 23, .caption = "Sos Pedal", .max = 1, .group = 323, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
    {.number = 24, .caption = "Frz Pedal", .max = 1, .group = 323, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
    {.number = 25, .caption = "Ign Release", .max = 1, .group = 323, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
    {.number = 26, .caption = "Thr Attack", .max = 1, .group = 323, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
    {.number = 27, .caption = "Til Dec", .max = 1, .group = 323, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
};
// The left column runs in steps of 23 pixels from 14 to 175 with rows 24 high, so neighbouring
// rows overlap by one pixel. 12 and 13 share the top line: 12 ends at 88 + 128 = 216 and 13 starts
// at 257. The sliders end at 88 + 286 = 374, which leaves the LEDs at 434 clear. The LED tops (29,
// 58, 80, 101, 124, 147, 170) are not evenly spaced, so they do not follow from one pitch.
inline constexpr ParamPlace kLayerMainPlaces[] = {
    {.number = 12, .left = 88, .top = 14, .width = 128, .height = 24},
    {.number = 13, .left = 257, .top = 14, .width = 116, .height = 24},
    {.number = 14, .left = 88, .top = 37, .width = 187, .height = 24},
    {.number = 15, .left = 88, .top = 60, .width = 286, .height = 24},
    {.number = 16, .left = 88, .top = 83, .width = 286, .height = 24},
    {.number = 17, .left = 88, .top = 106, .width = 187, .height = 24},
    {.number = 18, .left = 88, .top = 129, .width = 187, .height = 24},
    {.number = 19, .left = 88, .top = 152, .width = 286, .height = 24},
    {.number = 20, .left = 88, .top = 175, .width = 286, .height = 24},
    {.number = 21, .left = 434, .top = 29, .width = 84, .height = 17},
    {.number = 22, .left = 434, .top = 58, .width = 84, .height = 16},
    {.number = 23, .left = 434, .top = 80, .width = 84, .height = 16},
    {.number = 24, .left = 434, .top = 101, .width = 84, .height = 16},
    {.number = 25, .left = 434, .top = 124, .width = 84, .height = 16},
    {.number = 26, .left = 434, .top = 147, .width = 84, .height = 16},
    {.number = 27, .left = 434, .top = 170, .width = 84, .height = 16},
};

// Number 302 is the output page's second control of the level (parameter 76): its value lives in
// slot 76, slot 302 keeps a copy.
inline constexpr ParamDef kLayerOutputDefinitions[] = {
    {.number = 302, .caption = "Level", .min = -96, .max = 24, .group = 367, .look = {.kind = 4, .labelWidth = 50, .bevel = true, .sliderSize = 120}},
    {.number = 79, .caption = "Pan 1", .min = -64, .max = 64, .group = 367, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 2}},
    {.number = 80, .caption = "Pan 2", .min = -64, .max = 64, .group = 367, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 2}},
    {.number = 83, .caption = "Cross Fade", .max = 998, .group = 367, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 84, .caption = "Pan Table", .max = 9, .group = 367, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 85, .caption = "XFade Sense", .max = 1, .group = 367, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
    {.number = 320, .caption = "Pan Mode", .max = 3, .group = 367, .look = {.kind = 0, .labelWidth = 100, .align = 1}},
};
// 302, 79 and 80 stand side by side, each 60 wide and 62 from the next. The level slider ends at
// 16 + 183 = 199, the same line as the lowest menu at 175 + 24. The array does not list the menus
// in their order on the page: from the top come 83 at 84, 85 at 107, 320 at 152 and 84 at 175.
// Parameter 76 has no row here, as 302 stands for it.
inline constexpr ParamPlace kLayerOutputPlaces[] = {
    {.number = 302, .left = 82, .top = 16, .width = 60, .height = 183},
    {.number = 79, .left = 144, .top = 97, .width = 60, .height = 80},
    {.number = 80, .left = 206, .top = 97, .width = 60, .height = 80},
    {.number = 83, .left = 280, .top = 84, .width = 171, .height = 24},
    {.number = 84, .left = 280, .top = 175, .width = 171, .height = 24},
    {.number = 85, .left = 280, .top = 107, .width = 171, .height = 24},
    {.number = 320, .left = 280, .top = 152, .width = 171, .height = 24},
};

// The kinds and label widths equal those kLooks in LayerMixerRules.cpp gives the same numbers, for
// example kind 5 and width 80 for 3. The two tables are separate, so a look changed here stays as
// it was in the mixer until it is changed there too. XPose (2) has the fixed range -128 to 127
// here, while a mixer cell takes its range from the layer's Timbre Shift (7). Stereo (6) is alone
// in group 369; the other rows are in 355.
inline constexpr ParamDef kLayerKeyMapDefinitions[] = {
    {.number = 0, .caption = "Key Map 1", .max = Loader_declar::OBJrange_KeyM, .group = 355, .look = {.kind = 0, .labelWidth = 170, .align = 1}},
    {.number = 1, .caption = "Key Map 2", .max = Loader_declar::OBJrange_KeyM, .group = 355, .look = {.kind = 0, .labelWidth = 170, .align = 1}},
    {.number = 2, .caption = "XPose", .min = -128, .max = 127, .group = 355, .look = {.kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 3, .caption = "KeyTrack", .min = -120, .max = 120, .group = 355, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 4, .caption = "Vel Track", .min = -123, .max = 123, .group = 355, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 5, .caption = "Alt Method", .max = 1, .group = 355, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 6, .caption = "Stereo", .max = 1, .group = 369, .look = {.kind = 1, .labelWidth = 120, .align = 1}},
    {.number = 7, .caption = "Timbre Shift", .min = -60, .max = 60, .group = 355, .look = {.kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140}},
    {.number = 8, .caption = "Playback Mode", .max = 3, .group = 355, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 9, .caption = "Alt Control", .max = 998, .group = 355, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
};
// The number order is not the order on the page, which runs 6, 0, 1, then 2 beside 7, then 8, 9,
// then 3 beside 4, then 5. From 82 down the lines are 23 pixels apart and 22 high, which leaves
// one pixel between them. The paired fields fill the width of the key maps below the caption edge:
// 20 + 133 = 153, then 6 pixels of space, then 159 + 133 = 292, which is also where the key maps
// end (62 + 230).
inline constexpr ParamPlace kLayerKeyMapPlaces[] = {
    {.number = 0, .left = 62, .top = 27, .width = 230, .height = 22},
    {.number = 1, .left = 62, .top = 50, .width = 230, .height = 22},
    {.number = 2, .left = 20, .top = 82, .width = 133, .height = 22},
    {.number = 3, .left = 20, .top = 151, .width = 133, .height = 22},
    {.number = 4, .left = 159, .top = 151, .width = 133, .height = 22},
    {.number = 5, .left = 20, .top = 174, .width = 199, .height = 22},
    {.number = 6, .left = 93, .top = 7, .width = 70, .height = 18},
    {.number = 7, .left = 159, .top = 82, .width = 133, .height = 22},
    {.number = 8, .left = 20, .top = 105, .width = 199, .height = 22},
    {.number = 9, .left = 20, .top = 128, .width = 199, .height = 22},
};

// Two envelopes of five settings each: number n of the first has its twin at n + 5, with the same
// caption, kind, range and width, so a changed limit belongs in both. The second set turns its
// captions off in the look, because it is drawn directly below the first and shares those
// headings. Triggers and modes of both sets are in group 317, while the three times are in 319 for
// the first set and 321 for the second. In the layer mixer, edits of 91 to 95 are dropped while
// the program's globals are on.
inline constexpr ParamDef kLayerAsrDefinitions[] = {
    {.number = 86, .caption = "Trigger", .max = 998, .group = 317, .look = {.kind = 0, .labelWidth = 110, .bevel = true}},
    {.number = 87, .caption = "Mode", .max = 2, .group = 317, .look = {.kind = 0, .labelWidth = 72, .bevel = true}},
    {.number = 88, .caption = "Delay", .max = 249, .group = 319, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 89, .caption = "Attack", .max = 249, .group = 319, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 90, .caption = "Release", .max = 249, .group = 319, .look = {.kind = 5, .labelWidth = 55, .bevel = true}},
    {.number = 91, .caption = "Trigger", .max = 998, .group = 317, .look = {.kind = 0, .labelWidth = 110, .align = 1, .bevel = true, .caption = false}},
    {.number = 92, .caption = "Mode", .max = 2, .group = 317, .look = {.kind = 0, .labelWidth = 72, .align = 1, .bevel = true, .caption = false}},
    {.number = 93, .caption = "Delay", .max = 249, .group = 321, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 94, .caption = "Attack", .max = 249, .group = 321, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 95, .caption = "Release", .max = 249, .group = 321, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
};
// Twins n and n + 5 have the same left edge and width, for example 272 and 55 for 88 and 93, so
// they must move sideways together or the headings no longer stand over the second row. The first
// row's controls are 12 pixels taller than their twins (32 against 20, 30 against 18), which gives
// the captions their room. Each width equals the labelWidth of its definition: 110, 72 or 55.
inline constexpr ParamPlace kLayerAsrPlaces[] = {
    {.number = 86, .left = 70, .top = 16, .width = 110, .height = 32},
    {.number = 87, .left = 192, .top = 16, .width = 72, .height = 32},
    {.number = 88, .left = 272, .top = 18, .width = 55, .height = 30},
    {.number = 89, .left = 333, .top = 18, .width = 55, .height = 30},
    {.number = 90, .left = 394, .top = 16, .width = 55, .height = 30},
    {.number = 91, .left = 70, .top = 53, .width = 110, .height = 20},
    {.number = 92, .left = 192, .top = 52, .width = 72, .height = 20},
    {.number = 93, .left = 272, .top = 53, .width = 55, .height = 18},
    {.number = 94, .left = 333, .top = 53, .width = 55, .height = 18},
    {.number = 95, .left = 394, .top = 54, .width = 55, .height = 18},
};

// The ID starts at 1, so 0 cannot be chosen, and ends at the last index of a store with
// kStoreEntries entries. Its caption is named but not drawn, since the look turns it off. The
// mixer treats these two numbers apart from the rest: ColumnEdit puts an edit of 300 without
// updating and drops an edit of 301 altogether.
inline constexpr ParamDef kLayerAlgorithmDefinitions[] = {
    // Every ID the store holds algorithms under, past those the editor's files and sends keep: the
    // algorithm bank's list offers IDs beyond them.
    {.number = 300, .caption = "Alg ID", .min = 1, .max = VyxClass::kStoreEntries - 1, .group = 301, .look = {.kind = 0, .labelWidth = 60, .align = 1, .bevel = true, .caption = false, .sliderSize = 160}},
    {.number = 301, .caption = "Alt Input", .max = 32, .group = 301, .look = {.kind = 0, .labelWidth = 80, .align = 1}},
};
// Both controls stand on one line with the same top and height; 300 ends at 123 + 60 = 183, ten
// pixels before 301 starts. The width of 300 equals its labelWidth, so there is no space for a
// caption, while 301 is 47 pixels wider than its labelWidth of 80 and draws one.
inline constexpr ParamPlace kLayerAlgorithmPlaces[] = {
    {.number = 300, .left = 123, .top = 9, .width = 60, .height = 22},
    {.number = 301, .left = 193, .top = 9, .width = 127, .height = 22},
};

// 106 and 107 are drawn by no page: the key-zone editor hands them its edges.
inline constexpr ParamDef kLayerVelocityKeyZoneDefinitions[] = {
    {.number = 10, .caption = "Hi Velocity", .max = 7, .group = 377, .look = {.kind = 0, .labelWidth = 60, .bevel = true}},
    {.number = 11, .caption = "Low Velocity", .max = 7, .group = 377, .look = {.kind = 0, .labelWidth = 60, .bevel = true}},
    {.number = 106, .caption = "Key Zone Low", .max = 120, .group = 375, .look = {.kind = 0, .labelWidth = 40, .align = 1, .sliderSize = 140}, .visible = false},
    {.number = 107, .caption = "Key Zone Hi", .max = 120, .group = 375, .look = {.kind = 0, .labelWidth = 40, .align = 1, .sliderSize = 140}, .visible = false},
};
// The high velocity stands above the low one in the same column: 10 ends at 17 + 32 = 49 and 11
// starts at 54. The key-zone pair lies above the page's top edge, as -52 + 13 = -39, besides being
// marked not visible. Their rows still matter, because they keep this array in step with the
// definitions, which need 106 and 107 for the range 0 to 120 of the zone's edges.
inline constexpr ParamPlace kLayerVelocityKeyZonePlaces[] = {
    {.number = 10, .left = 867, .top = 17, .width = 73, .height = 32},
    {.number = 11, .left = 867, .top = 54, .width = 73, .height = 32},
    {.number = 106, .left = 320, .top = -52, .width = 60, .height = 13, .visible = false},
    {.number = 107, .left = 382, .top = -52, .width = 60, .height = 13, .visible = false},
};

// Three banks of four: 112 to 115 and 116 to 119 go up to 998 with width 130, 120 to 123 go up to
// 70 with width 120. Only the first row of each bank sets .param (36, 37 and 39); the other nine
// keep the struct's default, so a bank's rows cannot be reordered without moving that entry. No
// row names a caption. The widths are the ones the mixer's kLooks uses for 112 to 119 and 120 to
// 123.
inline constexpr ParamDef kLayerFunctionsDefinitions[] = {
    {.number = 112, .max = 998, .group = 351, .param = 36, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 113, .max = 998, .group = 351, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 114, .max = 998, .group = 351, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 115, .max = 998, .group = 351, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 116, .max = 998, .group = 351, .param = 37, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 117, .max = 998, .group = 351, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 118, .max = 998, .group = 351, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 119, .max = 998, .group = 351, .look = {.kind = 0, .labelWidth = 130, .align = 1}},
    {.number = 120, .max = 70, .group = 351, .param = 39, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 121, .max = 70, .group = 351, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 122, .max = 70, .group = 351, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 123, .max = 70, .group = 351, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
};
// A second name for the shared function-generator table, not a copy: a position changed there
// moves the controls here too, and a change meant for this page alone would need a table of its
// own. The reference also keeps the table's own type, where a plain auto would turn an array into
// a bare pointer and lose its length.
inline constexpr const auto &kLayerFunctionsPlaces = kFunctionGeneratorPlaces;

// Five blocks of four consecutive numbers, one block per column of the page. In the value-field
// blocks the first three entries run from -43 to 43 and the last has a wider range: 120 either way
// for 127, 135 and 143, but 100 for 131. The fourth block, 136 to 139, holds menus up to 998
// instead. 133 and 134 have full definitions but start hidden, here and in the placements. The
// kinds and widths match the mixer's kLooks rows for 124 to 143.
inline constexpr ParamDef kLayerEnvelopeControlsDefinitions[] = {
    {.number = 124, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 125, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 126, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 127, .min = -120, .max = 120, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 128, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 129, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 130, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 131, .min = -100, .max = 100, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 132, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 133, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}, .visible = false},
    {.number = 134, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}, .visible = false},
    {.number = 135, .min = -120, .max = 120, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 136, .max = 998, .group = 347, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 137, .max = 998, .group = 347, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 138, .max = 998, .group = 347, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 139, .max = 998, .group = 347, .look = {.kind = 0, .labelWidth = 120, .align = 1}},
    {.number = 140, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 141, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 142, .min = -43, .max = 43, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
    {.number = 143, .min = -120, .max = 120, .group = 347, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true}},
};
// The position follows from the number: with i = number - 124, i / 4 is the column (lefts 97, 183,
// 269, 355, 491) and i % 4 the row (tops 56, 83, 110, 137). For 130, i is 6, so column 1 and row 2
// give 183 and 110. Columns are 6 pixels apart, and the fourth is 130 wide instead of 80, so the
// fifth starts at 355 + 130 + 6 = 491. The hidden 133 and 134 keep their places in the grid, which
// leaves two empty cells in the third column.
inline constexpr ParamPlace kLayerEnvelopeControlsPlaces[] = {
    {.number = 124, .left = 97, .top = 56, .width = 80, .height = 24},
    {.number = 125, .left = 97, .top = 83, .width = 80, .height = 24},
    {.number = 126, .left = 97, .top = 110, .width = 80, .height = 24},
    {.number = 127, .left = 97, .top = 137, .width = 80, .height = 24},
    {.number = 128, .left = 183, .top = 56, .width = 80, .height = 24},
    {.number = 129, .left = 183, .top = 83, .width = 80, .height = 24},
    {.number = 130, .left = 183, .top = 110, .width = 80, .height = 24},
    {.number = 131, .left = 183, .top = 137, .width = 80, .height = 24},
    {.number = 132, .left = 269, .top = 56, .width = 80, .height = 24},
    {.number = 133, .left = 269, .top = 83, .width = 80, .height = 24, .visible = false},
    {.number = 134, .left = 269, .top = 110, .width = 80, .height = 24, .visible = false},
    {.number = 135, .left = 269, .top = 137, .width = 80, .height = 24},
    {.number = 136, .left = 355, .top = 56, .width = 130, .height = 24},
    {.number = 137, .left = 355, .top = 83, .width = 130, .height = 24},
    {.number = 138, .left = 355, .top = 110, .width = 130, .height = 24},
    {.number = 139, .left = 355, .top = 137, .width = 130, .height = 24},
    {.number = 140, .left = 491, .top = 56, .width = 80, .height = 24},
    {.number = 141, .left = 491, .top = 83, .width = 80, .height = 24},
    {.number = 142, .left = 491, .top = 110, .width = 80, .height = 24},
    {.number = 143, .left = 491, .top = 137, .width = 80, .height = 24},
};

// All rows but 280 and 281 are the settings listed in kFxSettings of LayerMixerRules.cpp, so a
// setting added here that depends on the FX mode has to be added there as well. The sends have the
// fixed maximum 120 here, which fits type 0 (dB); for type 1 (%) the mixer's sendRange lowers it
// to 100, reading the type from 290 for 278 and from 291 for 279. 281 chooses among 32 layers,
// counted from 0, and starts hidden, as it has a use only when the mode takes another layer's FX.
inline constexpr ParamDef kLayerLayerFxDefinitions[] = {
    {.number = 277, .caption = "Insert Chain", .max = Loader_declar::OBJrange_FxcControl, .group = 363, .look = {.kind = 0, .labelWidth = 160, .align = 1}},
    {.number = 278, .caption = "Aux 1 Send", .max = 120, .group = 363, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1}},
    {.number = 279, .caption = "Aux 2 Send", .max = 120, .group = 363, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1}},
    {.number = 280, .caption = "Layer FX Mode:", .max = 2, .group = 353, .look = {.kind = 0, .labelWidth = 150, .align = 1}},
    {.number = 281, .caption = "From:", .max = 31, .group = 363, .look = {.kind = 0, .labelWidth = 100, .align = 1}, .visible = false},
    {.number = 282, .caption = "Mod:", .max = 1000, .group = 363, .look = {.kind = 0, .labelWidth = 130, .align = 1, .bevel = true, .sliderSize = 50}},
    {.number = 283, .caption = "Mod:", .max = 1000, .group = 363, .look = {.kind = 0, .labelWidth = 130, .align = 1, .bevel = true, .sliderSize = 50}},
    {.number = 290, .caption = "Type", .max = 1, .group = 363, .look = {.kind = 0, .labelWidth = 40, .align = 1, .bevel = true}},
    {.number = 291, .caption = "Type", .max = 1, .group = 363, .look = {.kind = 0, .labelWidth = 40, .align = 1, .bevel = true}},
    {.number = 323, .caption = "Out Gain", .min = -96, .max = 48, .group = 363, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1}},
    {.number = 325, .caption = "Out Pan Mode", .max = 1, .group = 363, .look = {.kind = 0, .labelWidth = 80, .align = 1}},
    {.number = 326, .caption = "Out Pan", .min = -64, .max = 64, .group = 363, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 2}},
    {.number = 275, .caption = "Out Main/Sub", .max = 1, .group = 363, .look = {.kind = 11, .caption = false}},
    {.number = 292, .caption = "Aux 1 Pre / Post", .max = 1, .group = 363, .look = {.kind = 11, .caption = false}},
    {.number = 293, .caption = "Aux 2 Pre/Post", .max = 1, .group = 363, .look = {.kind = 11, .caption = false}},
};
// The two aux blocks are the same layout 266 pixels apart: 278 at 25 and 279 at 291, 290 at 96 and
// 291 at 362, 282 at 96 and 283 at 362, 292 at 232 and 293 at 498. Moving one control means moving
// its twin by the same amount. 281 covers 281 to 440 across and 36 to 60 down, which overlaps the
// knob 323 at 383; by the mode rule in UpdateOther, mode 2 shows 281 and mode 1 shows 323, so the
// two do not appear together there.
inline constexpr ParamPlace kLayerLayerFxPlaces[] = {
    {.number = 277, .left = 25, .top = 72, .width = 244, .height = 24},
    {.number = 278, .left = 25, .top = 119, .width = 70, .height = 80},
    {.number = 279, .left = 291, .top = 120, .width = 70, .height = 80},
    {.number = 280, .left = 25, .top = 36, .width = 244, .height = 24},
    {.number = 281, .left = 281, .top = 36, .width = 159, .height = 24, .visible = false},
    {.number = 282, .left = 96, .top = 179, .width = 170, .height = 20},
    {.number = 283, .left = 362, .top = 179, .width = 170, .height = 20},
    {.number = 290, .left = 96, .top = 154, .width = 80, .height = 20},
    {.number = 291, .left = 362, .top = 154, .width = 80, .height = 20},
    {.number = 323, .left = 383, .top = 8, .width = 60, .height = 80},
    {.number = 325, .left = 392, .top = 104, .width = 171, .height = 24},
    {.number = 326, .left = 446, .top = 8, .width = 60, .height = 80},
    {.number = 275, .left = 297, .top = 98, .width = 34, .height = 11},
    {.number = 292, .left = 232, .top = 163, .width = 34, .height = 11},
    {.number = 293, .left = 498, .top = 163, .width = 34, .height = 11},
};
// clang-format on

}  // namespace New_ProgramModule
