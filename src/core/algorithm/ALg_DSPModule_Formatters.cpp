// The DSP units that read as more than a number and a suffix. Amounts are counted in units of
// the last decimal they show, so every text is exact.
#include "ALg_DSPModule.h"

#include "params/ValueTextFormat.h"
#include "params/Vyx_Labels_Module.h"
#include "performance/Key_Piano_Module.h"

using namespace ValueTextFormat;

namespace ALg_DSPModule {

namespace {

// The magnitude of an amount in units of its last decimal, with its sign in front when v < 0.
QString signedUnits(qint64 v, quint64 units, int decimals, const char *sign, const char *suffix)
{
    const QString digits = fixed(units, decimals);
    return (v < 0 ? QLatin1String(sign) + digits : digits) + QLatin1String(suffix);
}

// Bandwidth modulation in hundredths of an octave by magnitude, 0 .. 105.
constexpr Segment kOctaves[]
    = { { 0, 9, 0, 1 }, { 10, 54, 10, 2 }, { 55, 74, 100, 5 }, { 75, 105, 200, 10 } };

// Shaper modulation in thousandths by magnitude, 0 .. 125.
constexpr Segment kShaper[]
    = { { 0, 39, 0, 5 }, { 40, 69, 200, 10 }, { 70, 94, 500, 20 }, { 95, 125, 1000, 100 } };

// Shaper amount in thousandths: read as an unsigned byte it rises from 2 on; -128 is the one
// amount written with two decimals.
constexpr Segment kShaperAmount[] = {
    { 2, 98, 15, 5 },
    { 99, 127, 500, 10 },
    { -127, -108, 800, 10 },
    { -107, -58, 1000, 20 },
    { -57, -17, 2000, 50 },
};

}  // namespace

QString Fun_BPW(qint64 v)
{
    if (v < 0 || v > 150)
        return QStringLiteral("0.000 Oct");
    return Vyx_Labels_Module::SCE_EQWidth(v) + QStringLiteral(" Oct");
}

QString Fun_BP_Frq(qint64 v)
{
    // Key v + 60 at its equal-tempered frequency; the scale of the EQ frequencies starts 48 keys
    // lower.
    const QString hertz
        = v >= -48 && v <= 79 ? Vyx_Labels_Module::SCE_25088_Frq(v + 48) : QStringLiteral("0 Hz");
    return Key_Piano_Module::KEYLIST(v + 60) + QLatin1Char(' ') + hertz;
}

QString Fun_BP_OctK(qint64 v)
{
    return signedUnits(v, magnitude(v) * 2, 3, "-", " Oct/k");
}

QString Fun_BP_OctV(qint64 v)
{
    const auto octaves = onSegments(kOctaves, qint64(std::min<quint64>(magnitude(v), 1000)));
    return octaves ? signedUnits(v, quint64(*octaves), 2, "-", " Oct") : QString();
}

QString Fun_DBKey(qint64 v)
{
    return signedUnits(v, magnitude(v) * 2, 2, "- ", " dB/key");
}

QString Fun_KStart(qint64 v)
{
    // A negative start names key v + 129: -1 is key 128, -128 key 1.
    return v >= 0 ? Key_Piano_Module::KEYLIST(v) + QStringLiteral(" UniP")
                  : Key_Piano_Module::KEYLIST(v + 129) + QStringLiteral(" BiP");
}

QString Fun_LPN_KtCt(qint64 v)
{
    return whole(2 * v) + QStringLiteral(" ct/key");
}

QString Fun_LPN_VtCt(qint64 v)
{
    const auto cents = onSegments(kCentsByMagnitude, qint64(std::min<quint64>(magnitude(v), 1000)));
    return cents ? signedUnits(v, quint64(*cents), 0, "- ", " ct") : QString();
}

QString Fun_ShapAmt(qint64 v)
{
    if (v == -128)
        return QStringLiteral("0.79");
    return fixed(quint64(onSegments(kShaperAmount, v).value_or(5)), 3);
}

QString Fun_ShapKt(qint64 v)
{
    const QString digits = QString::number(magnitude(v)).rightJustified(3, QLatin1Char('0'));
    return (v < 0 ? QStringLiteral("- 0.") : QStringLiteral("0.")) + digits + QStringLiteral("x/key");
}

QString Fun_ShapV(qint64 v)
{
    const auto amount = onSegments(kShaper, qint64(std::min<quint64>(magnitude(v), 1000)));
    return amount ? signedUnits(v, quint64(*amount), 3, "- ", "") : QString();
}

QString Fun_Wrap_DB(qint64 v)
{
    return signedUnits(v, magnitude(v) * 25, 2, "- ", " dB");
}

}  // namespace ALg_DSPModule
