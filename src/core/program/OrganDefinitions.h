/*
 * Describes the organ controls as constant data in three layers: the definitions hold range,
 * group, value text and look, the panel arrays hold positions, and the pages tie each array to a
 * name and a size. The number joins a place to its definition, since captions repeat ("Gain"
 * occurs four times) or are empty. Each placed number has one definition row, and the rows of one
 * panel share a group, such as 255 for the EQ. Ranges reach from -128 up to 255, so limits must be
 * taken from the row and not from one byte type.
 */
#pragma once
#include "params/ParamRows.h"

// The organ parameters of a tonewheel-organ program (domain 707) and the panels of the organ and
// percussion windows that show them. A parameter's number is its byte offset in the organ block;
// param is its value-text kind, 25 counting a drawbar down from the channel's maximum.
namespace New_ProgramModule {

namespace OrganLooks {
// Shared by eleven parameters: Upper Vol, the EQ gains and frequencies, Leakage and Vol Adj. All
// of them are placed at 60 by 80, and the label width equals that width. Fields in these
// initializers must follow their order in ParamLook, because C++ rejects designated initializers
// that are out of order; one that is left out takes the struct's own default.
inline constexpr ParamLook kKnob {
    .kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1
};
// Used for 67, 68 and 70 on the misc panel and 44 to 46 on the percussion panel. The choice of
// look does not depend on the range: 68 has two values and 70 has six, yet both are drawn this
// way, each with its own param for the text.
inline constexpr ParamLook kField60 { .kind = 0, .labelWidth = 60, .align = 1, .knobType = 1 };
// Serves the two map fields, 13 and 23, in rows of 170 by 24. Both run from 0 to 3 and differ in
// param, 11 against 12, so equal values can still have different texts.
inline constexpr ParamLook kField80 { .kind = 0, .labelWidth = 80, .align = 1, .knobType = 1 };
// For Steel Bar, Low Harm and High Harm, which share param 18. Their lower limits differ: 47 may
// be 0, while 48 and 49 start at 1, so the ranges of the three rows are not interchangeable.
inline constexpr ParamLook kField90 { .kind = 0, .labelWidth = 90, .align = 1, .knobType = 1 };
// Each of its four users, 5, 69, 9 and 43, has the range 0 to 1. Their param still differs, 0 for
// the two misc rows and 26 for the two percussion rows, so the look alone does not settle the
// value text.
inline constexpr ParamLook kLed { .kind = 1, .labelWidth = 120, .align = 1, .knobType = 1 };
// Used by six rows of the percussion panel's right column, each 143 by 24. Number 3 on the
// tone-wheel panel has the same kind and label width but spells out its look because it adds a
// slider size of 140; 85 does so too and narrows the label to 50.
inline constexpr ParamLook kLabel60 { .kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1 };
// Covers the twelve knobs 52 to 63. It sets no slider size, so ParamLook's default applies. Vel
// Attack, 51, stands outside this set with a look of its own: label width 40 and slider size 140.
inline constexpr ParamLook kPercKnob {
    .kind = 3, .labelWidth = 50, .align = 1, .bevel = true, .knobType = 1
};
// Equals kKnob except for the label width, 45 instead of 60. A change meant for all EQ knobs
// therefore has to be made in both looks.
inline constexpr ParamLook kEqWidth {
    .kind = 3, .labelWidth = 45, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1
};
// Kind 77 occurs only here, for the nine drawbars 72 to 80, whose range is 0 to 8. It is also one
// of the two looks that leave align at its default. The slider size of 120 goes with places 164
// high.
inline constexpr ParamLook kDrawbar {
    .kind = 77, .labelWidth = 30, .bevel = true, .sliderSize = 120, .knobType = 1
};
// Again kKnob with another label width: 48 suits the 50-wide places under the drawbars, where the
// neighbouring knob starts 54 further right.
inline constexpr ParamLook kDrawbarKnob {
    .kind = 3, .labelWidth = 48, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1
};
// For Mode and Steps alone. The label width of 65 equals the full width of their places, and those
// are 33 high where the other kind 0 fields get 24.
inline constexpr ParamLook kModeField { .kind = 0, .labelWidth = 65, .knobType = 1 };
// For Note Attack and Note Release. They share param 21 but not the range: 81 goes up to 2, 82
// only to 1. Of the looks with kind 0 this is the one that sets the bevel.
inline constexpr ParamLook kNoteField {
    .kind = 0, .labelWidth = 70, .align = 1, .bevel = true, .knobType = 1
};
}  // namespace OrganLooks

// clang-format off
inline constexpr ParamDef kOrganDefinitions[] = {
    // tone-wheel panel
    {.number = 3, .caption = "Num of Tone Wheels", .min = 24, .max = 91, .group = 254, .param = 0, .look = {.kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1}},
    {.number = 13, .caption = "Organ Map", .min = 0, .max = 3, .group = 254, .param = 11, .look = OrganLooks::kField80},
    {.number = 23, .caption = " Wheel Vol Map", .min = 0, .max = 3, .group = 254, .param = 12, .look = OrganLooks::kField80},
    {.number = 25, .caption = "Upper Vol", .min = -96, .max = 24, .group = 254, .param = 8, .look = OrganLooks::kKnob},
    {.number = 85, .caption = "Lower XPose", .min = -128, .max = 127, .group = 254, .param = 10, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1}},
    // EQ panel, bands 1-4
    {.number = 28, .caption = "Gain", .min = -120, .max = 120, .group = 255, .param = 1, .look = OrganLooks::kKnob},
    {.number = 30, .caption = "Gain", .min = -120, .max = 120, .group = 255, .param = 1, .look = OrganLooks::kKnob},
    {.number = 33, .caption = "Gain", .min = -120, .max = 120, .group = 255, .param = 1, .look = OrganLooks::kKnob},
    {.number = 36, .caption = "Gain", .min = -120, .max = 120, .group = 255, .param = 1, .look = OrganLooks::kKnob},
    {.number = 29, .caption = "Freq", .min = 0, .max = 127, .group = 255, .param = 2, .look = OrganLooks::kKnob},
    {.number = 31, .caption = "Freq", .min = 0, .max = 127, .group = 255, .param = 2, .look = OrganLooks::kKnob},
    {.number = 34, .caption = "Freq", .min = 0, .max = 127, .group = 255, .param = 2, .look = OrganLooks::kKnob},
    {.number = 37, .caption = "Freq", .min = 0, .max = 127, .group = 255, .param = 2, .look = OrganLooks::kKnob},
    {.number = 64, .caption = "Width", .min = -64, .max = 64, .group = 255, .param = 3, .look = OrganLooks::kEqWidth},
    {.number = 32, .caption = "Width", .min = -64, .max = 64, .group = 255, .param = 3, .look = OrganLooks::kEqWidth},
    {.number = 35, .caption = "Width", .min = -64, .max = 64, .group = 255, .param = 3, .look = OrganLooks::kEqWidth},
    {.number = 65, .caption = "Width", .min = -64, .max = 64, .group = 255, .param = 3, .look = OrganLooks::kEqWidth},
    // drawbar panel: the nine drawbars, the knobs under them, mode and steps
    {.number = 72, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 73, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 74, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 75, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 76, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 77, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 78, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 79, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 80, .caption = "", .min = 0, .max = 8, .group = 250, .param = 25, .look = OrganLooks::kDrawbar},
    {.number = 14, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 15, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 16, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 17, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 18, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 19, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 20, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 21, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 22, .caption = "", .min = -12, .max = 127, .group = 250, .param = 10, .look = OrganLooks::kDrawbarKnob},
    {.number = 7, .caption = "Mode", .min = 0, .max = 1, .group = 250, .param = 22, .look = OrganLooks::kModeField},
    {.number = 8, .caption = "Steps", .min = 0, .max = 1, .group = 250, .param = 23, .look = OrganLooks::kModeField},
    // misc panel
    {.number = 5, .caption = "PreAmp Response", .min = 0, .max = 1, .group = 251, .param = 0, .look = OrganLooks::kLed},
    {.number = 12, .caption = "Leakage", .min = 0, .max = 192, .group = 251, .param = 4, .look = OrganLooks::kKnob},
    {.number = 24, .caption = "Vol Adj", .min = -96, .max = 96, .group = 251, .param = 8, .look = OrganLooks::kKnob},
    {.number = 67, .caption = "Leak Mode", .min = 0, .max = 5, .group = 251, .param = 5, .look = OrganLooks::kField60},
    {.number = 68, .caption = "Speed Control", .min = 0, .max = 1, .group = 251, .param = 6, .look = OrganLooks::kField60},
    {.number = 69, .caption = "Vib Chor Control", .min = 0, .max = 1, .group = 251, .param = 0, .look = OrganLooks::kLed},
    {.number = 70, .caption = "Vib Chor Sel", .min = 0, .max = 5, .group = 251, .param = 7, .look = OrganLooks::kField60},
    {.number = 87, .caption = "Leslie Pedal", .min = 0, .max = 3, .group = 251, .param = 9, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    // percussion panel
    {.number = 9, .caption = "Key Click   On/Off", .min = 0, .max = 1, .group = 253, .param = 26, .look = OrganLooks::kLed},
    {.number = 43, .caption = "Percussion On/Off", .min = 0, .max = 1, .group = 253, .param = 26, .look = OrganLooks::kLed},
    {.number = 46, .caption = "Volume", .min = 0, .max = 1, .group = 253, .param = 13, .look = OrganLooks::kField60},
    {.number = 45, .caption = "Decay", .min = 0, .max = 1, .group = 253, .param = 6, .look = OrganLooks::kField60},
    {.number = 44, .caption = "Harmonic", .min = 0, .max = 1, .group = 253, .param = 14, .look = OrganLooks::kField60},
    {.number = 47, .caption = "Steel Bar", .min = 0, .max = 9, .group = 253, .param = 18, .look = OrganLooks::kField90},
    {.number = 48, .caption = "Low Harm", .min = 1, .max = 9, .group = 253, .param = 18, .look = OrganLooks::kField90},
    {.number = 49, .caption = "High Harm", .min = 1, .max = 9, .group = 253, .param = 18, .look = OrganLooks::kField90},
    {.number = 51, .caption = "Vel Attack", .min = 0, .max = 100, .group = 253, .param = 15, .look = {.kind = 3, .labelWidth = 40, .align = 1, .bevel = true, .sliderSize = 140, .knobType = 1}},
    {.number = 52, .caption = "Perc Level", .min = 0, .max = 240, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 53, .caption = "", .min = 0, .max = 240, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 54, .caption = "", .min = 0, .max = 240, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 55, .caption = "", .min = 0, .max = 240, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 56, .caption = "Decay Time", .min = 0, .max = 255, .group = 253, .param = 17, .look = OrganLooks::kPercKnob},
    {.number = 57, .caption = "", .min = 0, .max = 255, .group = 253, .param = 17, .look = OrganLooks::kPercKnob},
    {.number = 58, .caption = "", .min = 0, .max = 255, .group = 253, .param = 17, .look = OrganLooks::kPercKnob},
    {.number = 59, .caption = "", .min = 0, .max = 255, .group = 253, .param = 17, .look = OrganLooks::kPercKnob},
    {.number = 60, .caption = "Org Level", .min = -120, .max = 120, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 61, .caption = "", .min = -120, .max = 120, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 62, .caption = "", .min = -120, .max = 120, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 63, .caption = "", .min = -120, .max = 120, .group = 253, .param = 16, .look = OrganLooks::kPercKnob},
    {.number = 41, .caption = "Volume", .min = 0, .max = 192, .group = 253, .param = 24, .look = OrganLooks::kLabel60},
    {.number = 42, .caption = "Decay", .min = 0, .max = 255, .group = 253, .param = 20, .look = OrganLooks::kLabel60},
    {.number = 50, .caption = "Vel Track", .min = 0, .max = 100, .group = 253, .param = 15, .look = OrganLooks::kLabel60},
    {.number = 83, .caption = "Random", .min = 0, .max = 100, .group = 253, .param = 15, .look = OrganLooks::kLabel60},
    {.number = 66, .caption = "Retrig Thresh", .min = 0, .max = 192, .group = 253, .param = 24, .look = OrganLooks::kLabel60},
    {.number = 40, .caption = "Pitch", .min = 1, .max = 120, .group = 253, .param = 0, .look = OrganLooks::kLabel60},
    {.number = 81, .caption = "Note Attack", .min = 0, .max = 2, .group = 253, .param = 21, .look = OrganLooks::kNoteField},
    {.number = 82, .caption = "Note Release", .min = 0, .max = 1, .group = 253, .param = 21, .look = OrganLooks::kNoteField},
};

// The three rows on the right end at 157 + 170 = 327, exactly the width given for this page in
// kOrganPages, so a wider row needs a wider page. The lowest control ends at 148 + 24 = 172,
// within the height of 210.
inline constexpr ParamPlace kOrganToneWheelPanel[] = {
    {.number = 25, .left = 21, .top = 61, .width = 60, .height = 80},
    {.number = 85, .left = 16, .top = 148, .width = 123, .height = 24},
    {.number = 3, .left = 157, .top = 62, .width = 170, .height = 24},
    {.number = 13, .left = 157, .top = 89, .width = 170, .height = 24},
    {.number = 23, .left = 157, .top = 113, .width = 170, .height = 24},
};

// Three entries make a band: gain above, frequency below it, width to the right at half height.
// The numbers do not follow a fixed step: band 1 is 28, 29, 64, band 2 is 30, 31, 32, band 3 is
// 33, 34, 35 and band 4 is 36, 37, 65. The widths of the outer bands lie apart from the rest, so a
// band's numbers cannot be computed from its index. The last knob ends at 535 + 60 = 595 of 611.
inline constexpr ParamPlace kOrganEQPanel[] = {
    {.number = 28, .left = 50, .top = 30, .width = 60, .height = 80},
    {.number = 29, .left = 50, .top = 122, .width = 60, .height = 80},
    {.number = 64, .left = 118, .top = 78, .width = 60, .height = 80},
    {.number = 30, .left = 190, .top = 30, .width = 60, .height = 80},
    {.number = 31, .left = 190, .top = 122, .width = 60, .height = 80},
    {.number = 32, .left = 254, .top = 78, .width = 60, .height = 80},
    {.number = 33, .left = 330, .top = 30, .width = 60, .height = 80},
    {.number = 34, .left = 330, .top = 122, .width = 60, .height = 80},
    {.number = 35, .left = 393, .top = 78, .width = 60, .height = 80},
    {.number = 36, .left = 472, .top = 30, .width = 60, .height = 80},
    {.number = 37, .left = 472, .top = 122, .width = 60, .height = 80},
    {.number = 65, .left = 535, .top = 78, .width = 60, .height = 80},
};

// Drawbar i, counted from 0, is number 72 + i at left 366 + 54 * i; the knob under it is 14 + i at
// 360 + 54 * i. For i = 8 that gives 80 at 798 and 22 at 792. A knob's number is thus 58 below its
// drawbar's, and moving one column means changing both entries. The two starting points differ by
// 6 because the knobs are wider, 50 against 40, which nearly centres each pair.
inline constexpr ParamPlace kOrganDrawbarPanel[] = {
    {.number = 72, .left = 366, .top = 29, .width = 40, .height = 164},
    {.number = 73, .left = 420, .top = 29, .width = 40, .height = 164},
    {.number = 74, .left = 474, .top = 29, .width = 40, .height = 164},
    {.number = 75, .left = 528, .top = 29, .width = 40, .height = 164},
    {.number = 76, .left = 582, .top = 29, .width = 40, .height = 164},
    {.number = 77, .left = 636, .top = 29, .width = 40, .height = 164},
    {.number = 78, .left = 690, .top = 29, .width = 40, .height = 164},
    {.number = 79, .left = 744, .top = 29, .width = 40, .height = 164},
    {.number = 80, .left = 798, .top = 29, .width = 40, .height = 164},
    {.number = 14, .left = 360, .top = 192, .width = 50, .height = 80},
    {.number = 15, .left = 414, .top = 192, .width = 50, .height = 80},
    {.number = 16, .left = 468, .top = 192, .width = 50, .height = 80},
    {.number = 17, .left = 522, .top = 192, .width = 50, .height = 80},
    {.number = 18, .left = 576, .top = 192, .width = 50, .height = 80},
    {.number = 19, .left = 630, .top = 192, .width = 50, .height = 80},
    {.number = 20, .left = 684, .top = 192, .width = 50, .height = 80},
    {.number = 21, .left = 738, .top = 192, .width = 50, .height = 80},
    {.number = 22, .left = 792, .top = 192, .width = 50, .height = 80},
    {.number = 7, .left = 223, .top = 38, .width = 65, .height = 33},
    {.number = 8, .left = 223, .top = 80, .width = 65, .height = 33},
};

// The right column, 68, 69, 70 and 87, steps by 28 from top 60 to 144, and 67 on the left shares
// that last row. The lowest edge is 144 + 24 = 168, inside the page height of 210.
inline constexpr ParamPlace kOrganMiscPanel[] = {
    {.number = 5, .left = 30, .top = 27, .width = 124, .height = 14},
    {.number = 12, .left = 115, .top = 60, .width = 60, .height = 80},
    {.number = 24, .left = 187, .top = 60, .width = 60, .height = 80},
    {.number = 67, .left = 40, .top = 144, .width = 135, .height = 24},
    {.number = 68, .left = 276, .top = 60, .width = 170, .height = 24},
    {.number = 69, .left = 276, .top = 88, .width = 117, .height = 24},
    {.number = 70, .left = 276, .top = 116, .width = 170, .height = 24},
    {.number = 87, .left = 276, .top = 144, .width = 170, .height = 24},
};

// The middle block is a grid of four rows and three columns, with number 52 + 4 * column + row:
// column 2, row 1 is 61 at left 439, top 93. Only the top row has captions in the definitions, so
// the others are told apart by position, and swapping two places would mislabel them. Entries
// follow the layout and not the numbers: Steel Bar, 47, comes after 48 and 49 and sits below them.
// Volume and Decay each occur twice, as two-valued fields on the left (46, 45) and as wide ranges
// on the right (41, 42).
inline constexpr ParamPlace kOrganPercussionPanel[] = {
    {.number = 43, .left = 28, .top = 33, .width = 129, .height = 24},
    {.number = 46, .left = 28, .top = 56, .width = 152, .height = 24},
    {.number = 45, .left = 28, .top = 81, .width = 152, .height = 24},
    {.number = 44, .left = 28, .top = 106, .width = 152, .height = 24},
    {.number = 48, .left = 28, .top = 233, .width = 152, .height = 24},
    {.number = 49, .left = 28, .top = 258, .width = 152, .height = 24},
    {.number = 47, .left = 28, .top = 285, .width = 152, .height = 24},
    {.number = 51, .left = 74, .top = 142, .width = 60, .height = 80},
    {.number = 52, .left = 283, .top = 14, .width = 60, .height = 80},
    {.number = 53, .left = 283, .top = 93, .width = 60, .height = 80},
    {.number = 54, .left = 283, .top = 172, .width = 60, .height = 80},
    {.number = 55, .left = 283, .top = 251, .width = 60, .height = 80},
    {.number = 56, .left = 359, .top = 14, .width = 64, .height = 80},
    {.number = 57, .left = 359, .top = 93, .width = 64, .height = 80},
    {.number = 58, .left = 359, .top = 172, .width = 64, .height = 80},
    {.number = 59, .left = 359, .top = 251, .width = 64, .height = 80},
    {.number = 60, .left = 439, .top = 14, .width = 60, .height = 80},
    {.number = 61, .left = 439, .top = 93, .width = 60, .height = 80},
    {.number = 62, .left = 439, .top = 172, .width = 60, .height = 80},
    {.number = 63, .left = 439, .top = 251, .width = 60, .height = 80},
    {.number = 9, .left = 537, .top = 48, .width = 120, .height = 24},
    {.number = 41, .left = 537, .top = 71, .width = 143, .height = 24},
    {.number = 42, .left = 537, .top = 94, .width = 143, .height = 24},
    {.number = 50, .left = 537, .top = 117, .width = 143, .height = 24},
    {.number = 83, .left = 537, .top = 140, .width = 143, .height = 24},
    {.number = 66, .left = 537, .top = 163, .width = 143, .height = 24},
    {.number = 40, .left = 537, .top = 186, .width = 143, .height = 24},
    {.number = 81, .left = 537, .top = 215, .width = 143, .height = 24},
    {.number = 82, .left = 537, .top = 238, .width = 143, .height = 24},
};

// The panels, in the order the table is built.
inline constexpr ParamPage kOrganPages[] = {
    {.name = "QrnC_ToneWhCon", .domain = 707, .places = kOrganToneWheelPanel, .width = 327, .height = 210},
    {.name = "QrnC_EQCon", .domain = 707, .places = kOrganEQPanel, .width = 611, .height = 210},
    {.name = "QrnC_DrawBarCon", .domain = 707, .places = kOrganDrawbarPanel, .width = 938, .height = 280},
    {.name = "QrnC_MiscCon", .domain = 707, .places = kOrganMiscPanel, .width = 611, .height = 210},
    {.name = "QrnC_PercCon", .domain = 707, .places = kOrganPercussionPanel, .width = 710, .height = 351},
};
// clang-format on

}  // namespace New_ProgramModule
