/*
 * Holds the master controls as constant tables, in pairs: a ParamDef table with each control's
 * range, caption and look, and a ParamPlace table with its rectangle. The two halves are tied only
 * by .number, and a ParamPage names just the places, so a control is found by going from page to
 * place to the definition with that number. Captions repeat ("Gain", "Attack", "Velocity Map") and
 * cannot identify a row. All pages share one domain, so a number must stay unique across all the
 * tables, not just within its own.
 */
#pragma once
#include <span>

#include "params/ParamRows.h"

// The master settings (domain 711): what each master control is (definitions) and where its page
// draws it (placements), one row per control in the order the control table is built. The MIDI
// rows are built right column first; the EQ, compressor, order, bypass and mode rows in ascending
// order. "Mode" (284) and "General MIDI" (18) are defined but not drawn.
namespace New_MasterModule {

// clang-format off
inline constexpr ParamDef kMasterMidiDefinitions[] = {
    {.number = 51, .caption = "MIDI Mode", .min = 1, .max = 3, .group = 30, .text = 208, .look = {.kind = 0, .labelWidth = 60, .align = 1, .knobType = 1}},
    {.number = 52, .caption = "All Notes Off", .max = 1, .group = 30, .text = 209, .look = {.kind = 0, .labelWidth = 70, .align = 1, .knobType = 1}},
    {.number = 53, .caption = "Program Change Mode", .max = 2, .group = 30, .text = 210, .look = {.kind = 0, .labelWidth = 70, .align = 1, .knobType = 1}},
    {.number = 55, .caption = "Velocity Map", .min = 1, .max = 10, .group = 30, .text = 204, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 57, .caption = "Pressure Map", .min = 1, .max = 7, .group = 30, .text = 205, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 58, .caption = "Sysex ID", .max = 127, .group = 30, .text = 0, .look = {.kind = 0, .labelWidth = 40, .align = 1, .knobType = 1}},
    {.number = 59, .caption = "Bank Select", .min = 1, .max = 3, .group = 30, .text = 211, .look = {.kind = 0, .labelWidth = 60, .align = 1, .knobType = 1}},
    {.number = 60, .caption = "Local Keyboard", .max = 16, .group = 30, .text = 212, .look = {.kind = 0, .labelWidth = 90, .align = 1, .knobType = 1}},
    {.number = 42, .caption = "Control Multi", .min = 1, .max = 2560, .group = 30, .text = 200, .look = {.kind = 0, .labelWidth = 160, .align = 1, .knobType = 1}},
    {.number = 43, .caption = "Destination", .min = 1, .max = 7, .group = 30, .text = 201, .look = {.kind = 0, .labelWidth = 160, .align = 1, .knobType = 1}},
    {.number = 45, .caption = "Velocity Map", .min = 1, .max = 10, .group = 30, .text = 204, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 47, .caption = "Pressure Map", .min = 1, .max = 7, .group = 30, .text = 205, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 48, .caption = "Prog Change", .max = 1, .group = 30, .text = 206, .look = {.kind = 0, .labelWidth = 50, .align = 1, .knobType = 1}},
    {.number = 49, .caption = "Change Setups", .max = 1, .group = 30, .text = 207, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 50, .caption = "Receive/Transmit Channel", .max = 15, .group = 30, .text = 202, .look = {.kind = 0, .labelWidth = 40, .align = 1, .knobType = 1}},
    {.number = 62, .caption = "Transpose", .min = -128, .max = 127, .group = 30, .text = 203, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .knobType = 1}},
};
// Rows follow the definitions above, not the picture: in the left column 48 (top 85) and 62 (top
// 107) are drawn above 45 (top 134), though they come later here. The right column starts at 330,
// and 59 sits beside 58 on the same line, from 464 to 592. That is the widest reach in the
// 600-wide container; the lowest is 50, which ends at 221 + 24 = 245 of 250. Controls in the left
// column must end before 330; the widest, 42 and 43, end at 44 + 240 = 284. Some neighbours are 23
// apart but 24 high, so they share a pixel row.
inline constexpr ParamPlace kMasterMidiPlaces[] = {
    {.number = 51, .left = 330, .top = 32, .width = 128, .height = 24},
    {.number = 52, .left = 330, .top = 60, .width = 188, .height = 24},
    {.number = 53, .left = 330, .top = 83, .width = 188, .height = 24},
    {.number = 55, .left = 330, .top = 111, .width = 188, .height = 24},
    {.number = 57, .left = 330, .top = 134, .width = 188, .height = 24},
    {.number = 58, .left = 330, .top = 157, .width = 96, .height = 24},
    {.number = 59, .left = 464, .top = 157, .width = 128, .height = 24},
    {.number = 60, .left = 330, .top = 185, .width = 188, .height = 24},
    {.number = 42, .left = 44, .top = 32, .width = 240, .height = 24},
    {.number = 43, .left = 44, .top = 57, .width = 240, .height = 24},
    {.number = 45, .left = 44, .top = 134, .width = 187, .height = 24},
    {.number = 47, .left = 44, .top = 159, .width = 187, .height = 24},
    {.number = 48, .left = 44, .top = 85, .width = 129, .height = 24},
    {.number = 49, .left = 44, .top = 185, .width = 187, .height = 24},
    {.number = 50, .left = 44, .top = 221, .width = 187, .height = 24},
    {.number = 62, .left = 44, .top = 107, .width = 129, .height = 24},
};
// Numbers ascend but have gaps, so a row is found by its number and never by its index: 21 is the
// eleventh row. The maps and Transpose use the same .text numbers as their namesakes in the MIDI
// table (204, 205 and 203), and 206 serves several on/off rows in both tables, so a change to what
// one of those numbers stands for reaches both pages. Rows without .min take the default that
// ParamDef declares. Designated initializers must keep the order in which the struct declares its
// members, so a new field cannot be added at just any point of a row.
inline constexpr ParamDef kMasterCommonDefinitions[] = {
    {.number = 2, .caption = "Numeric Entry", .max = 1, .group = 31, .text = 224, .look = {.kind = 0, .labelWidth = 60, .align = 1, .knobType = 1}},
    {.number = 4, .caption = "Tune", .min = -100, .max = 100, .group = 31, .text = 221, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 6, .caption = "Transpose", .min = -128, .max = 100, .group = 31, .text = 203, .look = {.kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 8, .caption = "Velocity Map", .min = 1, .max = 10, .group = 31, .text = 204, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 10, .caption = "Pressure Map", .min = 1, .max = 7, .group = 31, .text = 205, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 12, .caption = "Intonation", .max = 2560, .group = 31, .text = 222, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 14, .caption = "Intonation Key", .max = 11, .group = 31, .text = 223, .look = {.kind = 0, .labelWidth = 55, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 16, .caption = "Digital Output", .max = 9, .group = 31, .text = 214, .look = {.kind = 0, .labelWidth = 80, .align = 1, .knobType = 1}},
    {.number = 18, .caption = "General MIDI", .max = 1, .group = 31, .text = 206, .look = {.kind = 0, .labelWidth = 40, .align = 1, .knobType = 1}, .visible = false},
    {.number = 20, .caption = "Drum Remap", .max = 1, .group = 31, .text = 213, .look = {.kind = 0, .labelWidth = 55, .align = 1, .knobType = 1}},
    {.number = 21, .caption = "Tempo", .min = 20, .max = 300, .group = 31, .text = 219, .look = {.kind = 5, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 22, .caption = ":", .max = 99, .group = 31, .text = 226, .look = {.kind = 5, .labelWidth = 30, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 24, .caption = "Clock source", .max = 1, .group = 31, .text = 216, .look = {.kind = 0, .labelWidth = 70, .align = 1, .knobType = 1}},
    {.number = 26, .caption = "Output Clock", .max = 1, .group = 31, .text = 206, .look = {.kind = 1, .labelWidth = 160, .align = 1, .knobType = 1}},
    {.number = 29, .caption = "Master Table Lock", .max = 1, .group = 31, .text = 206, .look = {.kind = 0, .labelWidth = 55, .align = 1, .knobType = 1}},
    {.number = 30, .caption = "Demo Button", .max = 1, .group = 31, .text = 206, .look = {.kind = 0, .labelWidth = 45, .align = 1, .knobType = 1}},
    {.number = 32, .caption = "Default Sequence", .min = 1, .max = 2560, .group = 31, .text = 220, .look = {.kind = 0, .labelWidth = 160, .align = 1, .knobType = 1}},
    {.number = 33, .caption = "Digital Output Volume", .max = 1, .group = 31, .text = 217, .look = {.kind = 0, .labelWidth = 80, .align = 1, .knobType = 1}},
    {.number = 34, .caption = "Buttons Mode", .max = 1, .group = 31, .text = 206, .look = {.kind = 0, .labelWidth = 55, .align = 1, .knobType = 1}},
    {.number = 36, .caption = "Key Action Map", .max = 5, .group = 31, .text = 218, .look = {.kind = 0, .labelWidth = 100, .align = 1, .knobType = 1}},
    {.number = 40, .caption = "AUX Out Pair Mode", .max = 1, .group = 31, .text = 215, .look = {.kind = 0, .labelWidth = 140, .align = 1, .knobType = 1}},
    {.number = 70, .caption = "FX Mode", .max = 1, .group = 31, .text = 225, .look = {.kind = 0, .labelWidth = 140, .align = 1, .knobType = 1}},
};
// Three columns start at 31, 184 and 358. The middle one holds only 21, 22, 24 and 26 and ends at
// 75 + 24 = 99, and the wide rows of the left column depend on that: 33 reaches 31 + 214 = 245 and
// 32 reaches 285, which would run into the middle column if they were moved above 99. The ":"
// field 22 continues Tempo on the same line: 21 ends at 184 + 105 = 289, 22 starts at 293 and ends
// at 331, level with the right edge of 24. The hidden 18 has the lowest slot of the right column,
// so it leaves no hole between the others.
inline constexpr ParamPlace kMasterCommonPlaces[] = {
    {.number = 2, .left = 358, .top = 160, .width = 160, .height = 24},
    {.number = 4, .left = 31, .top = 27, .width = 131, .height = 24},
    {.number = 6, .left = 31, .top = 51, .width = 131, .height = 24},
    {.number = 8, .left = 358, .top = 27, .width = 180, .height = 24},
    {.number = 10, .left = 358, .top = 51, .width = 180, .height = 24},
    {.number = 12, .left = 358, .top = 75, .width = 180, .height = 24},
    {.number = 14, .left = 358, .top = 99, .width = 180, .height = 24},
    {.number = 16, .left = 31, .top = 136, .width = 164, .height = 24},
    {.number = 18, .left = 358, .top = 208, .width = 160, .height = 24},
    {.number = 20, .left = 31, .top = 99, .width = 131, .height = 24},
    {.number = 21, .left = 184, .top = 27, .width = 105, .height = 24},
    {.number = 22, .left = 293, .top = 27, .width = 38, .height = 24},
    {.number = 24, .left = 184, .top = 51, .width = 147, .height = 24},
    {.number = 26, .left = 184, .top = 75, .width = 87, .height = 24},
    {.number = 29, .left = 358, .top = 184, .width = 160, .height = 24},
    {.number = 30, .left = 31, .top = 284, .width = 123, .height = 24},
    {.number = 32, .left = 31, .top = 260, .width = 254, .height = 24},
    {.number = 33, .left = 31, .top = 160, .width = 214, .height = 24},
    {.number = 34, .left = 31, .top = 75, .width = 131, .height = 24},
    {.number = 36, .left = 358, .top = 123, .width = 180, .height = 24},
    {.number = 40, .left = 31, .top = 193, .width = 254, .height = 24},
    {.number = 70, .left = 31, .top = 226, .width = 254, .height = 24},
};
// After the In/Out switch come two Gain and Freq pairs (191/193 and 197/199), then three sets of
// Gain, Freq and Width starting at 201, 207 and 213. Out Gain has number 195, between the two
// pairs, so the bands cannot be reached by one fixed step from 191. The negative limits fit the
// form MasterBlockReader::signedEQ reads, where any non-zero high byte makes the low byte
// negative: low byte 245 gives 245 - 256 = -11, and 129 gives -127. With a zero high byte, 48
// stays 48.
inline constexpr ParamDef kMasterEQDefinitions[] = {
    {.number = 189, .caption = "In/Out", .max = 1, .group = 3, .text = 104, .look = {.kind = 0, .labelWidth = 50, .knobType = 1}},
    {.number = 191, .caption = "Gain", .min = -127, .max = 48, .group = 3, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 193, .caption = "Freq", .min = -11, .max = 127, .group = 3, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 195, .caption = "Out Gain", .min = -127, .max = 48, .group = 3, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 197, .caption = "Gain", .min = -127, .max = 48, .group = 3, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 199, .caption = "Freq", .min = -11, .max = 127, .group = 3, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 201, .caption = "Gain", .min = -127, .max = 48, .group = 3, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 203, .caption = "Freq", .min = -11, .max = 127, .group = 3, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 205, .caption = "Width", .max = 151, .group = 3, .text = 109, .look = {.kind = 3, .labelWidth = 45, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 207, .caption = "Gain", .min = -127, .max = 48, .group = 3, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 209, .caption = "Freq", .max = 127, .group = 3, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 211, .caption = "Width", .max = 151, .group = 3, .text = 109, .look = {.kind = 3, .labelWidth = 45, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 213, .caption = "Gain", .min = -127, .max = 48, .group = 3, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 215, .caption = "Freq", .max = 127, .group = 3, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 217, .caption = "Width", .max = 150, .group = 3, .text = 109, .look = {.kind = 3, .labelWidth = 45, .align = 1, .bevel = true, .knobType = 1}},
};
// Each band is a column with Gain at top 26 and Freq at top 111; at 80 high, Gain ends at 106 and
// leaves 5 free. Width, where a band has one, stands to the right at top 74, beside both. Out Gain
// (195) breaks the number order on screen: it is drawn at the far left under the In/Out switch,
// which ends at 38 + 32 = 70. The last Width ends at 657 + 60 = 717 of the container's 727, and
// the Freq row ends at 191 of 200.
inline constexpr ParamPlace kMasterEQPlaces[] = {
    {.number = 189, .left = 22, .top = 38, .width = 50, .height = 32},
    {.number = 191, .left = 119, .top = 26, .width = 60, .height = 80},
    {.number = 193, .left = 119, .top = 111, .width = 60, .height = 80},
    {.number = 195, .left = 32, .top = 89, .width = 60, .height = 80},
    {.number = 197, .left = 205, .top = 26, .width = 60, .height = 80},
    {.number = 199, .left = 205, .top = 111, .width = 60, .height = 80},
    {.number = 201, .left = 293, .top = 26, .width = 60, .height = 80},
    {.number = 203, .left = 293, .top = 111, .width = 60, .height = 80},
    {.number = 205, .left = 357, .top = 74, .width = 60, .height = 80},
    {.number = 207, .left = 444, .top = 26, .width = 60, .height = 80},
    {.number = 209, .left = 444, .top = 111, .width = 60, .height = 80},
    {.number = 211, .left = 507, .top = 74, .width = 60, .height = 80},
    {.number = 213, .left = 594, .top = 26, .width = 60, .height = 80},
    {.number = 215, .left = 594, .top = 111, .width = 60, .height = 80},
    {.number = 217, .left = 657, .top = 74, .width = 60, .height = 80},
};
// Seven common rows (231 to 243) come first, then three bands of six: Attack, Release, Smth,
// Ratio, Threshold, MakeUp. Each band lies 12 numbers after the one before, so Attack is 245, 257
// and 269, and Threshold is 253, 265 and 277. The captions are the same in each band, so only the
// number tells them apart, and a limit changed in one band has to be changed in the other two to
// keep them alike. Gain-like rows and crossovers reuse .text 107 and 108 from the EQ table.
// Threshold spells out .max = 0 because its whole range lies at or below zero.
inline constexpr ParamDef kMasterCompDefinitions[] = {
    {.number = 231, .caption = "In/Out", .max = 1, .group = 1, .text = 104, .look = {.kind = 0, .labelWidth = 50, .knobType = 1}},
    {.number = 233, .caption = "SC Input", .max = 2, .group = 1, .text = 105, .look = {.kind = 0, .labelWidth = 70, .knobType = 1}},
    {.number = 235, .caption = "Fdbk Com Prs", .max = 1, .group = 1, .text = 104, .look = {.kind = 0, .labelWidth = 50, .knobType = 1}},
    {.number = 237, .caption = "Out Gain", .min = -128, .max = 48, .group = 1, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 239, .caption = "ComPrsChar", .max = 2, .group = 1, .text = 106, .look = {.kind = 0, .labelWidth = 70, .knobType = 1}},
    {.number = 241, .caption = "Crossover 1", .min = -11, .max = 127, .group = 1, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 243, .caption = "Crossover 2", .min = -11, .max = 127, .group = 1, .text = 108, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 245, .caption = "Attack", .max = 254, .group = 1, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 247, .caption = "Release", .max = 255, .group = 1, .text = 111, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 249, .caption = "Smth", .max = 254, .group = 1, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 251, .caption = "Ratio", .max = 89, .group = 1, .text = 112, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 253, .caption = "Threshold", .min = -127, .max = 0, .group = 1, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 255, .caption = "MakeUp", .min = -128, .max = 48, .group = 1, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 257, .caption = "Attack", .max = 254, .group = 1, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 259, .caption = "Release", .max = 255, .group = 1, .text = 111, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 261, .caption = "Smth", .max = 254, .group = 1, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 263, .caption = "Ratio", .max = 89, .group = 1, .text = 112, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 265, .caption = "Threshold", .min = -127, .max = 0, .group = 1, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 267, .caption = "MakeUp", .min = -128, .max = 48, .group = 1, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 269, .caption = "Attack", .max = 254, .group = 1, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 271, .caption = "Release", .max = 255, .group = 1, .text = 111, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 273, .caption = "Smth", .max = 254, .group = 1, .text = 110, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 275, .caption = "Ratio", .max = 89, .group = 1, .text = 112, .look = {.kind = 3, .labelWidth = 60, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 277, .caption = "Threshold", .min = -127, .max = 0, .group = 1, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
    {.number = 279, .caption = "MakeUp", .min = -128, .max = 48, .group = 1, .text = 107, .look = {.kind = 3, .labelWidth = 52, .align = 1, .bevel = true, .knobType = 1}},
};
// The three bands are the same block of six moved right by 210: their first columns are at 273,
// 483 and 693. Inside a block the columns are 64 apart for controls 60 wide, with Attack, Release
// and Smth at top 26 and Ratio, Threshold and MakeUp at top 111. To move a band, shift all six
// rows by the same amount. The last column ends at 821 + 60 = 881 of 889. Rows of kind 3 are 80
// high here and rows of kind 0 are 32 high, as on the EQ page, so a change of .kind calls for a
// new height as well.
inline constexpr ParamPlace kMasterCompPlaces[] = {
    {.number = 231, .left = 22, .top = 45, .width = 50, .height = 32},
    {.number = 233, .left = 22, .top = 87, .width = 70, .height = 32},
    {.number = 235, .left = 22, .top = 135, .width = 70, .height = 32},
    {.number = 237, .left = 115, .top = 25, .width = 70, .height = 80},
    {.number = 239, .left = 186, .top = 25, .width = 70, .height = 32},
    {.number = 241, .left = 115, .top = 111, .width = 70, .height = 80},
    {.number = 243, .left = 186, .top = 111, .width = 70, .height = 80},
    {.number = 245, .left = 273, .top = 26, .width = 60, .height = 80},
    {.number = 247, .left = 337, .top = 26, .width = 60, .height = 80},
    {.number = 249, .left = 401, .top = 26, .width = 60, .height = 80},
    {.number = 251, .left = 273, .top = 111, .width = 60, .height = 80},
    {.number = 253, .left = 337, .top = 111, .width = 60, .height = 80},
    {.number = 255, .left = 401, .top = 111, .width = 60, .height = 80},
    {.number = 257, .left = 483, .top = 26, .width = 60, .height = 80},
    {.number = 259, .left = 547, .top = 26, .width = 60, .height = 80},
    {.number = 261, .left = 611, .top = 26, .width = 60, .height = 80},
    {.number = 263, .left = 483, .top = 111, .width = 60, .height = 80},
    {.number = 265, .left = 547, .top = 111, .width = 60, .height = 80},
    {.number = 267, .left = 611, .top = 111, .width = 60, .height = 80},
    {.number = 269, .left = 693, .top = 26, .width = 60, .height = 80},
    {.number = 271, .left = 757, .top = 26, .width = 60, .height = 80},
    {.number = 273, .left = 821, .top = 26, .width = 60, .height = 80},
    {.number = 275, .left = 693, .top = 111, .width = 60, .height = 80},
    {.number = 277, .left = 757, .top = 111, .width = 60, .height = 80},
    {.number = 279, .left = 821, .top = 111, .width = 60, .height = 80},
};
// These two share group 5 and .backStyle = 1 with the "Mode" row further down, unlike the EQ and
// compressor rows, which have groups 3 and 1. They have a table of their own because they go on a
// separate strip with its own container, not on the EQ or compressor page.
inline constexpr ParamDef kMasterEQBarDefinitions[] = {
    {.number = 282, .caption = "Order", .max = 1, .group = 5, .text = 113, .look = {.kind = 0, .labelWidth = 120, .align = 1, .knobType = 1, .backStyle = 1}},
    {.number = 283, .caption = "Bypass", .max = 1, .group = 5, .text = 114, .look = {.kind = 0, .labelWidth = 140, .align = 1, .knobType = 1, .backStyle = 1}},
};
// Both controls stand on one line: Order runs from 123 to 305 and Bypass from 335 to 545, so 30
// pixels stay free between them and the rest of the 817-wide strip is empty.
inline constexpr ParamPlace kMasterEQBarPlaces[] = {
    {.number = 282, .left = 123, .top = 3, .width = 182, .height = 21},
    {.number = 283, .left = 335, .top = 3, .width = 210, .height = 21},
};
// One row, but still an array, so that it has the same form as the other definition tables and can
// be handled by the same code. .visible = false keeps the control defined, with its range of up to
// 1, without showing it.
inline constexpr ParamDef kMasterModeDefinitions[] = {
    {.number = 284, .caption = "Mode", .max = 1, .group = 5, .text = 115, .look = {.kind = 0, .labelWidth = 90, .align = 1, .knobType = 1, .backStyle = 1}, .visible = false},
};
// This slot runs from 140 to 272 at top 3, which lies inside the rectangle of Order (123 to 305 at
// the same top). If "Mode" is ever made visible on the same strip as Order, one of the two has to
// move first.
inline constexpr ParamPlace kMasterModePlaces[] = {
    {.number = 284, .left = 140, .top = 3, .width = 132, .height = 21},
};
// clang-format on

// The pages that list these controls, with the size of their containers.
inline constexpr ParamPage kMasterMidiPage { .name = "CMN_MSTmidiCon", .domain = 711, .places = kMasterMidiPlaces,
    .width = 600, .height = 250 };
// Despite its name this page lists the kMasterCommon rows. The height is tight: Demo Button ends
// at 284 + 24 = 308 of 310, so another row below it needs a taller container. In width there is
// more room, as the right column ends at 358 + 180 = 538 of 560.
inline constexpr ParamPage kMasterTablePage { .name = "CMN_MSTtabCon", .domain = 711, .places = kMasterCommonPlaces,
    .width = 560, .height = 310 };
// Width and height are those of the container, not sums taken from the rows, so they do not follow
// when a place is moved; check them by hand against the right and bottom edges.
inline constexpr ParamPage kMasterEQPage { .name = "CMN_MSTeqCon", .domain = 711, .places = kMasterEQPlaces,
    .width = 727, .height = 200 };
// Same height as the EQ page, since both use two rows of 80-high controls ending at 111 + 80 =
// 191. It is wider because of the three bands: a fourth at the same step of 210 would start at
// 903, already past 889.
inline constexpr ParamPage kMasterCompPage { .name = "CMN_MSTcompCon", .domain = 711, .places = kMasterCompPlaces,
    .width = 889, .height = 200 };
// The strip is 22 high: the lowest rows of its 21-high controls, which start 3 down, are not shown.
inline constexpr ParamPage kMasterEQBarPage {
    .name = "CMN_MSTeqBarCon", .domain = 711, .places = kMasterEQBarPlaces, .width = 817, .height = 22
};

}  // namespace New_MasterModule
