/*
 * Pins the functions that turn a raw step into a time, pitch, level, rate or frequency. Many of
 * these scales are piecewise: the step size changes at certain numbers, so rows come in pairs on
 * either side of a change, which exposes a segment that starts one step early or late. Decimals,
 * spaces and signs are compared exactly. What an out-of-range number gives varies between an empty
 * text and a zero reading.
 */
#include "ValueTextCases.h"
#include "params/Vyx_Labels_Module.h"

// The step grows from 0.002 s to 0.5 s, with a last jump of 1 s. From 25 (0.050) ten steps of
// 0.005 reach 35 (0.100), and 36 starts steps of 0.01. Out of range reads 0.000s, the same as step
// 0.
TEST(ValueTextScales, LayerDelay)
{
    expectTexts({
        VT(PEP2MinMax, 0, "0.000s"),     VT(PEP2MinMax, 25, "0.050s"),    VT(PEP2MinMax, 26, "0.055s"),
        VT(PEP2MinMax, 35, "0.100s"),    VT(PEP2MinMax, 36, "0.110s"),    VT(PEP2MinMax, 55, "0.300s"),
        VT(PEP2MinMax, 56, "0.320s"),    VT(PEP2MinMax, 90, "1.000s"),    VT(PEP2MinMax, 91, "1.050s"),
        VT(PEP2MinMax, 170, "5.000s"),   VT(PEP2MinMax, 171, "5.100s"),   VT(PEP2MinMax, 220, "10.000s"),
        VT(PEP2MinMax, 221, "10.200s"),  VT(PEP2MinMax, 230, "12.000s"),  VT(PEP2MinMax, 231, "12.500s"),
        VT(PEP2MinMax, 254, "24.000s"),  VT(PEP2MinMax, 255, "25.000s"),  VT(PEP2MinMax, -1, "0.000s"),
        VT(PEP2MinMax, 256, "0.000s"),
    });
}

// The step does not grow steadily: it goes from 5 to 2 to 1 cent up to 53, then widens again to
// 200. From 33 (90), twenty steps of 1 reach 53 (110). The negative rows mirror the positive ones.
TEST(ValueTextScales, PitchKeyTracking)
{
    expectTexts({
        VT(PEP1KeyTrk, 0, "0 ct/key"),       VT(PEP1KeyTrk, 8, "40 ct/key"),     VT(PEP1KeyTrk, 9, "42 ct/key"),
        VT(PEP1KeyTrk, 33, "90 ct/key"),     VT(PEP1KeyTrk, 34, "91 ct/key"),    VT(PEP1KeyTrk, 53, "110 ct/key"),
        VT(PEP1KeyTrk, 54, "112 ct/key"),    VT(PEP1KeyTrk, 77, "158 ct/key"),   VT(PEP1KeyTrk, 78, "160 ct/key"),
        VT(PEP1KeyTrk, 86, "200 ct/key"),    VT(PEP1KeyTrk, 87, "220 ct/key"),   VT(PEP1KeyTrk, 96, "400 ct/key"),
        VT(PEP1KeyTrk, 97, "450 ct/key"),    VT(PEP1KeyTrk, 112, "1200 ct/key"), VT(PEP1KeyTrk, 113, "1300 ct/key"),
        VT(PEP1KeyTrk, 116, "1600 ct/key"),  VT(PEP1KeyTrk, 117, "1800 ct/key"), VT(PEP1KeyTrk, 120, "2400 ct/key"),
        VT(PEP1KeyTrk, -9, "-42 ct/key"),    VT(PEP1KeyTrk, -120, "-2400 ct/key"), VT(PEP1KeyTrk, -121, ""),
        VT(PEP1KeyTrk, 121, ""),
    });
}

// The positive half skips 20 cents and so runs one step ahead: 20 gives 22 but -20 gives -20, and
// 34 gives 50 where the negative side needs -35. The halves meet again at 46, both at 110.
// Negating the positive text would therefore be wrong between these points. Near the top the steps
// turn irregular, as in 6500, 6700, 7200.
TEST(ValueTextScales, PitchAmountHalvesAreNotMirrors)
{
    expectTexts({
        VT(PEP1VelTrk, 0, "0 ct"),        VT(PEP1VelTrk, 19, "19 ct"),      VT(PEP1VelTrk, 20, "22 ct"),
        VT(PEP1VelTrk, -19, "-19 ct"),    VT(PEP1VelTrk, -20, "-20 ct"),    VT(PEP1VelTrk, 34, "50 ct"),
        VT(PEP1VelTrk, -34, "-48 ct"),    VT(PEP1VelTrk, 35, "55 ct"),      VT(PEP1VelTrk, -35, "-50 ct"),
        VT(PEP1VelTrk, -44, "-95 ct"),    VT(PEP1VelTrk, 45, "105 ct"),     VT(PEP1VelTrk, -45, "-100 ct"),
        VT(PEP1VelTrk, 46, "110 ct"),     VT(PEP1VelTrk, -46, "-110 ct"),   VT(PEP1VelTrk, 55, "200 ct"),
        VT(PEP1VelTrk, 56, "220 ct"),     VT(PEP1VelTrk, 65, "400 ct"),     VT(PEP1VelTrk, 66, "450 ct"),
        VT(PEP1VelTrk, 77, "1000 ct"),    VT(PEP1VelTrk, 78, "1100 ct"),    VT(PEP1VelTrk, 117, "5000 ct"),
        VT(PEP1VelTrk, 118, "5300 ct"),   VT(PEP1VelTrk, 119, "5500 ct"),   VT(PEP1VelTrk, 121, "6500 ct"),
        VT(PEP1VelTrk, 122, "6700 ct"),   VT(PEP1VelTrk, 123, "7200 ct"),   VT(PEP1VelTrk, -117, "-5000 ct"),
        VT(PEP1VelTrk, -118, "-5300 ct"), VT(PEP1VelTrk, -123, "-7200 ct"), VT(PEP1VelTrk, -124, ""),
        VT(PEP1VelTrk, 124, ""),
    });
}

// The scale repeats every 39 steps at ten times the value: 21 gives 5.3, 60 gives 53.0 and 99
// gives 530.0. The steps leading to 6, 60 and 600 are uneven (5.0, 5.3, 5.6, 6.0), so those
// numbers are listed one by one.
TEST(ValueTextScales, Portamento)
{
    expectTexts({
        VT(PEPPORTO, 0, "1.0 Key/s"),      VT(PEPPORTO, 20, "5.0 Key/s"),     VT(PEPPORTO, 21, "5.3 Key/s"),
        VT(PEPPORTO, 22, "5.6 Key/s"),     VT(PEPPORTO, 23, "6.0 Key/s"),     VT(PEPPORTO, 31, "10.0 Key/s"),
        VT(PEPPORTO, 32, "11.0 Key/s"),    VT(PEPPORTO, 47, "26.0 Key/s"),    VT(PEPPORTO, 48, "28.0 Key/s"),
        VT(PEPPORTO, 59, "50.0 Key/s"),    VT(PEPPORTO, 60, "53.0 Key/s"),    VT(PEPPORTO, 61, "56.0 Key/s"),    VT(PEPPORTO, 62, "60.0 Key/s"),
        VT(PEPPORTO, 70, "100.0 Key/s"),   VT(PEPPORTO, 71, "110.0 Key/s"),   VT(PEPPORTO, 86, "260.0 Key/s"),
        VT(PEPPORTO, 87, "280.0 Key/s"),   VT(PEPPORTO, 98, "500.0 Key/s"),   VT(PEPPORTO, 99, "530.0 Key/s"),
        VT(PEPPORTO, 100, "560.0 Key/s"),  VT(PEPPORTO, 101, "600.0 Key/s"),  VT(PEPPORTO, 109, "1000.0 Key/s"), VT(PEPPORTO, 110, "1100.0 Key/s"),
        VT(PEPPORTO, 125, "2600.0 Key/s"), VT(PEPPORTO, 126, "2800.0 Key/s"), VT(PEPPORTO, 127, "3000.0 Key/s"),
        VT(PEPPORTO, -1, ""),              VT(PEPPORTO, 128, ""),
    });
}

// The first three texts have a space before the unit and the later ones do not. Out of range reads
// 0.00s, which differs from the 0 s of step 0. From 103 (2.00), 75 steps of 0.04 reach 178 (5.00).
TEST(ValueTextScales, EnvelopeAndASRTimes)
{
    expectTexts({
        VT(PEPASR, 0, "0 s"),       VT(PEPASR, 1, "0.002 s"),   VT(PEPASR, 2, "0.005 s"),   VT(PEPASR, 3, "0.01s"),
        VT(PEPASR, 4, "0.02s"),     VT(PEPASR, 102, "1.98s"),   VT(PEPASR, 103, "2.00s"),   VT(PEPASR, 178, "5.00s"),
        VT(PEPASR, 179, "5.10s"),   VT(PEPASR, 228, "10.00s"),  VT(PEPASR, 229, "10.50s"),  VT(PEPASR, 238, "15.00s"),
        VT(PEPASR, 239, "16.00s"),  VT(PEPASR, 248, "25.00s"),  VT(PEPASR, 249, "30.00s"),  VT(PEPASR, 255, "60.00s"),
        VT(PEPASR, -1, "0.00s"),    VT(PEPASR, 256, "0.00s"),
    });
}

// The numbers -1 to -4 are note lengths tied to tempo, not rates. Below and above the scale the
// text falls back to 0.00 H. From 36 (1.00), 89 steps of 0.1 reach 125 (9.90).
TEST(ValueTextScales, LFORates)
{
    expectTexts({
        VT(PEPLFOMinMax, -1, "1/4 nt"),   VT(PEPLFOMinMax, -2, "1/8 nt"),   VT(PEPLFOMinMax, -3, "1/8 tr"),
        VT(PEPLFOMinMax, -4, "1/16 nt"),  VT(PEPLFOMinMax, -5, "0.00 H"),   VT(PEPLFOMinMax, 0, "0.00 H"),
        VT(PEPLFOMinMax, 19, "0.19 H"),   VT(PEPLFOMinMax, 20, "0.20 H"),   VT(PEPLFOMinMax, 35, "0.95 H"),
        VT(PEPLFOMinMax, 36, "1.00 H"),   VT(PEPLFOMinMax, 125, "9.90 H"),  VT(PEPLFOMinMax, 126, "10.00 H"),
        VT(PEPLFOMinMax, 175, "19.80 H"), VT(PEPLFOMinMax, 176, "20.00 H"), VT(PEPLFOMinMax, 184, "24.00 H"),
        VT(PEPLFOMinMax, 200, "32.00 H"), VT(PEPLFOMinMax, 201, "0.00 H"),
    });
}

// Zero means a factor of one, negative steps shrink and positive steps stretch. The halves are not
// exact reciprocals: 43 gives 50, while -43 gives 0.018 and not 0.020.
TEST(ValueTextScales, EnvelopeControlFactors)
{
    expectTexts({
        VT(PEPEnvCntAdj, -43, "0.018 x"),  VT(PEPEnvCntAdj, -34, "0.043 x"), VT(PEPEnvCntAdj, -33, "0.047 x"),
        VT(PEPEnvCntAdj, -4, "0.670 x"),   VT(PEPEnvCntAdj, -1, "0.900 x"),  VT(PEPEnvCntAdj, 0, "1.000 x"),
        VT(PEPEnvCntAdj, 1, "1.100 x"),    VT(PEPEnvCntAdj, 7, "1.800 x"),   VT(PEPEnvCntAdj, 26, "11.000 x"),
        VT(PEPEnvCntAdj, 36, "27.000 x"),  VT(PEPEnvCntAdj, 43, "50.000 x"), VT(PEPEnvCntAdj, -44, ""),
        VT(PEPEnvCntAdj, 44, ""),
    });
}

// These are plain multiples, such as -1 times 0.02 giving -0.02 dB/key. PEPEnvDBAdj and
// PEPEnvDBKey put a space after the minus sign and the other two do not. PEP_L10Hz gives an empty
// text beyond 100 either way.
TEST(ValueTextScales, LinearLevelAndPitchScalesKeepTheirSignTexts)
{
    expectTexts({
        VT(PEPLevKeyTrk, 0, "0.00 dB/key"),   VT(PEPLevKeyTrk, -1, "-0.02 dB/key"), VT(PEPLevKeyTrk, 100, "2.00 dB/key"),
        VT(PEPLevKeyTrk, -100, "-2.00 dB/key"),
        VT(PEPEnvDBAdj, 0, "0.0 dB"),         VT(PEPEnvDBAdj, -1, "- 0.2 dB"),      VT(PEPEnvDBAdj, 120, "24.0 dB"),
        VT(PEPEnvDBAdj, -120, "- 24.0 dB"),
        VT(PEPEnvDBKey, 0, "0.00 dB"),        VT(PEPEnvDBKey, -1, "- 0.02 dB"),     VT(PEPEnvDBKey, 100, "2.00 dB"),
        VT(PEP_L10Hz, -100, "-10.00 Hz"),     VT(PEP_L10Hz, -1, "-0.10 Hz"),        VT(PEP_L10Hz, 0, "0.00 Hz"),
        VT(PEP_L10Hz, 99, "9.90 Hz"),         VT(PEP_L10Hz, 100, "10.00 Hz"),       VT(PEP_L10Hz, -101, ""),
        VT(PEP_L10Hz, 101, ""),
    });
}

// SCE_228ms keeps one decimal even where its step is 1 or 2 ms; from 190 (100.0), 64 steps of 2
// reach 254 (228.0). SCE_3000ms prints whole numbers, with steps growing from 1 to 100 ms.
TEST(ValueTextScales, CompressorTimes)
{
    expectTexts({
        VT(SCE_228ms, 0, "0.0 mS"),     VT(SCE_228ms, 99, "9.9 mS"),     VT(SCE_228ms, 100, "10.0 mS"),
        VT(SCE_228ms, 189, "99.0 mS"),  VT(SCE_228ms, 190, "100.0 mS"),  VT(SCE_228ms, 254, "228.0 mS"),
        VT(SCE_228ms, 255, "230.0 mS"), VT(SCE_228ms, -1, ""),           VT(SCE_228ms, 256, ""),
        VT(SCE_3000ms, 0, "0 mS"),      VT(SCE_3000ms, 59, "59 mS"),     VT(SCE_3000ms, 60, "60 mS"),
        VT(SCE_3000ms, 61, "62 mS"),    VT(SCE_3000ms, 104, "148 mS"),   VT(SCE_3000ms, 105, "150 mS"),
        VT(SCE_3000ms, 174, "495 mS"),  VT(SCE_3000ms, 175, "500 mS"),   VT(SCE_3000ms, 224, "990 mS"),
        VT(SCE_3000ms, 225, "1000 mS"), VT(SCE_3000ms, 244, "1950 mS"),  VT(SCE_3000ms, 245, "2000 mS"),
        VT(SCE_3000ms, 255, "3000 mS"), VT(SCE_3000ms, 256, ""),         VT(SCE_3000ms, -1, ""),
    });
}

// Steps of 0.1, 0.2 and 0.5 run up to 84 (19.5), then single jumps lead through 20, 30, 50 and 100
// to INF at 89.
TEST(ValueTextScales, CompressorRatio)
{
    expectTexts({
        VT(SCE_EQRatio, 0, "1.0:1"),    VT(SCE_EQRatio, 39, "4.9:1"),   VT(SCE_EQRatio, 40, "5.0:1"),
        VT(SCE_EQRatio, 64, "9.8:1"),   VT(SCE_EQRatio, 65, "10.0:1"),  VT(SCE_EQRatio, 84, "19.5:1"),
        VT(SCE_EQRatio, 85, "20.0:1"),  VT(SCE_EQRatio, 86, "30.0:1"),  VT(SCE_EQRatio, 87, "50.0:1"),
        VT(SCE_EQRatio, 88, "100.0:1"), VT(SCE_EQRatio, 89, "INF"),     VT(SCE_EQRatio, 90, ""),
        VT(SCE_EQRatio, -1, ""),
    });
}

// Neighbours can share a text at the low end: 0 and 1 both read 0.010, and 5 and 6 both read
// 0.015. The later segments are regular: from 60 (0.500), ninety steps of 0.05 reach 150 (5.000).
TEST(ValueTextScales, EQWidth)
{
    expectTexts({
        VT(SCE_EQWidth, 0, "0.010"),   VT(SCE_EQWidth, 1, "0.010"),   VT(SCE_EQWidth, 5, "0.015"),
        VT(SCE_EQWidth, 6, "0.015"),   VT(SCE_EQWidth, 12, "0.024"),  VT(SCE_EQWidth, 24, "0.048"),
        VT(SCE_EQWidth, 25, "0.050"),  VT(SCE_EQWidth, 34, "0.095"),  VT(SCE_EQWidth, 35, "0.100"),
        VT(SCE_EQWidth, 44, "0.190"),  VT(SCE_EQWidth, 45, "0.200"),  VT(SCE_EQWidth, 59, "0.480"),
        VT(SCE_EQWidth, 60, "0.500"),  VT(SCE_EQWidth, 150, "5.000"), VT(SCE_EQWidth, 151, "5.050"),
        VT(SCE_EQWidth, 152, ""),      VT(SCE_EQWidth, -1, ""),
    });
}

// From 0 up the numbers follow semitones, so twelve steps double the frequency: 45, 57 and 69 give
// 220, 440 and 880. Below 0 the whole-number texts repeat and do not follow one rounding rule (-9
// gives 9 and -7 gives 11), so -11 to -1 are listed singly. Outside -28 to 127 the text is 0 Hz.
TEST(ValueTextScales, EQFrequency)
{
    expectTexts({
        VT(SCE_25088_Frq, -29, "0 Hz"),    VT(SCE_25088_Frq, -28, "8 Hz"),     VT(SCE_25088_Frq, -11, "8 Hz"),
        VT(SCE_25088_Frq, -10, "9 Hz"),    VT(SCE_25088_Frq, -9, "9 Hz"),      VT(SCE_25088_Frq, -8, "10 Hz"),
        VT(SCE_25088_Frq, -7, "11 Hz"),    VT(SCE_25088_Frq, -6, "11 Hz"),     VT(SCE_25088_Frq, -5, "12 Hz"),
        VT(SCE_25088_Frq, -4, "13 Hz"),    VT(SCE_25088_Frq, -3, "13 Hz"),     VT(SCE_25088_Frq, -2, "14 Hz"),
        VT(SCE_25088_Frq, -1, "15 Hz"),    VT(SCE_25088_Frq, 0, "16 Hz"),      VT(SCE_25088_Frq, 7, "24 Hz"),
        VT(SCE_25088_Frq, 9, "28 Hz"),     VT(SCE_25088_Frq, 21, "55 Hz"),     VT(SCE_25088_Frq, 30, "92 Hz"),
        VT(SCE_25088_Frq, 45, "220 Hz"),   VT(SCE_25088_Frq, 57, "440 Hz"),    VT(SCE_25088_Frq, 69, "880 Hz"),
        VT(SCE_25088_Frq, 72, "1047 Hz"),  VT(SCE_25088_Frq, 100, "5274 Hz"),  VT(SCE_25088_Frq, 115, "12544 Hz"),
        VT(SCE_25088_Frq, 127, "25088 Hz"), VT(SCE_25088_Frq, 128, "0 Hz"),
    });
}
