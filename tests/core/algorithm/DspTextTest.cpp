/*
 * Checks the texts shown for raw DSP control values. DspText picks a format from the control
 * number and a unit code, and Let_AlgMod_Label takes that code from the function a block is
 * configured with. The formatters and the source names are also called directly, so values beyond
 * a control's usual range reach them. Shared state matters in the label test alone, which
 * configures the diagram from NewAlgCnt and calls NewAlgCnt again at its end.
 */
#include <gtest/gtest.h>

#include "algorithm/ALg_DSPModule.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"

using namespace ALg_DSPModule;

// The text of a raw value by the unit code of the control's block function.
TEST(DspControlText, ReadsTheValueByTheControlsUnitCode)
{
    // Code and control pick the format together, so neither is enough by itself: the code db with
    // value -7 reads "-7 dB" at control 8 but gives no text at control 3.
    struct Case
    {
        const char *code;
        qint64 control;
        qint64 value;
        const char *text;
    };
    // Texts are compared exactly, including the gap some formats put after the minus sign: at
    // control 2 the value -1 reads "- 0.02 dB/key" under db and "-0.02 dB/key" under dbb. At
    // control 0 a step of db is a quarter dB, so -4 gives "- 1.00 dB", and a step of dbsa is half
    // a dB, so -3 gives "-1.5 dB".
    const Case cases[] = {
        // main value
        { "ct50", 0, 25, "25 ct" },
        { "st", 0, -12, "-12 ST" },
        { "frq", 0, 9, "A4 440 Hz" },
        { "Frq", 0, 9, "A4 440 Hz" },
        { "k-f", 0, -48, "C0 16 Hz" },
        { "%q", 0, 50, "50 %" },
        { "db", 0, -4, "- 1.00 dB" },
        { "ndb", 0, -96, "-96 dB" },
        { "sha", 0, 2, "0.015" },
        { "Pan", 0, -64, "-64" },
        { "dbsa", 0, -3, "-1.5 dB" },
        { "dbsa", 0, 4, "2 dB" },
        { "dbsa", 0, 96, "48 dB" },
        { "ctlpn", 0, 13, "27 ct" },
        { "boct", 0, 35, "0.100 Oct" },
        { "%b", 0, 127, "" },
        { "", 0, 5, "" },
        // second value
        { "Fine", 1, -100, "-100 ct" },
        { "KStart", 1, 60, "C4 UniP" },
        { "Kstart", 1, -1, "G#9 BiP" },
        { "dbg", 1, 3, "" },
        // key tracking
        { "50co", 2, -20, "-20 c/Oct" },
        { "ct", 2, 0, "0 ct/key" },
        { "db", 2, 10, "0.20 dB/key" },
        { "db", 2, -1, "- 0.02 dB/key" },
        { "dbb", 2, -1, "-0.02 dB/key" },
        { "db3", 2, 50, "1.00 dB/key" },
        { "num", 2, 7, "7" },
        { "ctlpn", 2, -25, "-50 ct/key" },
        { "sh", 2, 5, "0.005x/key" },
        { "%x", 2, 0, "0.00 %/key" },
        { "%x", 2, -1, "-0.05 %/key" },
        { "%b", 2, 100, "5.00 %/key" },
        { "boct", 2, -100, "-0.200 Oct/k" },
        // velocity tracking
        { "50co", 3, -50, "-50 ct" },
        { "ct", 3, -123, "-7200 ct" },
        { "dbd", 3, -60, "-60 dB" },
        { "ctlpn", 3, -12, "- 24 ct" },
        { "sh", 3, -40, "- 0.200" },
        { "%x", 3, 100, "100 %" },
        { "db3", 3, -7, "-3.5dB" },
        { "db3", 3, 60, "30dB" },
        { "boct", 3, -105, "-5.00 Oct" },
        { "db", 3, -7, "" },
        // depths
        { "50co", 5, 50, "50 ct" },
        { "ct", 7, 123, "7200 ct" },
        { "db3", 5, -7, "-7 dB" },
        { "db", 8, -7, "-7 dB" },
        { "ctlpn", 5, 125, "10000 ct" },
        { "sh", 5, 95, "1.000" },
        { "%b", 8, -100, "-100 %" },
        { "boct", 7, 60, "1.25 Oct" },
        // pad, tune in Hz
        { "18", 10, 3, "18 dB" },
        { "36", 10, 2, "24 dB" },
        { "", 10, 2, "" },
        { "Hz", 13, 5, "0.5 Hz" },
        { "Hz", 13, 44, "4.4 Hz" },
        { "Hz", 13, -100, "-10 Hz" },
        { "Hz", 13, 0, "0 Hz" },
        { "nu", 13, 5, "" },
        // sources read no code; controls without text
        { "st", 4, 1, "Mod Wheel" },
        { "", 9, 3, "MIDI 03" },
        { "st", 11, 1, "" },
        { "st", 12, 1, "" },
        { "st", 15, 1, "" },
        { "st", -1, 1, "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(DspText(c.control, QLatin1String(c.code), c.value), QLatin1String(c.text))
            << c.code << " control " << c.control << " value " << c.value;
}

// The label reads the code of the block's configured function; the function control names the
// function without changing what the block's other controls read.
TEST(DspControlText, FollowsTheBlocksConfiguredFunction)
{
    AlgControl &diagram = Alg_Fun_Module::NewAlgCnt();
    // Blocks count from 0: block 0 gets function 27 and block 1 gets 15. The two differ in their
    // units, which lets the checks below tell whose code was read.
    diagram.ALGTYPECONFIG(27, 15, 98, 19);
    EXPECT_EQ(Let_AlgMod_Label(0, 0, -12), "-12 ST");
    EXPECT_EQ(Let_AlgMod_Label(1, 0, 9), "A4 440 Hz");
    EXPECT_EQ(Let_AlgMod_Label(0, 13, 5), "0.5 Hz");
    // The value 5 that reads "0.5 Hz" in block 0 has no text in block 1, because the code comes
    // from each block's own function.
    EXPECT_EQ(Let_AlgMod_Label(1, 13, 5), "");
    // For control 14 the value itself is a function id, so 15 names LOPASS although block 0 runs
    // 27.
    EXPECT_EQ(Let_AlgMod_Label(0, 14, 15), "LOPASS");
    EXPECT_EQ(Let_AlgMod_Label(0, 14, 127), "NONE");
    // Repeats the first check after two function names were looked up. Had naming 15 reconfigured
    // the block, its main control would no longer read in ST.
    EXPECT_EQ(Let_AlgMod_Label(0, 0, -12), "-12 ST");
    // Under pad code 18 the value 2 gives 12 dB; under code 36 the same 2 gives 24 dB in the table
    // above.
    EXPECT_EQ(Let_AlgMod_Label(0, 10, 2), "12 dB");
    // Blocks end at 3, so 4 has no row to take a code from and the text is empty.
    EXPECT_EQ(Let_AlgMod_Label(4, 0, 1), "");
    // The source controls read no row, so they name their source for any block.
    EXPECT_EQ(Let_AlgMod_Label(-1, 4, 1), "Mod Wheel");
    EXPECT_EQ(Let_AlgMod_Label(4, 6, 127), "ON");
    EXPECT_EQ(Let_AlgMod_Label(7, 9, 3), "MIDI 03");
    // Function 15 has a name, yet none is given for block 4: unlike the sources, the function
    // control needs a block that exists.
    EXPECT_EQ(Let_AlgMod_Label(4, 14, 15), "");
    Alg_Fun_Module::NewAlgCnt();
}

TEST(DspFormatters, WriteTheirUnitsUpToTheBordersOfTheirDomains)
{
    struct Case
    {
        QString (*format)(qint64);
        // A function pointer says nothing useful in a failure message, so the name is carried
        // beside it.
        const char *name;
        qint64 value;
        const char *text;
    };
    // Rows sit on both sides of places where the step changes: Fun_LPN_VtCt gives 24 ct for 12 but
    // 27 ct for 13. Fun_ShapAmt runs on from 127 into the negative values as a signed byte wraps:
    // 127 gives 0.780, -128 gives 0.79 and -127 gives 0.800, up to 4.000 at -17. In Fun_BP_Frq the
    // value 80 still gets its note name, G#10, but 0 Hz.
    const Case cases[] = {
        { Fun_BPW, "BPW", 0, "0.010 Oct" },
        { Fun_BPW, "BPW", 3, "0.013 Oct" },
        { Fun_BPW, "BPW", 5, "0.015 Oct" },
        { Fun_BPW, "BPW", 6, "0.015 Oct" },
        { Fun_BPW, "BPW", 26, "0.055 Oct" },
        { Fun_BPW, "BPW", 59, "0.480 Oct" },
        { Fun_BPW, "BPW", 150, "5.000 Oct" },
        { Fun_BPW, "BPW", 151, "0.000 Oct" },
        { Fun_BPW, "BPW", -1, "0.000 Oct" },
        { Fun_BP_Frq, "Frq", -48, "C0 16 Hz" },
        { Fun_BP_Frq, "Frq", -39, "A0 28 Hz" },
        { Fun_BP_Frq, "Frq", 0, "C4 262 Hz" },
        { Fun_BP_Frq, "Frq", 12, "C5 523 Hz" },
        { Fun_BP_Frq, "Frq", 79, "G10 25088 Hz" },
        { Fun_BP_Frq, "Frq", 80, "G#10 0 Hz" },
        { Fun_BP_Frq, "Frq", -49, "B-1 0 Hz" },
        { Fun_BP_OctK, "OctK", -1, "-0.002 Oct/k" },
        { Fun_BP_OctK, "OctK", 0, "0.000 Oct/k" },
        { Fun_BP_OctK, "OctK", 37, "0.074 Oct/k" },
        { Fun_BP_OctV, "OctV", 9, "0.09 Oct" },
        { Fun_BP_OctV, "OctV", 10, "0.10 Oct" },
        { Fun_BP_OctV, "OctV", 54, "0.98 Oct" },
        { Fun_BP_OctV, "OctV", 55, "1.00 Oct" },
        { Fun_BP_OctV, "OctV", 74, "1.95 Oct" },
        { Fun_BP_OctV, "OctV", 105, "5.00 Oct" },
        { Fun_BP_OctV, "OctV", -3, "-0.03 Oct" },
        { Fun_BP_OctV, "OctV", 106, "" },
        { Fun_BP_OctV, "OctV", -106, "" },
        { Fun_DBKey, "DBKey", -125, "- 2.50 dB/key" },
        { Fun_DBKey, "DBKey", 0, "0.00 dB/key" },
        { Fun_KStart, "KStart", 0, "C-1 UniP" },
        { Fun_KStart, "KStart", 127, "G9 UniP" },
        { Fun_KStart, "KStart", -128, "C#-1 BiP" },
        { Fun_LPN_KtCt, "KtCt", -125, "-250 ct/key" },
        { Fun_LPN_KtCt, "KtCt", 0, "0 ct/key" },
        { Fun_LPN_VtCt, "VtCt", 0, "0 ct" },
        { Fun_LPN_VtCt, "VtCt", 12, "24 ct" },
        { Fun_LPN_VtCt, "VtCt", 13, "27 ct" },
        { Fun_LPN_VtCt, "VtCt", 14, "30 ct" },
        { Fun_LPN_VtCt, "VtCt", 25, "120 ct" },
        { Fun_LPN_VtCt, "VtCt", 26, "150 ct" },
        { Fun_LPN_VtCt, "VtCt", 124, "9600 ct" },
        { Fun_LPN_VtCt, "VtCt", 127, "10800 ct" },
        { Fun_LPN_VtCt, "VtCt", -1, "- 2 ct" },
        { Fun_LPN_VtCt, "VtCt", -26, "- 150 ct" },
        { Fun_LPN_VtCt, "VtCt", -32, "- 450 ct" },
        { Fun_LPN_VtCt, "VtCt", -127, "- 10800 ct" },
        { Fun_LPN_VtCt, "VtCt", 128, "" },
        { Fun_LPN_VtCt, "VtCt", -128, "" },
        { Fun_ShapAmt, "ShapAmt", 2, "0.015" },
        { Fun_ShapAmt, "ShapAmt", 98, "0.495" },
        { Fun_ShapAmt, "ShapAmt", 99, "0.500" },
        { Fun_ShapAmt, "ShapAmt", 127, "0.780" },
        { Fun_ShapAmt, "ShapAmt", -128, "0.79" },
        { Fun_ShapAmt, "ShapAmt", -127, "0.800" },
        { Fun_ShapAmt, "ShapAmt", -107, "1.000" },
        { Fun_ShapAmt, "ShapAmt", -57, "2.000" },
        { Fun_ShapAmt, "ShapAmt", -17, "4.000" },
        { Fun_ShapAmt, "ShapAmt", 0, "0.005" },
        { Fun_ShapAmt, "ShapAmt", -16, "0.005" },
        { Fun_ShapAmt, "ShapAmt", 300, "0.005" },
        { Fun_ShapKt, "ShapKt", 100, "0.100x/key" },
        { Fun_ShapKt, "ShapKt", 0, "0.000x/key" },
        { Fun_ShapKt, "ShapKt", -5, "- 0.005x/key" },
        { Fun_ShapV, "ShapV", 0, "0.000" },
        { Fun_ShapV, "ShapV", 1, "0.005" },
        { Fun_ShapV, "ShapV", 39, "0.195" },
        { Fun_ShapV, "ShapV", 40, "0.200" },
        { Fun_ShapV, "ShapV", 94, "0.980" },
        { Fun_ShapV, "ShapV", 125, "4.000" },
        { Fun_ShapV, "ShapV", 126, "" },
        { Fun_ShapV, "ShapV", -126, "" },
        { Fun_Wrap_DB, "Wrap", -122, "- 30.50 dB" },
        { Fun_Wrap_DB, "Wrap", -1, "- 0.25 dB" },
        { Fun_Wrap_DB, "Wrap", 0, "0.00 dB" },
        { Fun_Wrap_DB, "Wrap", 48, "12.00 dB" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.format(c.value), QLatin1String(c.text)) << c.name << " " << c.value;
}

// A source may come unsigned or as a signed byte: 252 and -4 both name "Roll Off", and 128 and
// -128 both give "-ON". The two forms do not agree everywhere, as 251 has no text while -5 gives
// "MIDI 05".
TEST(DspSources, NameNamedSourcesAndNumberOtherControllers)
{
    const QList<QPair<qint64, const char *>> cases = {
        { 0, "OFF" },
        { 3, "MIDI 03" },
        { 9, "MIDI 09" },
        { 95, "MIDI 95" },
        { 50, "~BCkl4" },
        { 118, "FUN 3" },
        { 127, "ON" },
        { 128, "-ON" },
        { 132, "GHiKey" },
        { 133, "" },
        { 251, "" },
        { 252, "Roll Off" },
        { 255, "Soft Pd+ MW" },
        { 256, "" },
        // sources above 127 as the layer's signed bytes hold them
        { -128, "-ON" },
        { -124, "GHiKey" },
        { -4, "Roll Off" },
        { -1, "Soft Pd+ MW" },
        { -5, "MIDI 05" },
        { -56, "MIDI 56" },  // the pattern writes the magnitude alone
    };
    for (const auto &[source, name] : cases) {
        EXPECT_EQ(PEDModControl(source), QLatin1String(name)) << source;
        EXPECT_EQ(PEDModControl_norm(source), QLatin1String(name)) << source;
    }
}
