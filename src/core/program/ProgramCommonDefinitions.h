/*
 * Constant tables that describe the program-common controls in two layers joined by the parameter
 * number. A definition gives the range, group and default look; a placement gives position and
 * size on one page and may replace the look. CommonGroup finds a definition by its number, takes
 * the first match and uses its group, unless the organ layout is in force and supplies another, to
 * decide what an edit triggers. Storing a received block does not read these tables: APL_PrgCom
 * walks its own kStoreOrder, so a new parameter needs a run there as well as a definition and a
 * placement here.
 */
#pragma once
#include "model/Loader_declar.h"
#include "params/ParamRows.h"

// The program-common parameters (domain 701) and the pages that show them. The definitions carry
// the look the controls are defined with; the placements are per page, in focus order.
namespace New_ProgramModule {

namespace CommonLooks {
// The six 0-1 switches of the common page take this look from their definitions and no placement
// replaces it, so a change here reaches all six. Switch 52 on the slider page is also kind 1 but
// spells out its own look and stays as it is.
inline constexpr ParamLook kSwitch { .kind = 1, .labelWidth = 120, .align = 1, .backStyle = 1 };
// Shared by Out Gain and the two sends 86 and 87. Out Pan repeats these values with knobType 2, so
// it must be changed separately. The organ page replaces this look for both sends, so a change
// here shows there on neither of them.
inline constexpr ParamLook kKnob1 {
    .kind = 3, .labelWidth = 40, .bevel = true, .knobType = 1, .backStyle = 1
};
// The definition look of the three chain fields 84, 96 and 108. Both FX pages place them with
// kChainRow, so a change meant for those pages belongs in kChainRow.
inline constexpr ParamLook kChainField { .kind = 0, .labelWidth = 180, .caption = false, .backStyle = 1 };
// Taken by the five output switches 83, 95, 107, 186 and 187. Neither FX page gives them a look of
// its own, so a change here shows in the program-common and the organ window alike.
inline constexpr ParamLook kToggle { .kind = 11, .backStyle = 0 };
// Worn by the eleven controller sliders 41 to 51. Their range starts at -1 because that is the
// page value for "none": pageValue turns a received 255 into -1, while 127 stays 127. With a
// minimum of 0 that state would lie outside the range.
inline constexpr ParamLook kSlider { .kind = 4, .labelWidth = 40, .bevel = true };
// For the four 0-998 fields 68, 69, 78 and 79. The 0-70 fields 67 and 77 beside them carry their
// own look with a labelWidth of 120.
inline constexpr ParamLook kFunction { .kind = 0, .labelWidth = 130 };
inline constexpr ParamLook kTime { .kind = 5, .labelWidth = 55, .align = 1, .bevel = true };
// The FX container's fields are 20 pixels high: the caption beside the value, not above it.
inline constexpr ParamLook kChainRow { .kind = 0, .labelWidth = 180, .align = 1, .caption = false, .backStyle = 1 };
// Units 176 and 177 are defined without align; this look adds align 1 for their 20 pixel high
// places on the program-common FX page and keeps the other values of the definition.
inline constexpr ParamLook kUnitRow { .kind = 0, .labelWidth = 40, .align = 1, .backStyle = 1 };
// Does for the modulation sources 90 and 91 what kUnitRow does for the units: the definition's
// look with align 1 added.
inline constexpr ParamLook kSourceRow { .kind = 0, .labelWidth = 130, .align = 1, .backStyle = 1 };
}  // namespace CommonLooks

// Common parameter 0-199; 200-300 are the virtual-parameter controls (domain 799).
// clang-format off
inline constexpr ParamDef kCommonDefinitions[] = {
    // common container of the program-common window
    {.number = 100, .caption = "Globals", .min = 0, .max = 1, .group = 100, .text = 1, .look = CommonLooks::kSwitch},
    {.number = 102, .caption = "Monophonic", .min = 0, .max = 1, .group = 102, .text = 1, .look = CommonLooks::kSwitch},
    {.number = 103, .caption = "Legato Play", .min = 0, .max = 1, .group = 110, .text = 1, .look = CommonLooks::kSwitch, .visible = false},
    {.number = 199, .caption = "Mono Sample XFade", .min = 0, .max = 1, .group = 200, .text = 1, .look = CommonLooks::kSwitch},
    {.number = 104, .caption = "Portamento", .min = 0, .max = 1, .group = 104, .text = 1, .look = CommonLooks::kSwitch, .visible = false},
    {.number = 105, .caption = "Attack", .min = 0, .max = 1, .group = 110, .text = 1, .look = CommonLooks::kSwitch, .visible = false},
    {.number = 38, .caption = "Portamento Rate", .min = 0, .max = 127, .group = 110, .text = 1, .look = {.kind = 5, .labelWidth = 80, .align = 1, .bevel = true, .backStyle = 1}, .visible = false},
    {.number = 55, .caption = "Out Gain", .min = -96, .max = 24, .group = 112, .text = 0, .look = CommonLooks::kKnob1},
    {.number = 58, .caption = "Out Pan", .min = -64, .max = 64, .group = 112, .text = 0, .look = {.kind = 3, .labelWidth = 40, .bevel = true, .knobType = 2, .backStyle = 1}},
    {.number = 57, .caption = "Out Pan Mode", .min = 0, .max = 1, .group = 112, .text = 0, .look = {.kind = 0, .labelWidth = 100, .backStyle = 1}},
    {.number = 40, .caption = "Drum Remap", .min = 0, .max = 2, .group = 110, .text = 0, .look = {.kind = 0, .labelWidth = 100, .backStyle = 1}},
    {.number = 8, .caption = "Song", .min = 1, .max = 5120, .group = 110, .text = 0, .look = {.kind = 0, .labelWidth = 230, .backStyle = 1}},
    {.number = 37, .caption = "Pitch Bend Range Up", .min = -123, .max = 123, .group = 112, .text = 1, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .backStyle = 1}},
    {.number = 53, .caption = "Pitch Bend Range Dn", .min = -123, .max = 123, .group = 112, .text = 1, .look = {.kind = 5, .labelWidth = 70, .align = 1, .bevel = true, .backStyle = 1}},
    // FX container
    {.number = 84, .caption = "Insert FX", .min = 0, .max = Loader_declar::OBJrange_FxcProgram, .group = 122, .text = 1, .look = CommonLooks::kChainField},
    {.number = 96, .caption = "Aux 1", .min = 0, .max = Loader_declar::OBJrange_FxcProgram, .group = 122, .text = 1, .look = CommonLooks::kChainField},
    {.number = 108, .caption = "Aux 2", .min = 0, .max = Loader_declar::OBJrange_FxcProgram, .group = 122, .text = 1, .look = CommonLooks::kChainField},
    {.number = 86, .caption = "Send", .min = 0, .max = 120, .group = 122, .text = 0, .look = CommonLooks::kKnob1},
    {.number = 87, .caption = "Send", .min = 0, .max = 120, .group = 122, .text = 0, .look = CommonLooks::kKnob1},
    {.number = 90, .caption = "Mod:", .min = 0, .max = 1000, .group = 122, .text = 1, .look = {.kind = 0, .labelWidth = 130, .backStyle = 1}},
    {.number = 91, .caption = "Mod:", .min = 0, .max = 1000, .group = 122, .text = 1, .look = {.kind = 0, .labelWidth = 130, .backStyle = 1}},
    {.number = 176, .caption = "Type", .min = 0, .max = 1, .group = 122, .text = 0, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 177, .caption = "Type", .min = 0, .max = 1, .group = 122, .text = 0, .look = {.kind = 0, .labelWidth = 40, .backStyle = 1}},
    {.number = 83, .caption = "Insert Output Main/Sub", .min = 0, .max = 1, .group = 122, .text = 0, .look = CommonLooks::kToggle},
    {.number = 95, .caption = "Aux 1 Output Main/Sub", .min = 0, .max = 1, .group = 122, .text = 0, .look = CommonLooks::kToggle},
    {.number = 186, .caption = "Aux 1 Outpu Pre/Post", .min = 0, .max = 1, .group = 122, .text = 0, .look = CommonLooks::kToggle},
    {.number = 107, .caption = "Aux 2 Output Main/Sub", .min = 0, .max = 1, .group = 122, .text = 0, .look = CommonLooks::kToggle},
    {.number = 187, .caption = "Aux 2 Outpu Pre/Post", .min = 0, .max = 1, .group = 122, .text = 0, .look = CommonLooks::kToggle},
    // slider container of the slider window
    {.number = 50, .caption = "Mod Wh", .min = -1, .max = 127, .group = 114, .text = 99, .param = 7, .look = CommonLooks::kSlider},
    {.number = 51, .caption = "Breath", .min = -1, .max = 127, .group = 114, .text = 99, .param = 7, .look = CommonLooks::kSlider},
    {.number = 52, .caption = "Switch 2", .min = 0, .max = 1, .group = 114, .text = -1, .param = 7, .look = {.kind = 1, .labelWidth = 75, .align = 1}},
    {.number = 41, .caption = "6", .min = -1, .max = 127, .group = 114, .text = 99, .param = 6, .look = CommonLooks::kSlider},
    {.number = 42, .caption = "13", .min = -1, .max = 127, .group = 114, .text = 99, .param = 13, .look = CommonLooks::kSlider},
    {.number = 43, .caption = "22", .min = -1, .max = 127, .group = 114, .text = 99, .param = 22, .look = CommonLooks::kSlider},
    {.number = 44, .caption = "23", .min = -1, .max = 127, .group = 114, .text = 99, .param = 23, .look = CommonLooks::kSlider},
    {.number = 45, .caption = "24", .min = -1, .max = 127, .group = 114, .text = 99, .param = 24, .look = CommonLooks::kSlider},
    {.number = 46, .caption = "25", .min = -1, .max = 127, .group = 114, .text = 99, .param = 25, .look = CommonLooks::kSlider},
    {.number = 47, .caption = "26", .min = -1, .max = 127, .group = 114, .text = 99, .param = 26, .look = CommonLooks::kSlider},
    {.number = 48, .caption = "27", .min = -1, .max = 127, .group = 114, .text = 99, .param = 27, .look = CommonLooks::kSlider},
    {.number = 49, .caption = "28", .min = -1, .max = 127, .group = 114, .text = 99, .param = 28, .look = CommonLooks::kSlider},
    // program-global LFO
    {.number = 71, .caption = "Rate Control", .min = 0, .max = 998, .group = 124, .look = {.kind = 0, .labelWidth = 120}},
    {.number = 72, .caption = "Min Rate", .min = -4, .max = 184, .group = 124, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .knobType = 1}},
    {.number = 73, .caption = "Max Rate", .min = 0, .max = 184, .group = 124, .look = {.kind = 3, .labelWidth = 60, .bevel = true, .knobType = 1}},
    {.number = 74, .caption = "Phase", .min = 0, .max = 3, .group = 124, .look = {.kind = 2, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 100}},
    {.number = 75, .caption = "Shape", .min = 0, .max = 59, .group = 124, .look = {.kind = 0, .labelWidth = 120}},
    // program-global ASR
    {.number = 61, .caption = "Trigger", .min = 0, .max = 998, .group = 117, .look = {.kind = 0, .labelWidth = 110, .caption = false}},
    {.number = 62, .caption = "Mode", .min = 0, .max = 2, .group = 117, .look = {.kind = 0, .labelWidth = 72, .caption = false}},
    {.number = 63, .caption = "Delay", .min = 0, .max = 249, .group = 118, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 64, .caption = "Attack", .min = 0, .max = 249, .group = 118, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    {.number = 65, .caption = "Release", .min = 0, .max = 249, .group = 118, .look = {.kind = 5, .labelWidth = 55, .align = 1, .bevel = true, .caption = false}},
    // program-global FUN 2 and FUN 4 (the page draws their labels)
    {.number = 68, .caption = "", .min = 0, .max = 998, .group = 120, .look = CommonLooks::kFunction},
    {.number = 69, .caption = "", .min = 0, .max = 998, .group = 120, .look = CommonLooks::kFunction},
    {.number = 67, .caption = "", .min = 0, .max = 70, .group = 120, .look = {.kind = 0, .labelWidth = 120}},
    {.number = 78, .caption = "", .min = 0, .max = 998, .group = 120, .look = CommonLooks::kFunction},
    {.number = 79, .caption = "", .min = 0, .max = 998, .group = 120, .look = CommonLooks::kFunction},
    {.number = 77, .caption = "", .min = 0, .max = 70, .group = 120, .look = {.kind = 0, .labelWidth = 120}},
};

// The pages of the program-common window and the global forms of the layer window's pages. A
// placement without a look takes the definition's.
inline constexpr ParamPlace kCommonPage[] = {
    {.number = 100, .left = 50, .top = 3, .width = 75, .height = 17},
    {.number = 102, .left = 150, .top = 3, .width = 90, .height = 17},
    {.number = 103, .left = 250, .top = 3, .width = 80, .height = 17, .visible = false},
    {.number = 199, .left = 150, .top = 26, .width = 130, .height = 17},
    {.number = 104, .left = 150, .top = 49, .width = 90, .height = 17, .visible = false},
    {.number = 105, .left = 250, .top = 49, .width = 80, .height = 17, .visible = false},
    {.number = 38, .left = 150, .top = 72, .width = 175, .height = 17, .visible = false},
    {.number = 55, .left = 368, .top = 8, .width = 60, .height = 80},
    {.number = 58, .left = 430, .top = 8, .width = 60, .height = 80},
    {.number = 57, .left = 496, .top = 8, .width = 106, .height = 35},
    {.number = 40, .left = 496, .top = 53, .width = 106, .height = 35},
    {.number = 8, .left = 630, .top = 8, .width = 230, .height = 35},
    {.number = 37, .left = 656, .top = 50, .width = 187, .height = 17},
    {.number = 53, .left = 656, .top = 69, .width = 187, .height = 17},
};

// Row order is focus order: the insert, then all of aux 1, then all of aux 2. The aux 2 columns
// repeat aux 1 moved 273 pixels right, for example 304 to 577 and 450 to 723, so shift both
// together. The numbers are tied to code as well: a new unit clears the send numbered 90 below it,
// 176 clearing 86 and 177 clearing 87. The unit also sets that send's upper limit through
// CommonMaximum, 120 for unit 0 and 100 for unit 1, whatever maximum the definition gives.
inline constexpr ParamPlace kCommonFXPage[] = {
    {.number = 84, .left = 38, .top = 21, .width = 180, .height = 20, .look = CommonLooks::kChainRow},
    {.number = 83, .left = 38, .top = 43, .width = 34, .height = 11},
    {.number = 96, .left = 304, .top = 21, .width = 180, .height = 20, .look = CommonLooks::kChainRow},
    {.number = 86, .left = 240, .top = 15, .width = 60, .height = 80},
    {.number = 176, .left = 304, .top = 50, .width = 80, .height = 20, .look = CommonLooks::kUnitRow},
    {.number = 90, .left = 304, .top = 75, .width = 170, .height = 20, .look = CommonLooks::kSourceRow},
    {.number = 95, .left = 411, .top = 43, .width = 34, .height = 11},
    {.number = 186, .left = 450, .top = 43, .width = 34, .height = 11},
    {.number = 108, .left = 577, .top = 21, .width = 180, .height = 20, .look = CommonLooks::kChainRow},
    {.number = 87, .left = 513, .top = 16, .width = 60, .height = 80},
    {.number = 177, .left = 577, .top = 50, .width = 80, .height = 20, .look = CommonLooks::kUnitRow},
    {.number = 91, .left = 577, .top = 75, .width = 170, .height = 20, .look = CommonLooks::kSourceRow},
    {.number = 107, .left = 684, .top = 43, .width = 34, .height = 11},
    {.number = 187, .left = 723, .top = 43, .width = 34, .height = 11},
};

// The organ window lays its FX sends out as the program-common window does, but gives the two
// send knobs, their units and their modulation sources a look of their own: on the panel picture
// (back style 0), bevelled, the caption beside the value.
namespace OrganSendLooks {
// Differs from kKnob1 by align 1, a sliderSize of 140 and the missing backStyle. Designators have
// to follow the member order of ParamLook, and a member left out takes the default declared there,
// so a changed default would alter these looks too.
inline constexpr ParamLook kKnob { .kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1 };
// Serves both sources, 90 and 91. It keeps the labelWidth and align of kSourceRow, adds the bevel
// and a sliderSize, and leaves backStyle out.
inline constexpr ParamLook kSource { .kind = 0, .labelWidth = 130, .align = 1, .bevel = true, .sliderSize = 50 };
// Placed for the aux 1 unit 176 only; the aux 2 unit has kUnit2.
inline constexpr ParamLook kUnit { .kind = 0, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 50 };
// Equal to kUnit except for sliderSize, 0 instead of 50, and placed for unit 177 only. Using one
// look for both units would change the values one of them is built with.
inline constexpr ParamLook kUnit2 { .kind = 0, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 0 };
}  // namespace OrganSendLooks

// The fourteen rows have the same order, positions and sizes as kCommonFXPage; only the looks of
// 86, 87, 90, 91, 176 and 177 differ. The rectangles are written out twice, so a control moved in
// one array stays put in the other until that is edited too.
inline constexpr ParamPlace kOrganFXPage[] = {
    {.number = 84, .left = 38, .top = 21, .width = 180, .height = 20, .look = CommonLooks::kChainRow},
    {.number = 83, .left = 38, .top = 43, .width = 34, .height = 11},
    {.number = 96, .left = 304, .top = 21, .width = 180, .height = 20, .look = CommonLooks::kChainRow},
    {.number = 86, .left = 240, .top = 15, .width = 60, .height = 80, .look = OrganSendLooks::kKnob},
    {.number = 176, .left = 304, .top = 50, .width = 80, .height = 20, .look = OrganSendLooks::kUnit},
    {.number = 90, .left = 304, .top = 75, .width = 170, .height = 20, .look = OrganSendLooks::kSource},
    {.number = 95, .left = 411, .top = 43, .width = 34, .height = 11},
    {.number = 186, .left = 450, .top = 43, .width = 34, .height = 11},
    {.number = 108, .left = 577, .top = 21, .width = 180, .height = 20, .look = CommonLooks::kChainRow},
    {.number = 87, .left = 513, .top = 16, .width = 60, .height = 80, .look = OrganSendLooks::kKnob},
    {.number = 177, .left = 577, .top = 50, .width = 80, .height = 20, .look = OrganSendLooks::kUnit2},
    {.number = 91, .left = 577, .top = 75, .width = 170, .height = 20, .look = OrganSendLooks::kSource},
    {.number = 107, .left = 684, .top = 43, .width = 34, .height = 11},
    {.number = 187, .left = 723, .top = 43, .width = 34, .height = 11},
};
// Kept out of kCommonPages because that list places each control once, and these fourteen already
// stand there through kCommonFXPage. Both pages are named CMN_FXCon and measure 790 by 100, so the
// name alone does not tell them apart.
inline constexpr ParamPage kOrganFXSends {.name = "CMN_FXCon", .domain = 701, .places = kOrganFXPage, .width = 790, .height = 100};

// Focus starts with 50, 51 and switch 52, ahead of the lower numbers. Sliders 41 to 49 are 40 wide
// and stand 50 apart from 172, so the ninth is at 172 + 8 * 50 = 572 and ends at 612, inside the
// page width of 630. The sliders end at 196, which leaves room for the switch at 200.
inline constexpr ParamPlace kSliderPage[] = {
    {.number = 50, .left = 28, .top = 22, .width = 50, .height = 174},
    {.number = 51, .left = 91, .top = 22, .width = 50, .height = 174},
    {.number = 52, .left = 28, .top = 200, .width = 71, .height = 19},
    {.number = 41, .left = 172, .top = 22, .width = 40, .height = 174},
    {.number = 42, .left = 222, .top = 22, .width = 40, .height = 174},
    {.number = 43, .left = 272, .top = 22, .width = 40, .height = 174},
    {.number = 44, .left = 322, .top = 22, .width = 40, .height = 174},
    {.number = 45, .left = 372, .top = 22, .width = 40, .height = 174},
    {.number = 46, .left = 422, .top = 22, .width = 40, .height = 174},
    {.number = 47, .left = 472, .top = 22, .width = 40, .height = 174},
    {.number = 48, .left = 522, .top = 22, .width = 40, .height = 174},
    {.number = 49, .left = 572, .top = 22, .width = 40, .height = 174},
};

// Focus takes the two rate knobs first, then goes down the right-hand column as 75, 74, 71, which
// is not number order. Field 71 starts 10 pixels further in but is 10 narrower, so all three end
// at 439; change left and width together to keep that edge.
inline constexpr ParamPlace kGlobalLFOPage[] = {
    {.number = 72, .left = 83, .top = 11, .width = 70, .height = 77},
    {.number = 73, .left = 158, .top = 11, .width = 70, .height = 77},
    {.number = 75, .left = 237, .top = 11, .width = 202, .height = 24},
    {.number = 74, .left = 237, .top = 34, .width = 202, .height = 24},
    {.number = 71, .left = 247, .top = 64, .width = 192, .height = 24},
};

// Each width equals the labelWidth in the field's definition: 110 for 61, 72 for 62 and 55 for the
// three times. The times stand 61 pixels apart, at 272, 333 and 394, and the last ends at 449 on a
// page 460 wide.
inline constexpr ParamPlace kGlobalASRPage[] = {
    {.number = 61, .left = 70, .top = 53, .width = 110, .height = 20},
    {.number = 62, .left = 192, .top = 52, .width = 72, .height = 20},
    {.number = 63, .left = 272, .top = 53, .width = 55, .height = 18},
    {.number = 64, .left = 333, .top = 53, .width = 55, .height = 18},
    {.number = 65, .left = 394, .top = 54, .width = 55, .height = 18},
};

// Two rows of three on a grid of 137 by 76 pixels, the lower row numbered 10 above the upper one:
// 68, 69, 67 over 78, 79, 77. In both rows the 0-70 field has the lowest number but comes last in
// focus, after the two 0-998 fields, so sorting the rows by number would change the tab order.
inline constexpr ParamPlace kGlobalFunctionsPage[] = {
    {.number = 68, .left = 126, .top = 77, .width = 130, .height = 20},
    {.number = 69, .left = 263, .top = 77, .width = 130, .height = 20},
    {.number = 67, .left = 400, .top = 77, .width = 130, .height = 20},
    {.number = 78, .left = 126, .top = 153, .width = 130, .height = 20},
    {.number = 79, .left = 263, .top = 153, .width = 130, .height = 20},
    {.number = 77, .left = 400, .top = 153, .width = 130, .height = 20},
};

// The placements of every control of the table, one page each, as the table defines them at start.
inline constexpr ParamPage kCommonPages[] = {
    {.name = "CMN_ComCon", .domain = 701, .places = kCommonPage, .width = 870, .height = 95},
    {.name = "CMN_FXCon", .domain = 701, .places = kCommonFXPage, .width = 790, .height = 100},
    {.name = "CMN_Sliders", .domain = 701, .places = kSliderPage, .width = 630, .height = 225},
    {.name = "LRC_LFO2P", .domain = 701, .places = kGlobalLFOPage, .width = 450, .height = 95},
    {.name = "LRC_ASRPCon", .domain = 701, .places = kGlobalASRPage, .width = 460, .height = 80},
    {.name = "FunWinCon", .domain = 701, .places = kGlobalFunctionsPage, .width = 540, .height = 180},
};
// clang-format on

}  // namespace New_ProgramModule
