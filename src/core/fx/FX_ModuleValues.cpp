// The value text of an FX parameter, chosen by the display type and unit type of its record.
#include <algorithm>
#include <array>

#include "FXScale.h"
#include "FX_Fun_Module.h"
#include "FX_Module.h"
#include "performance/Key_Piano_Module.h"

using namespace FX_Fun_Module;
using namespace FXScale;

namespace FX_Module {

namespace {

using Text = QString (*)(qint64);

// Gives a converter that writes no sign the sign of v: FXF_CT01_1 alone shows -5 as "5 ct", this
// form as "-5 ct". F is a template argument, so each instance is a plain function that fits the
// Text pointer of a rule; a lambda capturing F would not.
template <Text F> QString negated(qint64 v)
{
    return signedOf(F, v);
}

// A pattern of v times k (in units of the last decimal), with or without the sign of v.
template <qint64 K, int Decimals> QString magnitudeOf(qint64 v)
{
    // magnitude() can come back without a value, so it is tested before it is dereferenced.
    const auto m = magnitude(v);
    return m ? linear(*m, K, Decimals, "") : QString();
}

// With K = 4 and one decimal, -30 becomes -120 tenths and reads "-12.0".
template <qint64 K, int Decimals> QString signedMagnitudeOf(qint64 v)
{
    return signedLinear(v, K, Decimals, "");
}

struct Rule
{
    qint64 display;
    qint64 unit;
    // A plain function pointer, which keeps the table constexpr; the lambdas in it must stay
    // without captures to convert to it.
    Text text;
};

// The pair decides, not the display type alone: 14 with unit 5 is a time, 14 with unit 14 a ratio.
// Rows stand in ascending order of display, then unit, as the search needs. Rules must take any
// qint64, hence the products in __int128 before general(). In the row 2, 2 the test against kOpen
// - 12 comes before the addition, so v + 12 cannot pass kOpen; there 0 reads as step 12 of the
// scale, 17 Hz.
constexpr Rule kRules[] = {
    { 0, 0, [](qint64 v) { return times(v, 1, ""); } },
    { 0, 1, FXF_DB },
    { 0, 3, [](qint64 v) { return times(v, 1, " ST"); } },
    { 0, 4, [](qint64 v) { return times(v, 1, " ct"); } },
    { 0, 7, FXF_PerCent },
    { 0, 8, FXF_WetDry },
    { 0, 19, [](qint64 v) { return times(v, 1, " x"); } },
    { 0, 25, [](qint64 v) { return times(v, 1, " samps"); } },
    { 1, 0, [](qint64 v) { return times(v, 1, ""); } },
    { 1, 1, FXF_DB },
    { 1, 7, FXF_PerCent },
    { 1, 8, FXF_WetDry },
    { 1, 12, [](qint64 v) { return times(v, 1, " mm"); } },
    { 1, 19, FXF_Scale1X },
    { 1, 25, [](qint64 v) { return times(v, 1, " samps"); } },
    { 2, 2, [](qint64 v) { return v > kOpen - 12 ? FXF_25088HZ(-1) : FXF_25088HZ(v + 12); } },
    { 3, 0, negated<FXF_CmpSCMidW> },
    { 4, 0, [](qint64 v) { return v < 0 ? QStringLiteral("anti-q45") : FXF_CT5(v); } },
    { 6, 0, FXF_OffOn },
    { 8, 7, [](qint64 v) { return magnitudeOf<5, 1>(v) + QLatin1Char('%'); } },
    { 9, 25, [](qint64 v) { return times(v, 10, " Samps"); } },
    { 10, 25, [](qint64 v) { return times(v, 10, " Samp"); } },
    { 11, 2, [](qint64 v) { return signedMagnitudeOf<100, 2>(v) + QStringLiteral(" Hz"); } },
    { 11, 11, [](qint64 v) { return times(v, 1, "m"); } },
    { 11, 19, negated<FXF_ScaleBy5X> },
    { 12, 11, FXF_RoomSize4m },
    { 12, 19, negated<FXF_ScaleBy5X> },
    { 13, 11, FXF_RoomSize16m },
    { 13, 25, [](qint64 v) { return magnitudeOf<2, 1>(v) + QStringLiteral("samps"); } },
    { 14, 3, [](qint64 v) { return general(__int128(v) * 20) + QStringLiteral(" ST"); } },
    { 14, 5, FXF_D20mS },
    { 14, 11, [](qint64 v) { return general(__int128(v) * 20) + QStringLiteral(" m"); } },
    { 14, 14, negated<FXF_CompRatioM> },
    { 15, 0, signedMagnitudeOf<1, 1> },
    { 15, 3, [](qint64 v) { return signedMagnitudeOf<1, 1>(v) + QStringLiteral(" ct"); } },
    { 15, 4, [](qint64 v) { return signedMagnitudeOf<1, 1>(v) + QStringLiteral(" ct"); } },
    { 16, 0, magnitudeOf<1, 1> },
    { 16, 5, FXF_25mS },
    { 19, 0, FXF_5400ct },
    { 21, 5, [](qint64 v) { return signedMagnitudeOf<4, 1>(v) + QStringLiteral(" mS"); } },
    { 21, 25, [](qint64 v) { return signedMagnitudeOf<4, 1>(v) + QStringLiteral(" Samps"); } },
    { 22, 1, [](qint64 v) { return signedMagnitudeOf<5, 1>(v) + QStringLiteral("dB"); } },
    { 23, 9, FXF_Phase360 },
    { 24, 9, FXF_Phase360A },
    { 25, 2, FXF_510Hz },
    { 25, 19, FXF_ScaleBy2X },
    { 26, 4, FXF_1020ct },
    { 27, 1, [](qint64 v) { return times(v, 2, " dB"); } },
    { 27, 3, [](qint64 v) { return times(v, 1, " ST"); } },
    { 27, 4, [](qint64 v) { return times(v, 2, " ct"); } },
    { 27, 7, [](qint64 v) { return times(v, 2, "%"); } },
    { 27, 8, [](qint64 v) { return times(v, 2, "%"); } },
    { 27, 12, [](qint64 v) { return times(v, 2, " mm"); } },
    { 27, 16, [](qint64 v) { return times(v, 2, " bpm"); } },
    { 27, 25, [](qint64 v) { return times(v, 2, " Samps"); } },
    { 28, 25, [](qint64 v) { return times(v, 2, " Samp"); } },
    { 34, 5, FXF_D500mS },
    { 34, 35, [](qint64 v) { return times(v, 4, " Samps"); } },
    { 35, 5, FXF_D500mS },
    { 35, 25, [](qint64 v) { return times(v, 4, " Samp"); } },
    { 36, 14, negated<FXF_CompRatio> },
    { 36, 16, FXF_D500mS },
    { 41, 19, [](qint64 v) { return general(v) + QStringLiteral(" X"); } },
    { 42, 19, FXF_Scale01X },
    { 43, 0, Key_Piano_Module::KEYLIST },
    { 44, 0, [](qint64 v) { return QStringLiteral("1:") + magnitudeOf<2, 1>(v); } },
    { 45, 4, negated<FXF_CT01_1> },
    { 45, 5, negated<FXF_D230mS> },
    { 45, 7, negated<FXF_LFODepth> },
    { 45, 10, negated<FXF_D100S> },
    { 45, 15, negated<FXF_D230dbs> },
    { 46, 4, negated<FXF_CT100100> },
    { 46, 5, FXF_S200mS },
    { 46, 7, negated<FXF_DphB> },
    { 46, 10, negated<FXF_D100AS> },
    { 47, 2, negated<FXF_L10Hz> },
    { 47, 19, negated<FXF_10x> },
    { 48, 0, FXF_VibChor },
    { 49, 0, FXF_Gain },
    { 51, 2, negated<FXF_294Hz> },
    { 51, 19, negated<FXF_25088HZ> },
    // A bare multiplier sign: the record gives neither scale nor number for it.
    { 52, 19, [](qint64) { return QStringLiteral("x"); } },
    { 53, 0, FXF_BMP },
    { 54, 0, FXF_RevEnv },
    { 55, 19, [](qint64 v) { return general(__int128(v) * 2) + QStringLiteral("x"); } },
    { 58, 5, negated<FXF_D620mS> },
    { 59, 5, negated<FXF_D620AmS> },
    { 60, 10, FXF_2150sec },
    { 60, 19, negated<FXF_12x> },
    { 61, 0, FXF_R30inf },
    { 62, 0, FXF_BoothLarge },
    { 64, 0, FXF_LFOShape },
    { 65, 0, FXF_LFOCfg },
    { 72, 5, FXF_D5000mS },
    { 73, 5, FXF_D5000mS },
    { 75, 19, [](qint64 v) { return signedMagnitudeOf<4, 2>(v) + QStringLiteral(" x"); } },
    { 78, 5, negated<FXF_D720mS> },
    { 78, 15, FXF_300db },
    { 79, 0, negated<FXF_1000> },
    { 79, 5, negated<FXF_D720AmS> },
    { 79, 15, negated<FXF_D300DBS> },
    { 79, 25, FXF_Gain },
    { 80, 0, FXF_LFOMode },
    { 81, 0, FXF_CabPst },
    { 85, 9, FXF_180deg },
    { 87, 0, FXF_FiltType },
    { 90, 26, FXF_DlyTime },
    { 91, 26, negated<FXF_DphA> },
    { 92, 10, negated<FXF_D22msd> },
    { 92, 19, negated<FXF_34x> },
    { 94, 0, FXF_GateSC },
    { 95, 0, FXF_RoomDelay },
    { 96, 0, FXF_R60S },
    { 98, 0, FXF_RoomDelay2 },
    { 99, 0, FXF_BoothGate },
    { 100, 0, FXF_BoothGate },
    { 116, 0, FXF_DlySel },
    { 122, 9, [](qint64 v) { return times(v, 1, " deg"); } },
};

// Orders by display, with unit breaking ties. The order check and the search share it, so they
// cannot disagree; it never reads text.
constexpr bool before(const Rule &a, const Rule &b)
{
    return a.display < b.display || (a.display == b.display && a.unit < b.unit);
}
// Checked while compiling, which is why before() is constexpr. A row out of order stops the build,
// but two rows with the same pair pass, and the search would then find only the first.
static_assert(std::is_sorted(std::begin(kRules), std::end(kRules), before));

// Switches and routings named by a word (unit type 0 only).
struct Words
{
    qint64 display;
    // Indexed by the value. Rows with fewer than three words are filled up with null pointers,
    // which read as the empty text.
    std::array<const char *, 3> words;
};

// Searched from the top, so the order of rows is free. A display type listed here must have no
// unit 0 row in kRules, because that rule would be taken first. The null in row 118 leaves 0
// without a text, so its words begin at 1.
constexpr Words kWords[] = {
    { 50, { "OUT", "IN" } },
    { 66, { "Ch->4T", "4T->Ch" } },
    { 67, { "FL->4T", "4T->FL" } },
    { 68, { "Dly->Rvb", "Rvb->Dly" } },
    { 69, { "Dly->Ch", "Ch>Dly" } },
    { 70, { "Ch->Rvb", "Rvb->Ch" } },
    { 76, { "FL->Rvb", "Rvb->FL" } },
    { 77, { "FL->DLY", "DLY->FL" } },
    { 84, { "L*R", "OSC" } },
    { 86, { "Rvb->Shp", "Shp->Rvb" } },
    { 88, { "FL->Shp", "Shp->FL" } },
    { 89, { "FL->Pch", "Pch->FL" } },
    { 93, { "PreDist", "PostDist", "Bypass" } },
    { 97, { "Rvb->Cmp", "Cmp->Rvb" } },
    { 101, { "Triangle", "Trapzoid" } },
    { 103, { "EVEN", "ODD", "ALL" } },
    { 104, { "L", "R", "L&R" } },
    { 111, { "OUTPUT", "INPUT" } },
    { 113, { "(L+R)/2", "L", "R" } },
    { 114, { "L & R", "L", "R" } },
    { 118, { nullptr, "SLOW", "FAST" } },
    { 119, { "CW", "CCW" } },
    { 123, { "Normal", "No Accel", "Stopped" } },
    { 124, { "RISE", "FALL" } },
    { 125, { "NOTCH", "PEAK" } },
    { 126, { "LOW", "MID", "HIGH" } },
};

}  // namespace

// Looks for a rule first, then for a word list, and gives the empty text when neither fits.
// Display 50, unit 0, value 1 has no rule, so it goes on to kWords and reads "IN".
QString Let_FX_VALUELAB(qint64 display, qint64 unit, qint64 value)
{
    // The text can be null, as this key only serves the comparison and is never called.
    const Rule key { display, unit, nullptr };
    const auto rule = std::lower_bound(std::begin(kRules), std::end(kRules), key, before);
    // lower_bound() gives the first row not before the key, which may be the end or another pair:
    // 14, 4 has no row and lands on 14, 5. Without this test that time converter would answer for
    // it.
    if (rule != std::end(kRules) && rule->display == display && rule->unit == unit)
        return rule->text(value);
    // Word lists apply to unit 0 only, and the value must lie within the three words before it is
    // used as an index below.
    if (unit != 0 || value < 0 || value > 2)
        return {};
    for (const Words &w : kWords)
        if (w.display == display)
            return w.words[size_t(value)] ? QString::fromLatin1(w.words[size_t(value)]) : QString();
    return {};
}

}  // namespace FX_Module
