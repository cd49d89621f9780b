/*
 * Turns raw parameter numbers into words by three routes. Enumerations numbered from 0 without
 * holes are plain arrays read by position through listed(); those with holes or another starting
 * number are Named tables searched by number through named() or lookup(). The remaining functions
 * compute their text, often by shifting the raw number with the second argument of whole(), or by
 * splitting the range into blocks. The functions do not depend on any order of calls, but each
 * table depends on its entries keeping their numbers.
 */
#include "Vyx_Labels_Module.h"

#include "ValueTextFormat.h"
#include "app/MacModule.h"

using namespace ValueTextFormat;

namespace Vyx_Labels_Module {

namespace {

// Expects a real string; SEP_RTempo tests the lookup result for null before calling it.
QString text(const char *s) { return QString::fromUtf8(s); }

// --- program and layer enumerations, in the order the instrument numbers them

constexpr const char *kAltMethod[] = {"Switched", "Continuous"};
// The order is the reverse of the first two entries of kPlayBack: 0 is "Reverse" here and "Normal"
// there, so one array cannot serve both.
constexpr const char *kEnableSense[] = {"Reverse", "Normal"};
// As in the other plain arrays, the position is the raw value. An entry inserted in the middle
// would rename every value after it, so new words can only go at the end.
constexpr const char *kPlayBack[] = {"Normal", "Reverse", "BiDirect", "Noise"};
constexpr const char *kPBMode[] = {"All", "OFF", "Key"};
constexpr const char *kVelZone[] = {"ppp", "pp", "p", "mp", "mf", "f", "ff", "fff"};
constexpr const char *kOutPanMode[] = {"Fixed", "+MIDI", "Auto", "Reverse"};
constexpr const char *kFXMode[] = {"Use Program FX", "Layer-Specific FX", "Use Another Layer FX"};
constexpr const char *kFXOut[] = {"Auto", "Main", "Sub"};

// Each text starts with its own index, and 2 and 3 have nothing but the index. PEPPANT continues
// the series with bare numbers from 10 on.
constexpr const char *kPanTables[] = {"0 None", "1 DrmPan01", "2",         "3",         "4 PnoPan40",
                                      "5 PnoPan25", "6 PnoPan20", "7 Perc Pan", "8 GMPan01", "9 GMPan02"};

// Numbers 1 to 24 run in groups of eight, four plain shapes and then their "+" forms. From 40 on,
// a shape of k steps has the number 2k + 34 and its "+" form the next one: 3 steps give 40 and 41,
// 10 steps give 54 and 55. 29 to 39, 52, 53, 56 and 57 have no name.
constexpr Named kLFOShapes[] = {
    {0, "None"},
    {1, "1/4 Sine"},      {2, "1/2 Sine"},      {3, "3/4 Sine"},      {4, "Sine"},
    {5, "1/4 + Sine"},    {6, "1/2 + Sine"},    {7, "3/4 + Sine"},    {8, "+ Sine"},
    {9, "1/4 Square"},    {10, "1/2 Square"},   {11, "3/4 Square"},   {12, "Square"},
    {13, "1/4 + Square"}, {14, "1/2 + Square"}, {15, "3/4 + Square"}, {16, "+ Square"},
    {17, "1/4 Triangle"}, {18, "1/2 Triangle"}, {19, "3/4 Triangle"}, {20, "Triangle"},
    {21, "1/4 + Triangle"}, {22, "1/2 + Triangle"}, {23, "3/4 + Triangle"}, {24, "+ Triangle"},
    {25, "Rise Saw"},     {26, "+ Rise Saw"},   {27, "Fall Saw"},     {28, "+ Fall Saw"},
    {40, "3 Step"},       {41, "+ 3 Step"},     {42, "4 Step"},       {43, "+ 4 Step"},
    {44, "5 Step"},       {45, "+ 5 Step"},     {46, "6 Step"},       {47, "+ 6 Step"},
    {48, "7 Step"},       {49, "+ 7 Step"},     {50, "8 Step"},       {51, "+ 8 Step"},
    {54, "10 Step"},      {55, "+ 10 Step"},
    {58, "12  Step"},     // two blanks, as the instrument's own list has it
    {59, "+ 12 Step"},
};
static_assert(ascending(kLFOShapes));

// Digits only; PEPLFOPhase adds the unit, which depends on the platform.
constexpr const char *kLFOPhases[] = {"0", "90", "180", "270"};

// --- setup and master enumerations

constexpr Named kZoneStatus[] = {{1, "Muted"}, {2, "Active"}, {5, "Solo + Muted"}, {6, "Solo"}};
// 0, 3 and 4 have no name, so a status is found by its number and not by its position.
static_assert(ascending(kZoneStatus));
// The numbers combine as bits: 1 is LOCAL, 2 is MIDI and 4 is USB_MIDI. 5 is 4 + 1 and reads
// "USB_MIDI+LOCAL"; 7 has all three. 0, with no bit set, has no entry.
constexpr Named kDestinations[] = {{1, "LOCAL"},    {2, "MIDI"},           {3, "MIDI+LOCAL"},
                                   {4, "USB_MIDI"}, {5, "USB_MIDI+LOCAL"}, {6, "USB_MIDI MIDI"},
                                   {7, "USB_MIDI+MIDI+LOCAL"}};
static_assert(ascending(kDestinations));
constexpr const char *kBankModes[] = {"---", "Ctl 0", "Ctl 32", "Ctl 0/32", "Morla"};
constexpr const char *kNoteMaps[] = {"OFF",    "Linear", "1 of 2", "2 of 2", "1 of 3",  "2 of 3",  "3 of 3",
                                     "1 of 4", "2 of 4", "3 of 4", "4 of 4", "Inverse", "Constant"};
// Numbered from 1; in a plain array 1 would read "Compress" instead of "Linear".
constexpr Named kVelCurves[] = {{1, "Linear"},      {2, "Compress"},       {3, "Expand"},
                                {4, "Crossfade"},   {5, "Bump"},           {6, "Rvrs Linear"},
                                {7, "Rvrs Expand"}, {8, "Rvrs Compress"},  {9, "Rvrs Crossfade"}};
static_assert(ascending(kVelCurves));
constexpr const char *kSwitchTypes[] = {"Momentary", "Toggled"};
// The -1 rules out a plain array, whose positions start at 0.
constexpr Named kSwitchStates[] = {{-1, "NONE"}, {0, "OFF"}, {1, "ON"}};
static_assert(ascending(kSwitchStates));
constexpr const char *kRibbonLayouts[] = {"One Section", "Three Sections"};
constexpr const char *kRibbonSections[] = {"Absolute", "Relative"};
constexpr const char *kArpLatch[] = {"Keys",     "Overplay",  "Arpeg",        "Add",        "Auto",
                                     "Pedals",   "AutoHold",  "1NoteAuto",    "1NoteAutoLow", "1NoteAutoHi"};
constexpr const char *kArpOrder[] = {"Played", "Upwards", "Downwards", "UpDown",      "UpDown Repeat",
                                     "Random", "Shuffle", "Walking",   "Simultaneous"};
constexpr const char *kArpBeat[] = {"Quarter Notes", "8th Notes",  "8th Triplets", "16th Notes",
                                    "16th Triplets", "32nd Notes", "32nd Triplets"};
constexpr const char *kArpLimit[] = {"Stop",        "Reset",          "Unipolar",     "Bipolar",
                                     "Float Reset", "Float Unipolar", "Float Bipolar"};
// The numbered families start at fixed positions: "Human1" is 7, "Chimp1" is 11 and "MissNotes1"
// is 15, up to "MissNotes9" at 23.
constexpr const char *kArpVel[] = {"First",      "Played",     "Last",       "Aftertouch", "MIDI 109",
                                   "Fixed",      "Pattern",    "Human1",     "Human2",     "Human3",
                                   "Human4",     "Chimp1",     "Chimp2",     "Chimp3",     "Chimp4",
                                   "MissNotes1", "MissNotes2", "MissNotes3", "MissNotes4", "MissNotes5",
                                   "MissNotes6", "MissNotes7", "MissNotes8", "MissNotes9"};
constexpr const char *kSyncTypes[] = {"-----", "Down Beat",  "Any Beat",  "DownBeat Wait",
                                      "Any Beat Wait", "Start", "Loop", "Stop", "Start Wait",
                                      "Loop Wait", "Stop Wait"};
// Only the special values are listed; SEP_RTempo gives every other number one common word.
constexpr Named kRiffTempo[] = {{-2, "SEQUENCE"}, {-1, "SETUP"}, {0, "EXTERNAL"}};
static_assert(ascending(kRiffTempo));
constexpr const char *kFXChannelRouting[] = {"PRG", "Post", "Pre"};
constexpr const char *kDrumPadModes[] = {"---", "Note", "Chord", "Switch", "Riff"};
constexpr const char *kDigitalOut[] = {"44.1 KHz",    "48 KHz",       "88.2 KHz",      "96 KHz",
                                       "176.4 KHz",   "192 KHz",      "EXT 20-60 K",   "EXT 60-120 K",
                                       "EXT 120-220 K", "MUTED"};
// The digit in each text repeats the key, so the two have to be changed together. The same holds
// for kVelocityMaps.
constexpr Named kPressureMaps[] = {{1, "1 Linear"}, {2, "2 Easy"},  {3, "3 Easier"}, {4, "4 Easiest"},
                                   {5, "5 Hard"},   {6, "6 Harder"}, {7, "7 Hardest"}};
static_assert(ascending(kPressureMaps));
constexpr Named kVelocityMaps[] = {{1, "1 Linear"}, {2, "2 Light 1"},     {3, "3 Light 2"},    {4, "4 Light 3"},
                                   {5, "5 Hard 1"}, {6, "6 Hard 2"},      {7, "7 Hard 3"},     {8, "8 Piano Touch"},
                                   {9, "9 Easy Touch"}, {10, "10 GM Receive"}};
static_assert(ascending(kVelocityMaps));

}  // namespace

// --- numbers with a unit or a name

QString PEP1Xpose(qint64 n) { return whole(n) + QStringLiteral(" ST"); }
QString PEPPERCENT(qint64 n) { return whole(n) + QStringLiteral(" %"); }
QString PEPDB(qint64 n) { return whole(n) + QStringLiteral(" dB"); }

// Raw 90 gives -6 dB and raw 1 gives -95 dB. Without the test for 0, the off position would read
// as -96 dB.
QString PEPDBFX(qint64 n)
{
    // Whole decibels with 0 dB at raw 96; the bottom of the scale means the send is off.
    return n == 0 ? QStringLiteral("OFF") : whole(n, -96) + QStringLiteral(" dB");
}

QString PEPLoopX(qint64 n) { return n == 0 ? QStringLiteral("Inf") : whole(n) + QStringLiteral(" x"); }
// The raw number counts layers from 0 and the text from 1, so 0 reads "Layer 1".
QString PEPUSEFX(qint64 n) { return QStringLiteral("Layer ") + whole(n, 1); }

// 127 is tested first, as it would otherwise read "Layer 128". Other values are not limited: 0
// gives "Layer 1" and 126 gives "Layer 127".
QString PEP2AltInput(qint64 n)
{
    return n == 127 ? QStringLiteral("None") : QStringLiteral("Layer ") + whole(n, 1);
}

// One number holds both the segment and the letter: 1 to 3 are segments 1 to 3 with F, and 4 to 6
// the same segments with B. So 5 gives 5 - 3 = 2 and reads "Seg 2 B".
QString PEPLoopSeg(qint64 n)
{
    if (n == 0)
        return QStringLiteral("Off");
    if (n >= 1 && n <= 3)
        return QStringLiteral("Seg ") + whole(n) + QStringLiteral(" F");
    if (n >= 4 && n <= 6)
        return QStringLiteral("Seg ") + whole(n, -3) + QStringLiteral(" B");
    return {};
}

// --- switches keyed on zero

QString PEPOFFON(qint64 n) { return n == 0 ? QStringLiteral("OFF") : QStringLiteral("ON"); }
// Only 0 is special in this group, so any other number, negative ones included, takes the second
// word.
QString PEPPREPOST(qint64 n) { return n == 0 ? QStringLiteral("POST") : QStringLiteral("PRE"); }
QString PEPDBPERCENT(qint64 n) { return n == 0 ? QStringLiteral("dB") : QStringLiteral("%"); }
QString PEPEnvMode(qint64 n) { return n == 0 ? QStringLiteral("User") : QStringLiteral("Natural"); }

// Only 0 and 1 are tested; every other value reads "Repeat", so this function never gives the
// empty text.
QString PEPLASRMODE(qint64 n)
{
    if (n == 0)
        return QStringLiteral("Normal");
    return n == 1 ? QStringLiteral("Hold") : QStringLiteral("Repeat");
}

// --- closed enumerations

QString PEP1AltMethod(qint64 n) { return listed(kAltMethod, n); }
QString PEP2S(qint64 n) { return listed(kEnableSense, n); }
QString PEP1PlayBack(qint64 n) { return listed(kPlayBack, n); }
QString PEP2PBMode(qint64 n) { return listed(kPBMode, n); }
QString PEP2VelZone(qint64 n) { return listed(kVelZone, n); }
QString PEPOutPanMode(qint64 n) { return listed(kOutPanMode, n); }
QString PEPFXMODE(qint64 n) { return listed(kFXMode, n); }
QString PEPFXOUT(qint64 n) { return listed(kFXOut, n); }

// Unlike the other array lookups here, a number outside the table is still shown: 12 reads "12"
// instead of leaving the field blank.
QString PEPPANT(qint64 n)
{
    const QString t = listed(kPanTables, n);
    return t.isEmpty() ? whole(n) : t;
}

QString PEPLFOShape(qint64 n) { return named(kLFOShapes, n); }

QString PEPLFOPhase(qint64 n)
{
    const QString degrees = listed(kLFOPhases, n);
    // Has to come before the unit is added, or an unknown phase would show a unit with no number.
    if (degrees.isEmpty())
        return {};
    return degrees + (MacModule::MACX ? QStringLiteral(" deg") : QStringLiteral(" \u00B0"));
}

// --- setup zones

QString SEP_Status(qint64 n) { return named(kZoneStatus, n); }
QString MSF_Destin(qint64 n) { return named(kDestinations, n); }
QString SEP_BankMode(qint64 n) { return listed(kBankModes, n); }
QString SEP_NoteMap(qint64 n) { return listed(kNoteMaps, n); }
QString SEP_VelCurve(qint64 n) { return named(kVelCurves, n); }

// The number packs a channel together with its kind of input. 1 to 16 are the channel itself, 17
// to 32 the channel plus 16: 4 reads "4 Local + MIDI" and 20 reads "4 MIDI". 33 and 34 stand for
// any channel, and both -1 and 0 for none.
QString SEP_InpCh(qint64 n)
{
    if (n == -1 || n == 0)
        return QStringLiteral("None");
    if (n >= 1 && n <= 16)
        return whole(n) + QStringLiteral(" Local + MIDI");
    if (n >= 17 && n <= 32)
        return whole(n, -16) + QStringLiteral(" MIDI");
    if (n == 33)
        return QStringLiteral("Any Local + MIDI");
    if (n == 34)
        return QStringLiteral("Any MIDI");
    // Reached below -1 and above 34.
    return {};
}

// --- controllers and switches

QString SEP_EnEx(qint64 n) { return n == 0 ? QStringLiteral("----") : whole(n, -1); }
QString SEP_SWType(qint64 n) { return listed(kSwitchTypes, n); }
QString SEP_Estate(qint64 n) { return named(kSwitchStates, n); }

// --- ribbon

QString SEP_RibNum(qint64 n) { return listed(kRibbonLayouts, n); }
QString SEP_RibSec(qint64 n) { return listed(kRibbonSections, n); }

// --- arpeggiator

QString SEP_ArpLatch(qint64 n) { return listed(kArpLatch, n); }
QString SEP_ArpOrder(qint64 n) { return listed(kArpOrder, n); }
QString SEP_ArpBeat(qint64 n) { return listed(kArpBeat, n); }
QString SEP_ArpLimit(qint64 n) { return listed(kArpLimit, n); }
QString SEP_ArpVel(qint64 n) { return listed(kArpVel, n); }
QString SEP_ArpSync(qint64 n) { return n == 0 ? QStringLiteral("Not In Sync") : QStringLiteral("Sync Mode"); }
// The raw number is the denominator itself and not a position in kArpBeat: 16 gives "1/16".
QString SEP_ArpBeatsNew(qint64 n) { return QStringLiteral("1/") + whole(n); }

// --- riffs and sync

QString SEP_RSyncType(qint64 n) { return listed(kSyncTypes, n); }
// Tracks are stored from 0 and shown from 1, so 0 reads "1". Without its own test, -1 would read
// "0".
QString SEP_RSrcTrack(qint64 n) { return n == -1 ? QStringLiteral("ALL") : whole(n, 1); }

// A number without an entry reads "BPM", whatever its size: both 120 and -3 do. The text leaves
// out the number; SEP_BMP is the function that writes it, as in "120 bpm".
QString SEP_RTempo(qint64 n)
{
    const char *t = lookup(kRiffTempo, n);
    return t ? text(t) : QStringLiteral("BPM");
}

QString SEP_BMP(qint64 n) { return whole(n) + QStringLiteral(" bpm"); }

// Several lists share one number range: 1 to 16 are riffs, 17 is the main sequence and 18 to 33
// are arpeggiators 1 to 16. 20 gives 20 - 17 = 3 and reads "Arp 3". 0, 34 and 35 each choose by
// availability, and numbers outside 0 to 35 give the empty text.
QString SEP_RSyncZone(qint64 n)
{
    if (n == 0)
        return QStringLiteral("First Available");
    if (n >= 1 && n <= 16)
        return QStringLiteral("Riff ") + whole(n);
    if (n == 17)
        return QStringLiteral("Main Seq.");
    if (n >= 18 && n <= 33)
        return QStringLiteral("Arp ") + whole(n, -17);
    if (n == 34)
        return QStringLiteral("First Riff Avl");
    if (n == 35)
        return QStringLiteral("First Arp Avl");
    return {};
}

// --- effects routing, drum pads, master settings

QString SEP_FXChnRT(qint64 n) { return listed(kFXChannelRouting, n); }
QString SEP_DrumPadMode(qint64 n) { return listed(kDrumPadModes, n); }
QString MSF_DigiOut(qint64 n) { return listed(kDigitalOut, n); }
// This and the velocity map are numbered from 1, so they are looked up by number, while the three
// functions above read by position from 0.
QString MSF_PressMap(qint64 n) { return named(kPressureMaps, n); }
QString MSF_VeloMap(qint64 n) { return named(kVelocityMaps, n); }

}  // namespace Vyx_Labels_Module
