// Tempo-synchronised delays, LFO settings, phases, rates, pitch offsets, dynamics and tempo.
#include <array>

#include "FXScale.h"
#include "FX_Fun_Module.h"
#include "params/ValueTextFormat.h"

using namespace FXScale;

namespace FX_Fun_Module {

namespace {

constexpr const char *kLFOCfg[] = { "Dual 1 Tab", "Link 1 Tab", "Link 2 Tab" };
constexpr const char *kGateSC[] = { "L", "R", "(L+R)/2", "(L-R)/2" };
constexpr const char *kLFOMode[] = { "Flange", "Chor Tri", "Chor Trap", "Delay" };
constexpr const char *kDlySel[] = { "OFF", "A", "B", "C", "D" };
constexpr const char *kDirections[] = { "FWD", "SYM", "REV" };

// Tenths: 1.0:1 to 20.1:1 in four pieces.
constexpr Piece kCompRatio[] = {
    { 0, 39, 10, 1, 1 },
    { 40, 64, 50, 2, 1 },
    { 65, 84, 100, 5, 2 },
    { 85, 86, 200, 1, 2 },
};
// Thousandths; below 25 the instrument's own list.
constexpr const char *kSideChainLow[] = {
    "0.010",
    "0.010",
    "0.011",
    "0.013",
    "0.014",
    "0.015",
    "0.015",
    "0.016",
    "0.018",
    "0.019",
    "0.020",
    "0.021",
    "0.024",
    "0.025",
    "0.028",
    "0.030",
    "0.031",
    "0.034",
    "0.035",
    "0.038",
    "0.040",
    "0.041",
    "0.044",
    "0.045",
    "0.048",
};
static_assert(std::size(kSideChainLow) == 25);
constexpr Piece kSideChain[] = {
    { 25, 34, 50, 5, 1 },
    { 35, 44, 100, 10, 1 },
    { 45, 59, 200, 20, 1 },
    { 60, kOpen, 500, 50, 1 },
};
// Tenths.
constexpr Piece kDepth[] = { { 0, 99, 0, 1, 1 }, { 100, 189, 100, 10, 2 }, { 190, kOpen, 1000, 20, 3 } };
// Hundredths.
constexpr Piece k2150sec[] = {
    { 0, 49, 0, 1, 1 },
    { 50, 139, 50, 5, 1 },
    { 140, 209, 500, 10, 1 },
    { 210, kOpen, 1200, 50, 1 },
};
constexpr Piece k12x[] = { { 0, 49, 0, 1, 1 }, { 50, 139, 50, 5, 1 }, { 140, kOpen, 500, 10, 1 } };

// The tempo-synchronised delay: whole beats from `beat` and 24ths stepping by `step` from
// `firstN` on, `perBeat` raw steps to a beat.
struct BeatSpan
{
    qint64 firstN;
    qint64 lastN;
    qint64 beat;
    qint64 perBeat;
    qint64 step;
};
constexpr BeatSpan kBeats[] = {
    { 0, 119, 0, 24, 1 },
    { 120, 167, 5, 12, 2 },
    { 168, 227, 9, 6, 4 },
    { 228, 254, 19, 2, 12 },
};

}  // namespace

// --- Word lists

QString FXF_LFOCfg(qint64 v)
{
    return ValueTextFormat::listed(kLFOCfg, v);
}
QString FXF_GateSC(qint64 v)
{
    return ValueTextFormat::listed(kGateSC, v);
}
QString FXF_LFOMode(qint64 v)
{
    return ValueTextFormat::listed(kLFOMode, v);
}
QString FXF_DlySel(qint64 v)
{
    return ValueTextFormat::listed(kDlySel, v);
}

QString FXF_RevEnv(qint64 v)
{
    if (v < 0 || v > 26)
        return {};
    return QStringLiteral("%1 R%2S%3")
        .arg(QLatin1String(kDirections[v / 9]))
        .arg(v % 9 / 3 + 1)
        .arg(v % 3 + 1);
}

// --- Linear scales

QString FXF_Phase360(qint64 v)
{
    return signedLinear(v, 15, 1, " deg");
}

QString FXF_510Hz(qint64 v)
{
    return signedLinear(v, 2, 2, " Hz");
}

QString FXF_1020ct(qint64 v)
{
    return signedLinear(v, 4, 2, " Ct");
}

QString FXF_D20mS(qint64 v)
{
    return signedLinear(v, 2, 1, " mS");
}

QString FXF_25mS(qint64 v)
{
    // No sign of its own: below 0 the pattern writes the magnitude.
    return unsignedLinear(v, 1, 1, " mS");
}

QString FXF_D5000mS(qint64 v)
{
    return times(v, 20, " mS");
}

QString FXF_BMP(qint64 v)
{
    // Zero is no tempo of its own: the effect follows the instrument's clock.
    return v == 0 ? QStringLiteral("SYNC") : times(v, 1, " bpm");
}

// --- Dynamics, depths and pitch offsets

QString FXF_CompRatio(qint64 v)
{
    switch (v) {
    case 87:
        return QStringLiteral("50.0:1");
    case 88:
        return QStringLiteral("100.0:1");
    case 89:
        return QStringLiteral("INF");
    default:
        return scaled(kCompRatio, v, 1, ":1");
    }
}

QString FXF_CmpSCMidW(qint64 v)
{
    if (v >= 0 && v < qint64(std::size(kSideChainLow)))
        return QLatin1String(kSideChainLow[v]);
    return scaled(kSideChain, v, 3, "");
}

QString FXF_LFODepth(qint64 v)
{
    return scaled(kDepth, v, 1, "%");
}
QString FXF_D230dbs(qint64 v)
{
    return scaled(kDepth, v, 1, " dB/s");
}
QString FXF_2150sec(qint64 v)
{
    return scaled(k2150sec, v, 2, " Sec");
}
QString FXF_12x(qint64 v)
{
    return scaled(k12x, v, 2, " x");
}
QString FXF_5400ct(qint64 v)
{
    // The cents of the DSP texts, but for the top step: the FX scale ends at 12800, not 10800.
    return signedOf(
        [](qint64 m) {
            using namespace ValueTextFormat;
            const std::optional<qint64> cents = m == 127 ? 12800 : onSegments(kCentsByMagnitude, m);
            return cents ? QString::number(*cents) + QStringLiteral(" ct") : QString();
        },
        v);
}

QString FXF_DlyTime(qint64 v)
{
    for (const BeatSpan &s : kBeats) {
        if (v < s.firstN || v > s.lastN)
            continue;
        const qint64 beats = s.beat + (v - s.firstN) / s.perBeat;
        const qint64 parts = s.step * ((v - s.firstN) % s.perBeat);
        if (parts == 0)
            return QStringLiteral("%1 bts").arg(beats);
        if (beats == 0)
            return QStringLiteral("%1/24 bts").arg(parts);
        return QStringLiteral("%1 %2/24 bts").arg(beats).arg(parts);
    }
    return {};
}

}  // namespace FX_Fun_Module
