// Names of control sources, function-block inputs and functions, setup controller destinations
// and switch parameters.
#include "ValueTextFormat.h"
#include "Vyx_Labels_Module.h"

using namespace ValueTextFormat;

namespace Vyx_Labels_Module {

namespace {

// Control sources under their compact names.
constexpr Named kControlSources[] = {
    {0, "OFF"},           {1, "Mod Wheel"},     {2, "Breath"},      {4, "Foot"},        {5, "Port Time"},
    {6, "Data"},          {7, "Volume"},        {8, "Balance"},     {10, "Pan"},        {11, "Expression"},
    {16, "Control A"},    {17, "Control B"},    {18, "Control C"},  {19, "Control D"},  {32, "Chan St"},
    {33, "MPress"},       {34, "BMPRESS"},      {35, "PWheel"},     {36, "Bi-Mw1"},     {37, "AbsPw1"},
    {43, "Vol Ctl"},      {44, "Bal Ctl"},      {45, "Pan Ctl"},    {46, "Chan Cnt"},   {47, "A Clk4"},
    {48, "~AClk4"},       {49, "BClk4"},        {50, "~BCkl4"},     {51, "A CLk2"},     {52, "~A Ckl2"},
    {53, "BCkl2"},        {54, "~BCkl2"},       {55, "Tempo"},      {56, "AClock"},     {57, "~A Clk"},
    {58, "BClock"},       {59, "~ Bckl"},       {60, "GPhas1"},     {61, "GPhas2"},     {62, "GRand1"},
    {63, "GRand2"},       {64, "Sustain"},      {65, "Port Sw"},    {66, "Sos Ped"},    {67, "Soft Ped"},
    {68, "Legato Sw"},    {69, "Frez Pd"},      {80, "Control E"},  {81, "Control F"},  {82, "Control G"},
    {83, "Control H"},    {91, "FX Depth"},     {96, "Note St"},    {97, "Key St"},     {98, "Key Num"},
    {99, "BKeyNum"},      {100, "Attvel"},      {101, "InvAVel"},   {102, "PPress"},    {103, "BPPress"},
    {104, "RelVel"},      {105, "B-AVel"},      {106, "VTrig1"},    {107, "VTrig2"},    {108, "RandV1"},
    {109, "RandV2"},      {110, "ASR1"},        {111, "ASR2"},      {112, "FUN1"},      {113, "FUN2"},
    {114, "LFO1"},        {115, "LFO1PH"},      {116, "LFO2"},      {117, "Data+MP"},   {118, "FUN 3"},
    {119, "FUN 4"},       {120, "AMPENV"},      {121, "ENV2"},      {122, "ENV3"},      {123, "Loop St"},
    {124, "PB Rate"},     {125, "Atk State"},   {126, "Rel Stat"},  {127, "ON"},        {128, "-ON"},
    {129, "GKeyNum"},     {130, "GAttVel"},     {131, "GLowKey"},   {132, "GHiKey"},    {252, "Roll Off"},
    {253, "MPrs+MW"},     {254, "Brth+Ft"},     {255, "Soft Pd+ MW"},
};
// A new entry has to go in at its numeric place, or the build stops here. Gaps are allowed: 3, 9
// and 20 to 31 have no name, and PEPModControl_norm writes them as MIDI numbers.
static_assert(ascending(kControlSources));
// Adding or dropping a name means changing this count too; a lost entry would leave the order
// ascending and pass the check above.
static_assert(std::size(kControlSources) == 93);

// Function-block inputs that spell a control source differently from its compact name.
constexpr Named kSpacedSources[] = {
    {33, "M Press"},    {34, "BMPress"},     {35, "P Wheel"},    {36, "Bi-Mw 1"},   {37, "Abs Pw 1"},
    {47, "A Clk 4"},    {48, "~AClk 4"},     {49, "BClk 4"},     {50, "~BCkl 4"},   {51, "A CLk 2"},
    {52, "~A Ck 2"},    {60, "GPhas 1"},     {61, "GPhas 2"},    {62, "GRand 1"},   {63, "GRand 2"},
    {99, "B Key Num"},  {100, "Att Vel"},    {101, "Inv A Vel"}, {102, "P Press"},  {103, "BP Press"},
    {104, "Rel Vel"},   {105, "B-A Vel"},    {106, "V Trig 1"},  {107, "V Trig 2"}, {108, "Rand V1"},
    {109, "Rand V2"},   {110, "ASR 1"},      {111, "ASR 2"},     {112, "FUN 1"},    {113, "FUN 2"},
    {114, "LFO 1"},     {115, "LFO 1 PH"},   {116, "LFO 2"},     {120, "AMP ENV"},  {121, "ENV 2"},
    {122, "ENV 3"},     {126, "Rel State"},  {131, "G Low Key"}, {132, "G Hi Key"}, {255, "Soft Pd"},
};
// Only the exceptions belong here: 114 reads "LFO 1" instead of "LFO1", while 1 is absent and gets
// "Mod Wheel" from kControlSources. This table is searched before the constants, so an entry
// between 133 and 251 would hide a constant.
static_assert(ascending(kSpacedSources));
static_assert(std::size(kSpacedSources) == 40);

// Constant inputs 133 .. 251: sign and magnitude in hundredths on three segments a side.
struct ConstantSegment
{
    // Both ends are included, and the segments join without gap or overlap: 141 is followed by
    // 142, and 192 by 193.
    qint64 firstN;
    qint64 lastN;
    // The sign is held apart because the magnitude is converted to an unsigned number before it is
    // formatted.
    bool negative;
    qint64 base;   // magnitude = base + slope * n
    qint64 slope;
};
// Steps are one hundredth near 0 and near 1, and two hundredths in between. The negative side
// falls from 99 to 91, from 90 to 12 and from 10 to 0; the positive side rises from 1 to 9, from
// 10 to 90 and from 91 to 99.
constexpr ConstantSegment kConstants[] = {
    {133, 141, true, 232, -1}, {142, 181, true, 374, -2}, {182, 192, true, 192, -1},
    {193, 201, false, -192, 1}, {202, 242, false, -394, 2}, {243, 251, false, -152, 1},
};

// The numbering has holes, such as 7, 8, 11 and 12, so each text carries its number instead of
// relying on its position.
constexpr Named kFunctions[] = {
    {0, "None"},                  {1, "a + b"},                {2, "a - b"},
    {3, "(a + b) /2"},            {4, "a / 2 + b"},            {5, "a / 4 + b / 2"},
    {6, "(a + 2b) / 3"},          {9, "a * b"},                {10, "-a * b"},
    {13, "a * 10^b"},             {16, "|a + b|"},             {17, "|a - b|"},
    {18, "Min(a,b)"},             {19, "Max(a,b)"},            {20, "Quantize b to a"},
    {22, "LowPass (f=a,b)"},      {23, "HiPass (f=a,b)"},      {25, "b/(1 - a)"},
    {27, "a(b - y)"},             {29, "(a + b)^2"},           {31, "sin(a + b)"},
    {32, "cos(a + b)"},           {33, "tri(a,b)"},            {35, "Warp1(a,b)"},
    {36, "Warp2(a,b)"},           {37, "Warp3(a,b)"},          {38, "Warp4(a,b)"},
    {39, "Warp8(a,b)"},           {41, "a AND b"},             {42, "a OR b"},
    {43, "b > a"},                {47, "Ramp(f = a + b)"},     {48, "Ramp(f = a - b)"},
    {49, "Ramp(f = (a + b) / 2)"}, {50, "Ramp(f = a * b)"},    {51, "Ramp(f = -a + b)"},
    {52, "Ramp(f = a * 10^b)"},   {53, "Ramp(f = (a + b)/4)"}, {54, "a(y + b)"},
    {55, "ay + b"},               {56, "(a + 1)y+b"},          {57, "y + a(y + b)"},
    {58, "a|y| + b"},             {61, "Sample B on A"},       {62, "Sample B on ~A"},
    {63, "Track B While A"},      {64, "diode(a - b)"},        {65, "diode(a - b + .5)"},
    {66, "diode(a - b - .5)"},    {67, "diode(a - b + .25)"},  {68, "diode(a - b - .25)"},
    {69, "Track B While ~A"},     {70, "a * (1-b)"},
};
static_assert(ascending(kFunctions));
static_assert(std::size(kFunctions) == 53);

// The numbering differs from kControlSources: OFF is -1 here and 0 there, and 100 is "RegParL"
// here but "Attvel" there. Vyx_Labels_Module.cpp has another table of this name; the anonymous
// namespaces keep them apart as long as the two sources are compiled separately.
constexpr Named kDestinations[] = {
    {-1, "OFF"},          {0, "Bank"},           {1, "Mod Wheel"},      {2, "Breath"},       {4, "Foot"},
    {5, "Port Time"},     {6, "Data"},           {7, "Volume"},         {8, "Balance"},      {10, "Pan"},
    {11, "Expression"},   {16, "Control A"},     {17, "Control B"},     {18, "Control C"},   {19, "Control D"},
    {32, "Bank MSB"},     {64, "Sustain"},       {66, "Sostenut"},      {67, "Soft Ped"},    {68, "Legato Sw"},
    {69, "Freeze "},      {84, "Portamento"},    {91, "GM Reverb"},     {93, "GM Chorus"},   {96, "Data Incr"},
    {97, "Data Decr"},    {98, "NRegParL"},      {99, "NRegParM"},      {100, "RegParL"},    {101, "RegParM"},
    {120, "Sound OFF"},   {121, "Rst Cntrs"},    {122, "Local"},        {123, "Notes OFF"},  {124, "Poly"},
    {125, "Omni"},        {126, "Mono ON"},      {127, "Mono OFF"},     {128, "Pitch"},      {129, "Pitch Rev"},
    {130, "Pitch Up"},    {131, "Pitch Down"},   {132, "Pressure"},     {133, "Tempo"},      {134, "Key Num"},
    {135, "Key Vel"},     {136, "Prog Incr"},    {137, "Prog Decr"},    {138, "Prog Goto"},  {139, "Setup Incr"},
    {140, "Setup Decr"},  {141, "Setup GoTo"},   {142, "Start"},        {143, "Stop"},       {144, "Continue"},
    {145, "Transp Up"},   {146, "Transp Down"},  {147, "Arp ON"},       {148, "Arp OFF"},    {149, "Mute Zn"},
    {150, "Arp Order"},   {151, "Arp Beats"},    {152, "Arp Shift"},    {153, "Arp Limit"},  {154, "Arp Lmt Op"},
    {155, "Arp Vel"},     {156, "Arp Dur"},      {157, "Latch"},        {158, "Latch 2"},    {159, "Arp Gliss"},
    {160, "Sus Latch"},   {161, "Panic"},        {162, "Solo Zone"},    {163, "Riff ON"},    {164, "Riff OFF"},
    {165, "Riff Duration"}, {166, "Riff Velocity"}, {167, "Riff Delay"}, {168, "Tap Tempo"}, {169, "Qrn Mutes"},
    {170, "-Arp Shift"},  {171, "ShiftPatt"},    {172, "Shift Bank"},   {173, "Vel Patt"},   {174, "Vel Bank"},
    {175, "Vel Fixed"},   {176, "Shift Key Num"}, {177, "Shift Key"},   {178, "Shift Key Num+Vel"},
};
// An entry added between 102 and 119 would take precedence over the bare "MIDI" that
// SEP_ModDest_norm gives that range.
static_assert(ascending(kDestinations));

constexpr Named kSwitchParameters[] = {
    {-1, "NONE"},
    {1, "Env Control"},
    {10, "Pan"},
    {11, "Expression"},
    {14, "FX Ins3:Pitch"},
    {17, "FX Ins2:Revb Time"},
    {18, "+Aux FX Wet/Dry"},
    {19, "Kick Leyer Vol"},
    {20, "+Snare Lyr Vol"},
    {21, "Syn Hi Hat Lay Vol"},
    {23, "Crash Ride\u00e9HH Lyr Vol"},
    {26, "FX Ins2:Delay Time"},
    {64, "Sustain"},
    {66, "Sostenuto"},
};
static_assert(ascending(kSwitchParameters));

// "MIDI " and a controller number of at least two digits; the pattern writes the number's
// magnitude, so a number below 0 reads without a sign.
QString midiNumber(qint64 n)
{
    // rightJustified pads but does not cut: 3 gives "MIDI 03", 20 gives "MIDI 20" and -100 gives
    // "MIDI 100".
    return QStringLiteral("MIDI ") + QString::number(magnitude(n)).rightJustified(2, QLatin1Char('0'));
}

// Finds the segment that holds n and evaluates its line. 150 lies in the second one: 374 - 2 * 150
// = 74 hundredths with a minus sign. 210 lies in the fifth: -394 + 2 * 210 = 26 hundredths without
// one.
QString constantInput(qint64 n)
{
    for (const ConstantSegment &s : kConstants)
        if (n >= s.firstN && n <= s.lastN) {
            // Within its own range no segment goes below 0 (the lowest result is 0, at 192). The
            // cast to quint64 relies on this, so a changed base, slope or limit has to keep it.
            const qint64 hundredths = s.base + s.slope * n;
            return (s.negative ? QStringLiteral("-") : QString()) + fixed(quint64(hundredths), 2);
        }
    // Reached only for a number outside 133 to 251, which PEPModFunControl does not pass.
    return {};
}

}  // namespace

QString PEPModControl(qint64 n) { return PEPModControl_norm(n); }

// The table is asked first, so 128 to 132 and 252 to 255 get their names although they lie above
// the MIDI numbers. 133 to 251 and anything above 255 give the empty text.
QString PEPModControl_norm(qint64 n)
{
    if (const char *name = lookup(kControlSources, n))
        return QString::fromUtf8(name);
    // There is no lower bound, so negative numbers take this path as well.
    return n < 128 ? midiNumber(n) : QString();
}

// Goes from the special case to the general one: 35 gives "P Wheel" from the spaced names, 142 a
// constant of 90 hundredths with a minus sign, and 1 "Mod Wheel" from the compact names.
QString PEPModFunControl(qint64 n)
{
    if (const char *name = lookup(kSpacedSources, n))
        return QString::fromUtf8(name);
    // This has to come before the fallback, which has no name for these numbers and would return
    // the empty text.
    if (n >= 133 && n <= 251)
        return constantInput(n);
    return PEPModControl_norm(n);
}

QString PEPFunFun(qint64 n) { return named(kFunctions, n); }

QString SEP_ModDest(qint64 n) { return SEP_ModDest_norm(n); }

// The table has to be asked first: -1 is "OFF" there, while midiNumber would write it as "MIDI
// 01". Every number from 128 to 178 has a name, so the empty text starts at 179.
QString SEP_ModDest_norm(qint64 n)
{
    if (const char *name = lookup(kDestinations, n))
        return QString::fromUtf8(name);
    // No number is added here, so 102 and 119 read the same. After the general rule below, this
    // test would never be reached and 102 would read "MIDI 102".
    if (n >= 102 && n <= 119)
        return QStringLiteral("MIDI");
    return n < 128 ? midiNumber(n) : QString();
}

// No value gives the empty text: 64 reads "Sustain", while 2 has no entry and reads "Param 2".
QString SEP_PadParam(qint64 n)
{
    if (const char *name = lookup(kSwitchParameters, n))
        return QString::fromUtf8(name);
    return QStringLiteral("Param ") + whole(n);
}

}  // namespace Vyx_Labels_Module
