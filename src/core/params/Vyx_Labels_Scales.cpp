// The time, rate, tracking, compressor and EQ scales of the value texts.
#include <cmath>

#include "ValueTextFormat.h"
#include "Vyx_Labels_Module.h"

using namespace ValueTextFormat;

namespace Vyx_Labels_Module {

namespace {

// Layer delay, in thousandths of a second.
constexpr Segment kDelay[] = {
    {0, 25, 0, 2},         {26, 35, 55, 5},       {36, 55, 110, 10},      {56, 90, 320, 20},
    {91, 170, 1050, 50},   {171, 220, 5100, 100}, {221, 230, 10200, 200}, {231, 254, 12500, 500},
    {255, 255, 25000, 0},
};

// Pitch key tracking, whole cents per key for 0 .. 120 (the negative half mirrors it).
constexpr Segment kKeyTrack[] = {
    {0, 8, 0, 5},       {9, 33, 42, 2},       {34, 53, 91, 1},        {54, 77, 112, 2},      {78, 86, 160, 5},
    {87, 96, 220, 20},  {97, 112, 450, 50},   {113, 116, 1300, 100},  {117, 120, 1800, 200},
};

// Pitch amounts in whole cents for 0 .. 123.
constexpr Segment kVelTrack[] = {
    {0, 19, 0, 1},          {20, 34, 22, 2},        {35, 45, 55, 5},        {46, 55, 110, 10},
    {56, 65, 220, 20},      {66, 77, 450, 50},      {78, 117, 1100, 100},   {118, 118, 5300, 0},
    {119, 121, 5500, 500},  {122, 122, 6700, 0},    {123, 123, 7200, 0},
};
// The negative half differs from the positive one between magnitudes 20 and 45.
constexpr Segment kVelTrackNegative[] = {
    {20, 34, 20, 2},
    {35, 44, 50, 5},
    {45, 45, 100, 0},
};

// Portamento rate in tenths of a key per second.
constexpr Segment kPortamento[] = {
    {0, 20, 10, 2},        {21, 22, 53, 3},        {23, 31, 60, 5},          {32, 47, 110, 10},
    {48, 59, 280, 20},     {60, 61, 530, 30},      {62, 70, 600, 50},        {71, 86, 1100, 100},
    {87, 98, 2800, 200},   {99, 100, 5300, 300},   {101, 109, 6000, 500},    {110, 125, 11000, 1000},
    {126, 127, 28000, 2000},
};

// Envelope segment and ASR times in hundredths of a second, from raw 3 on.
constexpr Segment kEnvelopeTime[] = {
    {3, 3, 1, 0},           {4, 102, 2, 2},          {103, 178, 200, 4},     {179, 228, 510, 10},
    {229, 238, 1050, 50},   {239, 248, 1600, 100},   {249, 255, 3000, 500},
};

// LFO rate in hundredths of a hertz.
constexpr Segment kLFORate[] = {
    {0, 19, 0, 1}, {20, 35, 20, 5}, {36, 125, 100, 10}, {126, 175, 1000, 20}, {176, 200, 2000, 50},
};

// Negative raw values name a note length instead of a frequency; PEPLFOMinMax looks here before it
// turns to kLFORate, which starts at 0.
constexpr Named kLFONoteValues[] = {{-4, "1/16 nt"}, {-3, "1/8 tr"}, {-2, "1/8 nt"}, {-1, "1/4 nt"}};
// An entry added out of key order stops the build here.
static_assert(ascending(kLFONoteValues));

// Envelope-control time factors in thousandths for n = -43 .. 43.
constexpr int kEnvControlFactors[] = {
    18,    20,    22,    25,    27,    30,    33,    36,    40,    43,     //
    47,    50,    55,    61,    67,    73,    80,    90,    100,   110,    //
    120,   130,   140,   150,   160,   180,   200,   220,   250,   270,    //
    300,   330,   360,   400,   430,   470,   500,   550,   610,   670,    //
    730,   800,   900,   1000,  1100,  1200,  1300,  1400,  1500,  1600,   //
    1800,  2000,  2200,  2500,  2700,  3000,  3300,  3600,  4000,  4300,   //
    4700,  5000,  5500,  6100,  6700,  7300,  8000,  9000,  10000, 11000,  //
    12000, 13000, 14000, 15000, 16000, 18000, 20000, 22000, 25000, 27000,  //
    30000, 33000, 36000, 40000, 43000, 47000, 50000,
};
// One factor for each n from -43 to 43. PEPEnvCntAdj indexes with n + 43, so a missing or extra
// entry would shift the scale or read past its end.
static_assert(std::size(kEnvControlFactors) == 87);

// EQ band widths 0 .. 24, which follow no formula.
constexpr const char *kNarrowWidths[] = {
    "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016", "0.018", "0.019",
    "0.020", "0.021", "0.024", "0.025", "0.028", "0.030", "0.031", "0.034", "0.035", "0.038",
    "0.040", "0.041", "0.044", "0.045", "0.048",
};
// Wider EQ band widths in thousandths.
constexpr Segment kWideWidths[] = {
    {25, 34, 50, 5}, {35, 44, 100, 10}, {45, 59, 200, 20}, {60, 151, 500, 50},
};

// Frequencies below the semitone formula's range, in whole hertz for n = -28 .. -2.
constexpr Segment kLowFrequencies[] = {
    {-28, -11, 8, 0}, {-10, -9, 9, 0}, {-8, -8, 10, 0}, {-7, -6, 11, 0},
    {-5, -5, 12, 0},  {-4, -3, 13, 0}, {-2, -2, 14, 0},
};

// A signed amount on a linear scale: magnitude times unitsPerStep units of the last decimal.
QString signedScale(qint64 n, quint64 unitsPerStep, int decimals, const QString &sign, const QString &unit)
{
    // The digits come from the magnitude alone and the sign is put in front as text, so callers
    // can choose "-" or "- ". Zero gets no sign.
    const QString digits = fixed(magnitude(n) * unitsPerStep, decimals);
    return (n < 0 ? sign + digits : digits) + unit;
}

}  // namespace

QString PEP2MinMax(qint64 n)
{
    // Raw 100 lies in the segment from 91: 1050 + 9 * 50 = 1500 thousandths, "1.500s". A value
    // outside the table shows as zero, not as an empty text.
    return fixed(quint64(onSegments(kDelay, n).value_or(0)), 3) + QStringLiteral("s");
}

QString PEP1KeyTrk(qint64 n)
{
    // The table holds magnitudes only, so the sign is dropped for the search and put back in the
    // text: -60 finds 112 + 6 * 2 = 124 and gives "-124 ct/key".
    const auto cents = onSegments(kKeyTrack, qint64(magnitude(n)));
    if (n < -120 || !cents)
        return {};
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(*cents) + QStringLiteral(" ct/key");
}

QString PEP1VelTrk(qint64 n)
{
    // Checked first because the final value_or(0) would otherwise show an out-of-range amount as 0
    // ct.
    if (n < -123 || n > 123)
        return {};
    const qint64 m = qint64(magnitude(n));
    std::optional<qint64> cents;
    // The negative table is asked first and covers only magnitudes 20 to 45; the others fall
    // through to the shared table. So -30 gives 20 + 10 * 2 = 40 ct with a minus sign, while +30
    // gives 22 + 10 * 2 = 42 ct.
    if (n < 0)
        cents = onSegments(kVelTrackNegative, m);
    if (!cents)
        cents = onSegments(kVelTrack, m);
    return (n < 0 ? QStringLiteral("-") : QString()) + QString::number(cents.value_or(0)) + QStringLiteral(" ct");
}

QString PEPLevKeyTrk(qint64 n)
{
    // Two hundredths of a decibel per step: -5 gives "-0.10 dB/key".
    return signedScale(n, 2, 2, QStringLiteral("-"), QStringLiteral(" dB/key"));
}

QString PEPPORTO(qint64 n)
{
    const auto rate = onSegments(kPortamento, n);
    // Unlike the delay and envelope times, a rate outside 0 to 127 gives an empty text. Raw 15
    // gives 10 + 15 * 2 = 40 tenths, "4.0 Key/s".
    return rate ? fixed(quint64(*rate), 1) + QStringLiteral(" Key/s") : QString();
}

QString PEPASR(qint64 n)
{
    // Raw 1 and 2 are finer than the hundredths the table counts in, so the first three values are
    // written out. From raw 3 the table takes over: 255 gives 3000 + 6 * 500 = 6000, "60.00s".
    switch (n) {
    case 0: return QStringLiteral("0 s");
    case 1: return QStringLiteral("0.002 s");
    case 2: return QStringLiteral("0.005 s");
    default: return fixed(quint64(onSegments(kEnvelopeTime, n).value_or(0)), 2) + QStringLiteral("s");
    }
}

QString PEPLFOMinMax(qint64 n)
{
    if (const char *note = lookup(kLFONoteValues, n))
        return QString::fromUtf8(note);
    // Raw 50 gives 100 + 14 * 10 = 240 hundredths, "2.40 H". A value found in neither table shows
    // as zero.
    return fixed(quint64(onSegments(kLFORate, n).value_or(0)), 2) + QStringLiteral(" H");
}

QString PEPEnvCntAdj(qint64 n)
{
    // Guards the array index below, which has no check of its own; n = 0 reads entry 43, the
    // factor 1000, which is 1.000.
    if (n < -43 || n > 43)
        return {};
    return fixed(quint64(kEnvControlFactors[n + 43]), 3) + QStringLiteral(" x");
}

QString PEPEnvDBAdj(qint64 n)
{
    // Same step of 2 as PEPEnvDBKey but counted in tenths, so -5 is "- 1.0 dB" here and "- 0.10
    // dB" there.
    return signedScale(n, 2, 1, QStringLiteral("- "), QStringLiteral(" dB"));
}

QString PEPEnvDBKey(qint64 n)
{
    return signedScale(n, 2, 2, QStringLiteral("- "), QStringLiteral(" dB"));
}

QString PEP_L10Hz(qint64 n)
{
    if (n < -100 || n > 100)
        return {};
    // Ten hundredths per step, a tenth of a hertz: -25 gives "-2.50 Hz".
    return signedScale(n, 10, 2, QStringLiteral("-"), QStringLiteral(" Hz"));
}

// --- compressor and EQ

QString SCE_228ms(qint64 n)
{
    // The ranges meet without a gap while the step grows from 0.1 to 1 to 2 ms: 99 is 9.9, 100 is
    // 10.0, 189 is 99.0, 190 is 100.0 and 255 is 230.0. A changed offset in one range would break
    // the joins.
    qint64 tenths;
    if (n >= 0 && n <= 99)
        tenths = n;
    else if (n >= 100 && n <= 189)
        tenths = (n - 90) * 10;
    else if (n >= 190 && n <= 255)
        tenths = (2 * n - 280) * 10;
    else
        return {};
    return fixed(quint64(tenths), 1) + QStringLiteral(" mS");
}

QString SCE_3000ms(qint64 n)
{
    // Each range continues where the one before stops, with steps of 1, 2, 5, 10, 50 and 100 ms:
    // 104 is 148 and 105 is 150, 224 is 990 and 225 is 1000, and 255 ends at 3000.
    qint64 ms;
    if (n >= 0 && n <= 59)
        ms = n;
    else if (n >= 60 && n <= 104)
        ms = 2 * n - 60;
    else if (n >= 105 && n <= 174)
        ms = 5 * n - 375;
    else if (n >= 175 && n <= 224)
        ms = 10 * n - 1250;
    else if (n >= 225 && n <= 244)
        ms = 50 * n - 10250;
    else if (n >= 245 && n <= 255)
        ms = 100 * n - 22500;
    else
        return {};
    return QString::number(ms) + QStringLiteral(" mS");
}

QString SCE_EQRatio(qint64 n)
{
    // Tenths of the ratio's left side, in steps of 1, 2 and 5: 39 is 4.9, 40 is 5.0, 64 is 9.8, 65
    // is 10.0 and 84 is 19.5.
    qint64 tenths;
    if (n >= 0 && n <= 39)
        tenths = 10 + n;
    else if (n >= 40 && n <= 64)
        tenths = 50 + 2 * (n - 40);
    else if (n >= 65 && n <= 84)
        tenths = 100 + 5 * (n - 65);
    else {
        // The top ratios jump too unevenly for a step, so these cases return finished texts and
        // never reach the formatting below.
        switch (n) {
        case 85: return QStringLiteral("20.0:1");
        case 86: return QStringLiteral("30.0:1");
        case 87: return QStringLiteral("50.0:1");
        case 88: return QStringLiteral("100.0:1");
        case 89: return QStringLiteral("INF");
        default: return {};
        }
    }
    return fixed(quint64(tenths), 1) + QStringLiteral(":1");
}

QString SCE_EQWidth(qint64 n)
{
    // The array ends at 24 and the segments begin at 25 with 0.050, so the two must stay adjacent.
    // A negative n or one above 151 is in neither and gives an empty text.
    if (n >= 0 && n < qint64(std::size(kNarrowWidths)))
        return QString::fromLatin1(kNarrowWidths[n]);
    const auto width = onSegments(kWideWidths, n);
    return width ? fixed(quint64(*width), 3) : QString();
}

QString SCE_25088_Frq(qint64 n)
{
    // Stays 0 for an n outside both ranges, which then reads "0 Hz". The formula has 440 Hz at n =
    // 57 and 25088 Hz at 127; at -1 it gives 15, and the table goes on with 14 at -2.
    qint64 hz = 0;
    if (n >= -1 && n <= 127)
        // One equal-tempered semitone per step; halves round up (27.5 Hz shows as 28).
        hz = qint64(std::floor(440.0 * std::pow(2.0, double(n - 57) / 12.0) + 0.5));
    else if (const auto low = onSegments(kLowFrequencies, n))
        hz = *low;
    return QString::number(hz) + QStringLiteral(" Hz");
}

}  // namespace Vyx_Labels_Module
