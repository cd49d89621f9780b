// Shapes, cabinets and filters as words, angles, and the coarse scales: rates, times, pitch
// offsets, multipliers, a compressor ratio and depths in percent and in beats.
#include "FXScale.h"
#include "FX_Fun_Module.h"
#include "params/ValueTextFormat.h"

using namespace FXScale;

namespace FX_Fun_Module {

namespace {

constexpr ValueTextFormat::Named kLFOShapes[] = {
    { 1, "Sine" },
    { 2, "Saw+" },
    { 3, "Saw-" },
    { 4, "Pulse" },
    { 5, "Triangle" },
    { 6, "Expon" },
};
constexpr const char *kCabinets[]
    = { "Basic", "Lead 12", "2x12", "Open 12", "Open 10", "4x12", "Hot 2x12", "Hot 12" };
constexpr const char *kFilters[] = { "Lowpass", "HighPass", "BandPass", "Notch" };

// Tenths of a dB per second.
constexpr Piece k300db[] = {
    { 0, 59, 0, 1 },
    { 60, 79, 60, 2 },
    { 80, 119, 100, 10 },
    { 120, 144, 500, 20 },
    { 145, kOpen, 1000, 50 },
};
// Tenths: 6, 10, 50, 100 and 300 ms at the raw borders 30, 38, 58, 68 and 88.
constexpr Piece kD720AmS[] = {
    { 0, 29, 0, 2, 1 },
    { 30, 37, 60, 5, 1 },
    { 38, 57, 100, 20, 2 },
    { 58, 67, 500, 50, 2 },
    { 68, 87, 1000, 100, 2 },
    { 88, 300, 3000, 200, 2 },
};
// The same numbers up to 125, all with one whole digit at least.
constexpr Piece k1000[] = {
    { 0, 29, 0, 2 },
    { 30, 37, 60, 5 },
    { 38, 57, 100, 20 },
    { 58, 67, 500, 50 },
    { 68, 87, 1000, 100 },
    { 88, 125, 3000, 200 },
};
// Whole milliseconds.
constexpr Piece kD620AmS[]
    = { { 0, 29, 0, 2 }, { 30, 47, 60, 5 }, { 48, 82, 150, 10 }, { 83, 300, 500, 30 } };
// Tenths.
constexpr Piece kD100AS[] = { { 0, 49, 0, 2, 1 }, { 50, 189, 100, 20, 2 } };
constexpr Piece kCT100100[] = { { 0, 49, 0, 1, 1 }, { 50, 189, 100, 20, 2 } };
// Hundredths.
constexpr Piece kCT5[] = { { 0, 7, 0, 1 }, { 8, 54, 8, 2 }, { 55, 74, 100, 5 }, { 75, kOpen, 200, 10 } };
constexpr Piece kD22msd[]
    = { { 0, 25, 0, 1 }, { 26, 69, 60, 10 }, { 70, 104, 500, 20 }, { 105, kOpen, 1200, 100 } };
constexpr Piece k34x[]
    = { { 0, 25, 0, 1 }, { 26, 69, 60, 10 }, { 70, 104, 500, 20 }, { 105, 300, 1200, 100 } };
constexpr Piece k10x[] = {
    { 0, 29, 0, 1 },
    { 30, 54, 30, 2 },
    { 55, 78, 80, 5 },
    { 79, 98, 200, 10 },
    { 99, 118, 400, 20 },
    { 119, kOpen, 800, 25 },
};
// Tenths.
constexpr Piece kCompRatioM[] = { { 0, 49, 10, 2, 1 }, { 50, kOpen, 110, 2, 2 } };
constexpr Piece kDphB[] = { { 0, 49, 0, 2 }, { 50, 94, 100, 20 }, { 95, kOpen, 1000, 40 } };

}  // namespace

// --- Word lists

QString FXF_LFOShape(qint64 v)
{
    return ValueTextFormat::named(kLFOShapes, v);
}

QString FXF_VibChor(qint64 v)
{
    if (v >= 0 && v <= 2)
        return QStringLiteral("V %1").arg(v + 1);
    if (v >= 3 && v <= 5)
        return QStringLiteral("C %1").arg(v - 2);
    return {};
}

QString FXF_CabPst(qint64 v)
{
    return ValueTextFormat::listed(kCabinets, v);
}
QString FXF_FiltType(qint64 v)
{
    return ValueTextFormat::listed(kFilters, v);
}

// --- Angles

QString FXF_180deg(qint64 v)
{
    return signedLinear(v, 15, 1, " deg");
}

QString FXF_Phase360A(qint64 v)
{
    return signedLinear(v, 30, 1, " deg");
}

// --- Coarse scales

QString FXF_300db(qint64 v)
{
    return unsignedScaled(k300db, v, 1, " dB/s");
}
QString FXF_D720AmS(qint64 v)
{
    return scaled(kD720AmS, v, 1, " mS");
}
QString FXF_D300DBS(qint64 v)
{
    return scaled(kD720AmS, v, 1, " dB/s");
}
QString FXF_1000(qint64 v)
{
    return scaled(k1000, v, 1, "");
}
QString FXF_D620AmS(qint64 v)
{
    return scaled(kD620AmS, v, 0, " mS");
}
QString FXF_D100AS(qint64 v)
{
    return scaled(kD100AS, v, 1, " Sec");
}
QString FXF_CT100100(qint64 v)
{
    return scaled(kCT100100, v, 1, " ct");
}
QString FXF_CT5(qint64 v)
{
    return unsignedScaled(kCT5, v, 2, " ct");
}
QString FXF_D22msd(qint64 v)
{
    return unsignedScaled(kD22msd, v, 2, " mS");
}
QString FXF_34x(qint64 v)
{
    return scaled(k34x, v, 2, " x");
}
QString FXF_10x(qint64 v)
{
    return unsignedScaled(k10x, v, 2, " x");
}
QString FXF_CompRatioM(qint64 v)
{
    return unsignedScaled(kCompRatioM, v, 1, ":1");
}
QString FXF_DphB(qint64 v)
{
    return unsignedScaled(kDphB, v, 1, "%");
}

QString FXF_DphA(qint64 v)
{
    if (v < 0 || v > 133)
        return {};
    // Nine whole beats hold only 108 and 109; ten begin at 110 and eleven at 122.
    qint64 beats = v / 12, parts = v % 12;
    if (v >= 122) {
        beats = 11;
        parts = v - 122;
    } else if (v >= 110) {
        beats = 10;
        parts = v - 110;
    }
    if (beats == 0)
        return parts == 0 ? QStringLiteral("0") : QStringLiteral("%1/12").arg(parts);
    if (parts == 0)
        return QStringLiteral("%1 ").arg(beats);
    return QStringLiteral("%1 %2/12").arg(beats).arg(parts);
}

}  // namespace FX_Fun_Module
