/*
 * Pins the names of modulation sources, functions and destinations. The tables are sparse and
 * their fallbacks differ, so rows are placed on both sides of the gaps. One test compares pairs of
 * functions over a whole range instead of listing texts, which lets the tables of the _norm
 * functions stand for the plain ones too.
 */
#include "ValueTextCases.h"
#include "params/Vyx_Labels_Module.h"

// Unnamed controllers print as MIDI with at least two digits, so 3 gives MIDI 03. The numbers
// between 132 and 252 have no source here and must give an empty text.
TEST(ValueTextModulation, ControlSources)
{
    expectTexts({
        VT(PEPModControl_norm, 0, "OFF"),       VT(PEPModControl_norm, 3, "MIDI 03"),   VT(PEPModControl_norm, 9, "MIDI 09"),
        VT(PEPModControl_norm, 33, "MPress"),   VT(PEPModControl_norm, 95, "MIDI 95"),  VT(PEPModControl_norm, 96, "Note St"),
        VT(PEPModControl_norm, 115, "LFO1PH"),  VT(PEPModControl_norm, 127, "ON"),      VT(PEPModControl_norm, 128, "-ON"),
        VT(PEPModControl_norm, 132, "GHiKey"),  VT(PEPModControl_norm, 133, ""),        VT(PEPModControl_norm, 251, ""),
        VT(PEPModControl_norm, 252, "Roll Off"), VT(PEPModControl_norm, 255, "Soft Pd+ MW"), VT(PEPModControl_norm, 256, ""),
    });
}

// The range runs past both ends of the lists, so the fallbacks for unknown numbers have to agree
// as well as the names.
TEST(ValueTextModulation, PlainNamesForwardToTheNameLists)
{
    for (qint64 n = -3; n <= 260; ++n) {
        EXPECT_EQ(Vyx_Labels_Module::PEPModControl(n), Vyx_Labels_Module::PEPModControl_norm(n)) << n;
        EXPECT_EQ(Vyx_Labels_Module::SEP_ModDest(n), Vyx_Labels_Module::SEP_ModDest_norm(n)) << n;
    }
}

TEST(ValueTextModulation, FunctionInputs)
{
    expectTexts({
        VT(PEPModFunControl, 0, "OFF"),        VT(PEPModFunControl, 3, "MIDI 03"),    VT(PEPModFunControl, 33, "M Press"),
        VT(PEPModFunControl, 115, "LFO 1 PH"), VT(PEPModFunControl, 118, "FUN 3"),    VT(PEPModFunControl, 129, "GKeyNum"),
        VT(PEPModFunControl, 130, "GAttVel"),  VT(PEPModFunControl, 131, "G Low Key"), VT(PEPModFunControl, 132, "G Hi Key"),
        VT(PEPModFunControl, 133, "-0.99"),    VT(PEPModFunControl, 141, "-0.91"),    VT(PEPModFunControl, 142, "-0.90"),
        VT(PEPModFunControl, 143, "-0.88"),    VT(PEPModFunControl, 181, "-0.12"),    VT(PEPModFunControl, 182, "-0.10"),
        VT(PEPModFunControl, 183, "-0.09"),    VT(PEPModFunControl, 191, "-0.01"),    VT(PEPModFunControl, 192, "-0.00"),
        VT(PEPModFunControl, 193, "0.01"),     VT(PEPModFunControl, 201, "0.09"),     VT(PEPModFunControl, 202, "0.10"),
        VT(PEPModFunControl, 203, "0.12"),     VT(PEPModFunControl, 242, "0.90"),     VT(PEPModFunControl, 243, "0.91"),
        VT(PEPModFunControl, 251, "0.99"),     VT(PEPModFunControl, 252, "Roll Off"), VT(PEPModFunControl, 253, "MPrs+MW"),
        VT(PEPModFunControl, 255, "Soft Pd"),  VT(PEPModFunControl, 256, ""),
    });
}

// The codes are not contiguous: 7, 46 and 60 lie between named codes and give an empty text.
TEST(ValueTextModulation, FunctionCodes)
{
    expectTexts({
        VT(PEPFunFun, 0, "None"),    VT(PEPFunFun, 3, "(a + b) /2"), VT(PEPFunFun, 7, ""),   VT(PEPFunFun, 43, "b > a"),
        VT(PEPFunFun, 46, ""),       VT(PEPFunFun, 53, "Ramp(f = (a + b)/4)"), VT(PEPFunFun, 60, ""),
        VT(PEPFunFun, 70, "a * (1-b)"), VT(PEPFunFun, 71, ""), VT(PEPFunFun, -1, ""),
    });
}

// Off is -1 here, because 0 is a real destination, Bank. The trailing space in "Freeze " is
// expected, and 102 and 119 read MIDI with no number.
TEST(ValueTextModulation, SetupDestinations)
{
    expectTexts({
        VT(SEP_ModDest_norm, -1, "OFF"),        VT(SEP_ModDest_norm, 0, "Bank"),        VT(SEP_ModDest_norm, 3, "MIDI 03"),
        VT(SEP_ModDest_norm, 65, "MIDI 65"),    VT(SEP_ModDest_norm, 69, "Freeze "),    VT(SEP_ModDest_norm, 101, "RegParM"),
        VT(SEP_ModDest_norm, 102, "MIDI"),      VT(SEP_ModDest_norm, 119, "MIDI"),      VT(SEP_ModDest_norm, 120, "Sound OFF"),
        VT(SEP_ModDest_norm, 169, "Qrn Mutes"), VT(SEP_ModDest_norm, 178, "Shift Key Num+Vel"),
        VT(SEP_ModDest_norm, 179, ""),
    });
}

// A number without a name falls back to Param n, even for -2; only -1 reads NONE. The two escaped
// bytes are one character in UTF-8, and the second escape ends at H because H is no hex digit.
TEST(ValueTextModulation, SwitchParameters)
{
    expectTexts({
        VT(SEP_PadParam, -1, "NONE"),      VT(SEP_PadParam, 0, "Param 0"),    VT(SEP_PadParam, 22, "Param 22"),
        VT(SEP_PadParam, 127, "Param 127"), VT(SEP_PadParam, -2, "Param -2"), VT(SEP_PadParam, 66, "Sostenuto"),
        VT(SEP_PadParam, 23, "Crash Ride\xC3\xA9HH Lyr Vol"),
    });
}
