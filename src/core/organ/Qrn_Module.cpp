#include "Qrn_Module.h"

#include <cmath>
#include <span>

namespace Qrn_Module {

namespace {

// A fixed-point magnitude (units of 10^-decimals) with its decimals.
QString fixed(qint64 units, int decimals)
{
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return QStringLiteral("%1.%2").arg(units / scale).arg(units % scale, decimals, 10, QLatin1Char('0'));
}

// A signed fixed-point value: the sign text in front of a negative magnitude.
QString signedFixed(qint64 units, int decimals, const QString &minus)
{
    return units < 0 ? minus + fixed(-units, decimals) : fixed(units, decimals);
}

QString listed(std::span<const char *const> names, qint64 v)
{
    return v >= 0 && v < qint64(names.size()) ? QString::fromLatin1(names[size_t(v)]) : QString();
}

constexpr const char *kLeakModes[] = { "None", "Type A", "Type X", "Type Y", "Type Z", "Type R" };
constexpr const char *kSlowFast[] = { "Slow", "Fast" };
constexpr const char *kPedals[] = { "None", "Sustain", "Sostenuto", "Soft" };
constexpr const char *kOrganMaps[] = { "Equal", "Tavik's", "Dunmo's", "Orrel's" };
constexpr const char *kWheelMaps[] = { "Equal", "Bright", "Mellow", "Junky" };
constexpr const char *kSoftLoud[] = { "Soft", "Loud" };
constexpr const char *kLowHigh[] = { "Low", "High" };
constexpr const char *kAttacks[] = { "Normal", "Hard", "Perc Hard" };
constexpr const char *kModes[] = { "PRESET", "LIVE" };
constexpr const char *kSteps[] = { "1 - 127", "0 - 8" };

QString halfDecibels(qint64 v)
{
    // v x 0.5 dB, in halves.
    const double c = double(v) * 0.5;
    if (c >= 0 && c <= 999.5)
        return fixed(v * 5, 1) + QStringLiteral(" dB");
    return QString::number(c) + QStringLiteral(" dB");
}

QString percussionVolume(qint64 v)
{
    // v x 0.5 - 96 dB: 0 at 192, nothing above.
    const qint64 halves = v - 192;
    if (halves == 0)
        return QStringLiteral("0 dB");
    if (halves > 0)
        return {};
    return QStringLiteral("-") + fixed(-halves * 5, 1) + QStringLiteral(" dB");
}

}  // namespace

QString Let_Qrn_Label(qint64 channel, qint64 kind, qint64 v)
{
    Q_UNUSED(channel)
    const QString n = QString::number(v);
    switch (kind) {
    case 0:
        return n;
    case 1:
        return signedFixed(v * 2, 1, QStringLiteral("- ")) + QStringLiteral(" dB");
    case 2:
        return Qrn_25088_Frq(v);
    case 3:
        return QString::number(2 * v) + QStringLiteral(" ST");
    case 4:
        // Narrowed to single precision before the cut, as the instrument's table was made.
        return QString::number(qint64(float(double(v) * 1.51 * 0.5)) - 96) + QStringLiteral(" dB");
    case 5:
        return listed(kLeakModes, v);
    case 6:
        return listed(kSlowFast, v);
    case 7:
        if (v >= 0 && v <= 2)
            return QStringLiteral("Vib %1").arg(v + 1);
        if (v >= 3 && v <= 5)
            return QStringLiteral("Chr %1").arg(v - 2);
        return {};
    case 8:
        return n + QStringLiteral(" dB");
    case 9:
        return listed(kPedals, v);
    case 10:
        return n + QStringLiteral(" ST");
    case 11:
        return listed(kOrganMaps, v);
    case 12:
        return listed(kWheelMaps, v);
    case 13:
        return listed(kSoftLoud, v);
    case 14:
        return listed(kLowHigh, v);
    case 15:
        return n + QStringLiteral(" %");
    case 16:
        return signedFixed(v, 1, QStringLiteral("-")) + QStringLiteral(" dB");
    case 17:
        return Qrn_01_510s(v);
    case 18:
        return v == 0 ? QStringLiteral(" None") : QStringLiteral(" DrawBar  ") + n;
    case 19:
        return halfDecibels(v);
    case 20:
        return signedFixed((v + 1) * 5, 3, QStringLiteral("-")) + QStringLiteral(" s");
    case 21:
        return listed(kAttacks, v);
    case 22:
        return listed(kModes, v);
    case 23:
        return listed(kSteps, v);
    case 24:
        return percussionVolume(v);
    case 26:
        return v == 0 ? QStringLiteral("OFF") : QStringLiteral("ON");
    default:
        return {};
    }
}

QString Qrn_25088_Frq(qint64 v)
{
    if (v < 0 || v > 127)
        return QStringLiteral("0 Hz");
    return QString::number(std::lround(440.0 * std::pow(2.0, double(v - 57) / 12.0))) + QStringLiteral(" Hz");
}

QString Qrn_01_510s(qint64 v)
{
    const qint64 hundredths = v == 0 || v == 1 ? 1 + v : 2 + (v - 2) * 2;
    return signedFixed(hundredths, 2, QStringLiteral("-")) + QStringLiteral(" s");
}

QList<MenuItem> QrnMenuItems(qint64 kind, qint64 first, qint64 last)
{
    QList<MenuItem> items;
    for (qint64 v = first; v <= last; ++v)
        items.append({ Let_Qrn_Label(0, kind, v), v });
    return items;
}

}  // namespace Qrn_Module
