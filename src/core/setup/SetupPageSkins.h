/*
 * Holds the fixed drawing data of the setup pages as compile-time tables, with no code that draws.
 * Each page has a list of parameter numbers, most have frames, and captions are given as absolute
 * positions. Nothing computes one table from another, so moving a row means changing its frame,
 * its caption and its column headings together, along with the control places kept in the page
 * tables.
 */
#pragma once
#include <array>
#include <span>

// What the drawn setup pages list and draw of their own: the parameters a page draws and hit-tests,
// in the order it tries them (the first visible one under the pointer wins), its frames and its
// captions. The controls' places are the page tables' (SetupControllerPages.h, ...).
namespace New_SetupModule {

// A rectangle given by its top left corner and its size, not by two corners: {2, 8, 198, 207}
// reaches to x 200 and y 215.
struct SkinFrame
{
    // The tables fill these by position and all four are ints, so a changed order would still
    // compile and silently misplace the frames.
    int left, top, width, height;
};
// One caption at a fixed place. The defaults describe a group caption, so those entries give only
// text, x and baseline, while row captions and column headings override size, weight and colour.
// The tables name the fields in declaration order, which C++ requires, so reordering the members
// stops them compiling.
struct SkinText
{
    // Points at a string literal, which lives as long as the program; nothing has to free it.
    const char *text;
    // The vertical position is the line the letters stand on, not the top of the text, so a
    // caption's baseline lies below the top edge of the frame around it.
    int x, baseline;
    int size = 12;
    bool bold = true;
    // Six hex digits leave the top byte 0, so the value carries no alpha; code that expects alpha
    // in that byte would read it as fully transparent.
    unsigned colour = 0xBBF3FD;  // the group-caption colour
};
inline constexpr unsigned kSkinFrameColour = 0x4A4E60;
inline constexpr unsigned kSkinBackground = 0x141618;

// clang-format off
// The controllers page.
inline constexpr int kControlsList[] = {
    400, 402, 403, 404, 405, 406, 410, 412, 413, 414, 415, 416, 420, 422, 423, 424, 425, 426, 430, 432, 433, 434, 435, 436, 480, 482, 483, 484, 485, 486, 5, 6, 95, 96, 490, 492, 493, 494, 495, 496, 500, 502, 503, 504, 505, 506, 510, 512, 513, 514, 515, 516, 520, 522, 523, 524, 525, 526, 530, 532, 533, 534, 535, 536, 7, 8, 9,
};
// Bend fills the left column and the other four share the right one, from x 212 to 780. The frames
// with three rows are 100 high and Pressure, with one row, is 53. Bend and Control Pedals both end
// at y 215, since 8 + 207 and 115 + 100 agree, so a change to one height breaks that alignment.
inline constexpr SkinFrame kControlsFrames[] = {
    {2, 8, 198, 207},    // Bend
    {212, 8, 568, 100},  // Wheel
    {212, 115, 568, 100},  // Control Pedals
    {212, 221, 568, 53},  // Pressure
    {212, 281, 568, 100},  // Ribbon
};
// Five group captions, nine row captions, then six column headings for each of three frames. Rows
// are 23 apart, so the wheel rows stand at 46, 69 and 92. The first control there starts at 46 -
// 14 = 32, which puts its headings at 32 - 4 = 28. Headings repeat 106 lower for the next frame,
// at 134 and 240; the Ribbon frame has none. Curve is listed last but is drawn between Offset and
// Entry, as x alone sets its place.
inline constexpr SkinText kControlsTexts[] = {
    {.text = "Bend", .x = 21, .baseline = 23},
    {.text = "Wheel", .x = 236, .baseline = 23},
    {.text = "Control Pedals", .x = 236, .baseline = 129},
    {.text = "Pressure", .x = 236, .baseline = 235},
    {.text = "Ribbon", .x = 236, .baseline = 295},
    // Row captions, 14 below the top of the row's destination control; the pressure row has none.
    {.text = "Pitch Wheel Up", .x = 226, .baseline = 46, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Pitch Wheel Dn", .x = 226, .baseline = 69, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Modulation Wheel", .x = 226, .baseline = 92, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Control Pedal 1", .x = 226, .baseline = 152, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Control Pedal 2", .x = 226, .baseline = 175, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Breath", .x = 226, .baseline = 198, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Section 1", .x = 226, .baseline = 317, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Section 2", .x = 226, .baseline = 340, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Section 3 ", .x = 226, .baseline = 363, .size = 11, .bold = false, .colour = 0xCDCDCD},
    // The column headings above the wheel, pedal and pressure rows: 4 above the row's Destin. Type.
    {.text = "Destination", .x = 332, .baseline = 28, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Scale", .x = 466, .baseline = 28, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Offset", .x = 519, .baseline = 28, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Entry", .x = 674, .baseline = 28, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Exit", .x = 728, .baseline = 28, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Curve", .x = 572, .baseline = 28, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Destination", .x = 332, .baseline = 134, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Scale", .x = 466, .baseline = 134, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Offset", .x = 519, .baseline = 134, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Entry", .x = 674, .baseline = 134, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Exit", .x = 728, .baseline = 134, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Curve", .x = 572, .baseline = 134, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Destination", .x = 332, .baseline = 240, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Scale", .x = 466, .baseline = 240, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Offset", .x = 519, .baseline = 240, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Entry", .x = 674, .baseline = 240, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Exit", .x = 728, .baseline = 240, .size = 11, .bold = false, .colour = 0xCDCDCD},
    {.text = "Curve", .x = 572, .baseline = 240, .size = 11, .bold = false, .colour = 0xCDCDCD},
};

// The sliders page: one lane per slider A-I, 42 pixels apart.
inline constexpr int kSlidersList[] = {
    440, 442, 443, 444, 445, 446, 450, 452, 453, 454, 455, 456, 460, 462, 463, 464, 465, 466, 470, 472, 473, 474, 475, 476, 540, 542, 543, 544, 545, 546, 550, 552, 553, 554, 555, 556, 560, 562, 563, 564, 565, 566, 570, 572, 573, 574, 575, 576, 580, 582, 583, 584, 585, 586,
};
// Row i, counted from 0, has its top at 10 + 42 * i, so the ninth is at 10 + 336 = 346. With a
// height of 38 this leaves 4 pixels between lanes.
inline constexpr SkinFrame kSlidersFrames[] = {
    {3, 10, 704, 38},
    {3, 52, 704, 38},
    {3, 94, 704, 38},
    {3, 136, 704, 38},
    {3, 178, 704, 38},
    {3, 220, 704, 38},
    {3, 262, 704, 38},
    {3, 304, 704, 38},
    {3, 346, 704, 38},
};
// Both kinds of text follow the lane's top: the slider name stands 20 below it and the headings 12
// below it. For slider C, whose lane starts at 94, that gives 114 and 106. The six headings are
// repeated in every lane at the same x, so moving a column means changing nine entries. Their grey
// is slightly lighter than the one on the controllers page.
inline constexpr SkinText kSlidersTexts[] = {
    {.text = "Slider A", .x = 20, .baseline = 30},
    {.text = "Slider B", .x = 20, .baseline = 72},
    {.text = "Slider C", .x = 20, .baseline = 114},
    {.text = "Slider D", .x = 20, .baseline = 156},
    {.text = "Slider E", .x = 20, .baseline = 198},
    {.text = "Slider F", .x = 20, .baseline = 240},
    {.text = "Slider G", .x = 20, .baseline = 282},
    {.text = "Slider H", .x = 20, .baseline = 324},
    {.text = "Slider I", .x = 20, .baseline = 366},
    // Column headings 2 above each row's controls, at the columns of slider A.
    {.text = "Destination", .x = 169, .baseline = 22, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 22, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 22, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 22, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 22, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 22, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 64, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 64, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 64, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 64, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 64, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 64, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 106, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 106, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 106, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 106, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 106, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 106, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 148, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 148, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 148, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 148, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 148, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 148, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 190, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 190, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 190, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 190, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 190, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 190, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 232, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 232, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 232, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 232, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 232, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 232, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 274, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 274, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 274, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 274, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 274, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 274, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 316, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 316, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 316, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 316, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 316, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 316, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Destination", .x = 169, .baseline = 358, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Scale", .x = 298, .baseline = 358, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Offset", .x = 359, .baseline = 358, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Entry", .x = 553, .baseline = 358, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Exit", .x = 618, .baseline = 358, .size = 11, .bold = false, .colour = 0xCFCFCF},
    {.text = "Curve", .x = 458, .baseline = 358, .size = 11, .bold = false, .colour = 0xCFCFCF},
};

// The switches page: Foot Switch 1, Foot Switch 2, Switch SW, Foot Switch 3; no Dest. Type.
inline constexpr int kSwitchesList[] = {
    750, 751, 752, 753, 754, 755, 756,
    760, 761, 762, 763, 764, 765, 766,
    740, 741, 742, 743, 744, 745, 746,
    770, 771, 772, 773, 774, 775, 776,
};
// Rows are 74 apart and 65 high, leaving 9 pixels between them: the tops are 10, 84, 158 and 232.
inline constexpr SkinFrame kSwitchesFrames[] = {
    {3, 10, 784, 65},
    {3, 84, 784, 65},
    {3, 158, 784, 65},
    {3, 232, 784, 65},
};
// Each caption stands 16 below the top of its frame, as in 158 + 16 = 174. The order here is that
// of the screen, from the top down, with Switch SW first; kSwitchesList starts with Foot Switch 1
// instead, so an index into one table does not fit the other.
inline constexpr SkinText kSwitchesTexts[] = {
    {.text = "Switch SW", .x = 29, .baseline = 26},
    {.text = "Foot Switch 1", .x = 29, .baseline = 100},
    {.text = "Foot Switch 2", .x = 29, .baseline = 174},
    {.text = "Foot Switch 3", .x = 29, .baseline = 248},
};

// The program-switches page, one list per half (program switches 1-4 and 5-8); no Dest. Type.
inline constexpr int kProgramSwitchLists[2][28] = {
    {
        780, 781, 782, 783, 784, 785, 786,
        790, 791, 792, 793, 794, 795, 796,
        800, 801, 802, 803, 804, 805, 806,
        810, 811, 812, 813, 814, 815, 816,
    },
    {
        820, 821, 822, 823, 824, 825, 826,
        830, 831, 832, 833, 834, 835, 836,
        840, 841, 842, 843, 844, 845, 846,
        850, 851, 852, 853, 854, 855, 856,
    },
};
// Four rows serve both halves, so the same frames stand around switches 1-4 or 5-8. They keep the
// 74 pixel step of the switches page but begin 20 lower, which leaves room for the two half
// buttons above. The parameter lists have a fixed length of 28, seven for each of four rows; an
// entry taken out without changing that length would leave a 0 at the end.
inline constexpr SkinFrame kProgramSwitchFrames[] = {
    {3, 30, 784, 65},
    {3, 104, 784, 65},
    {3, 178, 784, 65},
    {3, 252, 784, 65},
};
// The rows' captions: "Program Sw.  " and the number of the program switch the row shows.
inline constexpr const char *kProgramSwitchCaption = "Program Sw.  ";
// Shared by the four rows. The captions are kept as a prefix, one x and a set of baselines instead
// of SkinText entries, because the number at the end depends on the half shown: the third row is
// switch 3 or switch 7.
inline constexpr int kProgramSwitchCaptionX = 29;
// One for each entry of kProgramSwitchFrames and in the same order, 16 below the frame's top: 30 +
// 16 = 46 up to 252 + 16 = 268.
inline constexpr int kProgramSwitchCaptionBaselines[] = { 46, 120, 194, 268 };
// A button drawn by the page, with its rectangle given as in SkinFrame, by corner and size.
struct SkinButton
{
    const char *caption;
    int left, top, width, height;
};
// In the order of the halves in kProgramSwitchLists, so the index of a button is also that of its
// list. The two touch without overlapping, since 20 + 92 = 112 is where the second begins, and
// both end at y 27, just above the first frame at 30.
inline constexpr SkinButton kProgramSwitchHalfButtons[] = {
    {"Switchas 1-4", 20, 9, 92, 18},
    {"Switches 5-8", 112, 9, 92, 18},
};

// The arpeggiator page; the key range is shown on the page's strip, the switch's Dest. Type not at all.
inline constexpr int kArpList[] = {
    1032, 1033, 1034, 1035, 1036, 1037, 1039, 1041, 1043, 1046, 1047, 1049, 1050, 1051, 1054, 1055, 1056, 1058, 730, 731, 732, 733, 734, 735, 736,
};
// Only the switch part is framed; it reaches from y 190 to 251 and to x 784. The rest of the page
// has no frame in this table.
inline constexpr SkinFrame kArpFrames[] = {
    {30, 190, 754, 61},  // the arpeggiator's switch
};
// "Arp Zone" heads the unframed upper part, while "Arp Switch" belongs to the frame and stands 24
// below its top, 190 + 24 = 214. Moving the frame means moving that second caption too.
inline constexpr SkinText kArpTexts[] = {
    {.text = "Arp Zone", .x = 49, .baseline = 20},
    {.text = "Arp Switch", .x = 49, .baseline = 214},
};

// The riff page; its key controls are placed hidden, the strips stand for them.
inline constexpr int kRiffList[] = {
    257, 260, 262, 263, 264, 270, 271, 272, 273, 278, 288, 290, 291, 276, 265, 266, 267, 268, 269, 274, 275,
};
// The panel around what only an active riff shows.
inline constexpr SkinFrame kRiffPanel = {30, 170, 740, 150};
// The caption stands at y 22, far above kRiffPanel, which starts at 170, so it is not part of the
// area that depends on an active riff.
inline constexpr SkinText kRiffTexts[] = {
    {.text = "Riff", .x = 21, .baseline = 22},
};
// clang-format on

}  // namespace New_SetupModule
