/*
 * Pins the exact text the label functions give for raw parameter numbers. Most tests hand a table
 * of rows to expectTexts, which calls the function, converts the QString to UTF-8 and compares it,
 * reporting the function name and number on a mismatch. Rows sit mainly at the edges of a range,
 * since that is where an offset or a missing case shows. Out-of-range behaviour is part of the
 * contract and differs by function: some give an empty text, others the bare number or a catch-all
 * name. The one shared state touched is the platform flag MacModule::MACX, which its test puts
 * back.
 */
#include <limits>

#include "ValueTextCases.h"
#include "app/MacModule.h"
#include "params/Language_Module.h"
#include "params/Vyx_Labels_Module.h"

namespace {

// Taken from numeric_limits because the lowest value cannot be written as a plain literal: the
// minus sign would apply to 9223372036854775808, which does not fit a signed 64-bit integer.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

}  // namespace

// Several functions shift the number before printing it. PEPDBFX keeps 0 for OFF and otherwise
// prints n - 96, so 1 gives -95 dB and 120 gives 24 dB. PEPUSEFX prints n + 1, so 31 gives Layer
// 32. PEPLoopSeg splits 1 to 6 into two runs of three: 4 is 4 - 3 = segment 1 with the suffix B.
TEST(ValueTextProgramLayer, NumbersWithUnitOrName)
{
    expectTexts({
        VT(PEP1Xpose, -12, "-12 ST"),          VT(PEP1Xpose, 0, "0 ST"),            VT(PEP1Xpose, 127, "127 ST"),
        VT(PEPPERCENT, -100, "-100 %"),        VT(PEPPERCENT, 100, "100 %"),
        VT(PEPDB, -96, "-96 dB"),              VT(PEPDB, 24, "24 dB"),
        VT(PEPDBFX, 0, "OFF"),                 VT(PEPDBFX, 1, "-95 dB"),            VT(PEPDBFX, 96, "0 dB"),
        VT(PEPDBFX, 120, "24 dB"),
        VT(PEPLoopX, 0, "Inf"),                VT(PEPLoopX, 31, "31 x"),
        VT(PEPUSEFX, 0, "Layer 1"),            VT(PEPUSEFX, 31, "Layer 32"),
        VT(PEP2AltInput, 127, "None"),         VT(PEP2AltInput, 0, "Layer 1"),      VT(PEP2AltInput, 31, "Layer 32"),
        VT(PEPLoopSeg, 0, "Off"),              VT(PEPLoopSeg, 1, "Seg 1 F"),        VT(PEPLoopSeg, 3, "Seg 3 F"),
        VT(PEPLoopSeg, 4, "Seg 1 B"),          VT(PEPLoopSeg, 6, "Seg 3 B"),        VT(PEPLoopSeg, 7, ""),
        VT(PEPLoopSeg, -1, ""),
    });
}

// The offset must not be applied in plain qint64 arithmetic, where overflow is undefined. For
// kMax, PEPUSEFX must print 9223372036854775807 + 1, and for kMin, PEPDBFX must print 96 below the
// lowest value; neither result fits in 64 signed bits, yet the digits must be exact.
TEST(ValueTextProgramLayer, ExtremeValuesNeverOverflow)
{
    expectTexts({
        VT(PEP1Xpose, kMin, "-9223372036854775808 ST"),
        VT(PEPUSEFX, kMax, "Layer 9223372036854775808"),
        VT(PEPDBFX, kMin, "-9223372036854775904 dB"),
        VT(PEPPANT, kMin, "-9223372036854775808"),
    });
}

// The -1 rows show that these functions test for zero and not for one, so a negative number takes
// the same branch as 1. PEPLASRMODE also singles out 1, and then 2, 5 and -1 all fall through to
// Repeat.
TEST(ValueTextProgramLayer, SwitchesKeyedOnZero)
{
    expectTexts({
        VT(PEPOFFON, 0, "OFF"),         VT(PEPOFFON, 1, "ON"),          VT(PEPOFFON, -1, "ON"),
        VT(PEPPREPOST, 0, "POST"),      VT(PEPPREPOST, 1, "PRE"),       VT(PEPPREPOST, -1, "PRE"),
        VT(PEPDBPERCENT, 0, "dB"),      VT(PEPDBPERCENT, 1, "%"),       VT(PEPDBPERCENT, -1, "%"),
        VT(PEPEnvMode, 0, "User"),      VT(PEPEnvMode, 1, "Natural"),   VT(PEPEnvMode, -1, "Natural"),
        VT(PEPLASRMODE, 0, "Normal"),   VT(PEPLASRMODE, 1, "Hold"),     VT(PEPLASRMODE, 2, "Repeat"),
        VT(PEPLASRMODE, 5, "Repeat"),   VT(PEPLASRMODE, -1, "Repeat"),
    });
}

// A number just past the last name gives an empty text, not the nearest name. PEPPANT is the
// exception: it leads with the number and adds a name where it has one, so 2, 10 and -1 come out
// as bare digits.
TEST(ValueTextProgramLayer, ClosedEnumerations)
{
    expectTexts({
        VT(PEP1AltMethod, 0, "Switched"),    VT(PEP1AltMethod, 1, "Continuous"),   VT(PEP1AltMethod, 2, ""),
        VT(PEP2S, 0, "Reverse"),             VT(PEP2S, 1, "Normal"),               VT(PEP2S, -1, ""),
        VT(PEP1PlayBack, 0, "Normal"),       VT(PEP1PlayBack, 3, "Noise"),         VT(PEP1PlayBack, 4, ""),
        VT(PEP2PBMode, 0, "All"),            VT(PEP2PBMode, 2, "Key"),             VT(PEP2PBMode, 3, ""),
        VT(PEP2VelZone, 0, "ppp"),           VT(PEP2VelZone, 7, "fff"),            VT(PEP2VelZone, 8, ""),
        VT(PEPOutPanMode, 0, "Fixed"),       VT(PEPOutPanMode, 1, "+MIDI"),        VT(PEPOutPanMode, 3, "Reverse"),
        VT(PEPOutPanMode, 4, ""),
        VT(PEPFXMODE, 0, "Use Program FX"),  VT(PEPFXMODE, 1, "Layer-Specific FX"),
        VT(PEPFXMODE, 2, "Use Another Layer FX"), VT(PEPFXMODE, 3, ""),
        VT(PEPFXOUT, 0, "Auto"),             VT(PEPFXOUT, 2, "Sub"),               VT(PEPFXOUT, -1, ""),
        VT(PEPPANT, 0, "0 None"),            VT(PEPPANT, 1, "1 DrmPan01"),         VT(PEPPANT, 2, "2"),
        VT(PEPPANT, 7, "7 Perc Pan"),        VT(PEPPANT, 9, "9 GMPan02"),          VT(PEPPANT, 10, "10"),
        VT(PEPPANT, -1, "-1"),
    });
}

// Shapes 1 to 24 form three blocks of eight, starting at 1, 9 and 17, and four saws follow at 25
// to 28. The step shapes begin at 40 and have holes, such as 52, 53, 56 and 57, which must stay
// empty so that later names keep their numbers. The double space in "12  Step" is part of the
// expected text.
TEST(ValueTextProgramLayer, LFOShapes)
{
    expectTexts({
        VT(PEPLFOShape, 0, "None"),           VT(PEPLFOShape, 1, "1/4 Sine"),      VT(PEPLFOShape, 4, "Sine"),
        VT(PEPLFOShape, 5, "1/4 + Sine"),     VT(PEPLFOShape, 8, "+ Sine"),        VT(PEPLFOShape, 9, "1/4 Square"),
        VT(PEPLFOShape, 16, "+ Square"),      VT(PEPLFOShape, 17, "1/4 Triangle"), VT(PEPLFOShape, 24, "+ Triangle"),
        VT(PEPLFOShape, 25, "Rise Saw"),      VT(PEPLFOShape, 28, "+ Fall Saw"),   VT(PEPLFOShape, 29, ""),
        VT(PEPLFOShape, 39, ""),              VT(PEPLFOShape, 40, "3 Step"),       VT(PEPLFOShape, 51, "+ 8 Step"),
        VT(PEPLFOShape, 52, ""),              VT(PEPLFOShape, 53, ""),             VT(PEPLFOShape, 54, "10 Step"),
        VT(PEPLFOShape, 56, ""),              VT(PEPLFOShape, 57, ""),             VT(PEPLFOShape, 58, "12  Step"),
        VT(PEPLFOShape, 59, "+ 12 Step"),     VT(PEPLFOShape, 60, ""),             VT(PEPLFOShape, -1, ""),
    });
}

// Both settings are tried within one process, so a function that stored the unit on its first call
// would fail the second table.
TEST(ValueTextProgramLayer, LFOPhaseFollowsThePlatformFlagOnEveryCall)
{
    // The flag is global to the test program, so its value is kept and put back for the tests that
    // run later.
    const bool saved = MacModule::MACX;
    MacModule::MACX = true;
    expectTexts({VT(PEPLFOPhase, 0, "0 deg"), VT(PEPLFOPhase, 3, "270 deg"), VT(PEPLFOPhase, 4, ""),
                 VT(PEPLFOPhase, -1, "")});
    MacModule::MACX = false;
    expectTexts({VT(PEPLFOPhase, 0, "0 \u00B0"), VT(PEPLFOPhase, 1, "90 \u00B0"), VT(PEPLFOPhase, 2, "180 \u00B0"),
                 VT(PEPLFOPhase, 3, "270 \u00B0"), VT(PEPLFOPhase, 4, "")});
    // Looks at the QString itself, with no UTF-8 conversion between: the degree sign has to be the
    // single last character.
    EXPECT_EQ(Vyx_Labels_Module::PEPLFOPhase(1).back(), QChar(0x00B0));
    // Reached even when a row fails, because the EXPECT macros record a failure and carry on where
    // an ASSERT would return early.
    MacModule::MACX = saved;
}

// Both hooks must give an empty string for any of these numbers, including a negative one and one
// far above the label ranges.
TEST(ValueTextProgramLayer, TranslationHooksTranslateNothing)
{
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (qint64 id : {qint64(0), qint64(1), qint64(9), qint64(-1), qint64(12345)}) {
        EXPECT_TRUE(Language_Module::TranslateButCap(id).isEmpty()) << id;
        EXPECT_TRUE(Language_Module::TranslateButHelp(id).isEmpty()) << id;
    }
}

// SEP_InpCh packs two runs of sixteen channels: 1 to 16 print n with Local + MIDI, and 17 to 32
// print n - 16 with MIDI, so 32 gives 16 MIDI. Both -1 and 0 mean None, while -2 is empty.
// SEP_Status has a hole at 3 and 4, and MSF_Destin and SEP_VelCurve have no name for 0.
TEST(ValueTextSetupMaster, Zones)
{
    expectTexts({
        VT(SEP_Status, 1, "Muted"),            VT(SEP_Status, 2, "Active"),      VT(SEP_Status, 3, ""),
        VT(SEP_Status, 4, ""),                 VT(SEP_Status, 5, "Solo + Muted"), VT(SEP_Status, 6, "Solo"),
        VT(MSF_Destin, 0, ""),                 VT(MSF_Destin, 1, "LOCAL"),       VT(MSF_Destin, 6, "USB_MIDI MIDI"),
        VT(MSF_Destin, 7, "USB_MIDI+MIDI+LOCAL"), VT(MSF_Destin, 8, ""),
        VT(SEP_BankMode, 0, "---"),            VT(SEP_BankMode, 4, "Morla"),     VT(SEP_BankMode, 5, ""),
        VT(SEP_NoteMap, 0, "OFF"),             VT(SEP_NoteMap, 12, "Constant"),  VT(SEP_NoteMap, 13, ""),
        VT(SEP_VelCurve, 0, ""),               VT(SEP_VelCurve, 1, "Linear"),    VT(SEP_VelCurve, 2, "Compress"),
        VT(SEP_VelCurve, 3, "Expand"),         VT(SEP_VelCurve, 7, "Rvrs Expand"), VT(SEP_VelCurve, 8, "Rvrs Compress"),
        VT(SEP_VelCurve, 9, "Rvrs Crossfade"), VT(SEP_VelCurve, 10, ""),
        VT(SEP_InpCh, -1, "None"),             VT(SEP_InpCh, 0, "None"),         VT(SEP_InpCh, 1, "1 Local + MIDI"),
        VT(SEP_InpCh, 16, "16 Local + MIDI"),  VT(SEP_InpCh, 17, "1 MIDI"),      VT(SEP_InpCh, 32, "16 MIDI"),
        VT(SEP_InpCh, 33, "Any Local + MIDI"), VT(SEP_InpCh, 34, "Any MIDI"),    VT(SEP_InpCh, 35, ""),
        VT(SEP_InpCh, -2, ""),
    });
}

// Negative numbers carry meaning in some of these: -1 is NONE for SEP_Estate, ALL for
// SEP_RSrcTrack and SETUP for SEP_RTempo. SEP_RTempo falls back to BPM, even for -3. SEP_EnEx
// prints n - 1 except at 0, so -1 gives -2. SEP_RSyncZone joins several runs: 1 to 16 are riffs,
// 17 is the main sequence, and 18 to 33 are arps numbered n - 17, so 33 gives Arp 16.
TEST(ValueTextSetupMaster, ControllersRibbonArpeggiatorRiffs)
{
    expectTexts({
        VT(SEP_EnEx, 0, "----"),            VT(SEP_EnEx, 1, "0"),            VT(SEP_EnEx, 128, "127"),
        VT(SEP_EnEx, -1, "-2"),
        VT(SEP_SWType, 0, "Momentary"),     VT(SEP_SWType, 1, "Toggled"),    VT(SEP_SWType, 2, ""),
        VT(SEP_SWType, -1, ""),
        VT(SEP_Estate, -1, "NONE"),         VT(SEP_Estate, 0, "OFF"),        VT(SEP_Estate, 1, "ON"),
        VT(SEP_Estate, 2, ""),              VT(SEP_Estate, -2, ""),
        VT(SEP_RibNum, 0, "One Section"),   VT(SEP_RibNum, 1, "Three Sections"), VT(SEP_RibNum, 2, ""),
        VT(SEP_RibNum, -1, ""),
        VT(SEP_RibSec, 0, "Absolute"),      VT(SEP_RibSec, 1, "Relative"),   VT(SEP_RibSec, 2, ""),
        VT(SEP_RibSec, -1, ""),
        VT(SEP_ArpLatch, 0, "Keys"),        VT(SEP_ArpLatch, 9, "1NoteAutoHi"), VT(SEP_ArpLatch, 10, ""),
        VT(SEP_ArpOrder, 0, "Played"),      VT(SEP_ArpOrder, 4, "UpDown Repeat"), VT(SEP_ArpOrder, 8, "Simultaneous"),
        VT(SEP_ArpOrder, 9, ""),
        VT(SEP_ArpBeat, 0, "Quarter Notes"), VT(SEP_ArpBeat, 6, "32nd Triplets"), VT(SEP_ArpBeat, 7, ""),
        VT(SEP_ArpLimit, 0, "Stop"),        VT(SEP_ArpLimit, 6, "Float Bipolar"), VT(SEP_ArpLimit, 7, ""),
        VT(SEP_ArpVel, 0, "First"),         VT(SEP_ArpVel, 4, "MIDI 109"),   VT(SEP_ArpVel, 23, "MissNotes9"),
        VT(SEP_ArpVel, 24, ""),
        VT(SEP_ArpSync, 0, "Not In Sync"),  VT(SEP_ArpSync, 1, "Sync Mode"), VT(SEP_ArpSync, -1, "Sync Mode"),
        VT(SEP_ArpBeatsNew, 1, "1/1"),      VT(SEP_ArpBeatsNew, 384, "1/384"),
        VT(SEP_RSyncType, 0, "-----"),      VT(SEP_RSyncType, 1, "Down Beat"), VT(SEP_RSyncType, 3, "DownBeat Wait"),
        VT(SEP_RSyncType, 10, "Stop Wait"), VT(SEP_RSyncType, 11, ""),
        VT(SEP_RSrcTrack, -1, "ALL"),       VT(SEP_RSrcTrack, 0, "1"),       VT(SEP_RSrcTrack, 127, "128"),
        VT(SEP_RTempo, -2, "SEQUENCE"),     VT(SEP_RTempo, -1, "SETUP"),     VT(SEP_RTempo, 0, "EXTERNAL"),
        VT(SEP_RTempo, 1, "BPM"),           VT(SEP_RTempo, -3, "BPM"),
        VT(SEP_BMP, 20, "20 bpm"),          VT(SEP_BMP, 400, "400 bpm"),
        VT(SEP_RSyncZone, 0, "First Available"), VT(SEP_RSyncZone, 1, "Riff 1"), VT(SEP_RSyncZone, 16, "Riff 16"),
        VT(SEP_RSyncZone, 17, "Main Seq."), VT(SEP_RSyncZone, 18, "Arp 1"),  VT(SEP_RSyncZone, 33, "Arp 16"),
        VT(SEP_RSyncZone, 34, "First Riff Avl"), VT(SEP_RSyncZone, 35, "First Arp Avl"), VT(SEP_RSyncZone, 36, ""),
        VT(SEP_RSyncZone, -1, ""),
    });
}

// MSF_PressMap and MSF_VeloMap count from 1 and show the number in the text, so 0 is empty there,
// while the other three have a name for 0.
TEST(ValueTextSetupMaster, RoutingPadsAndMaster)
{
    expectTexts({
        VT(SEP_FXChnRT, 0, "PRG"),          VT(SEP_FXChnRT, 2, "Pre"),        VT(SEP_FXChnRT, 3, ""),
        VT(SEP_DrumPadMode, 0, "---"),      VT(SEP_DrumPadMode, 4, "Riff"),   VT(SEP_DrumPadMode, 5, ""),
        VT(MSF_DigiOut, 0, "44.1 KHz"),     VT(MSF_DigiOut, 6, "EXT 20-60 K"), VT(MSF_DigiOut, 9, "MUTED"),
        VT(MSF_DigiOut, 10, ""),
        VT(MSF_PressMap, 0, ""),            VT(MSF_PressMap, 1, "1 Linear"),  VT(MSF_PressMap, 7, "7 Hardest"),
        VT(MSF_PressMap, 8, ""),
        VT(MSF_VeloMap, 0, ""),             VT(MSF_VeloMap, 1, "1 Linear"),   VT(MSF_VeloMap, 10, "10 GM Receive"),
        VT(MSF_VeloMap, 11, ""),
    });
}
