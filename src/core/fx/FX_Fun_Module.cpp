#include "FX_Fun_Module.h"

#include <cstdlib>

namespace FX_Fun_Module {

QString FXF_Gain(qint64 value)
{
    if (value == -128)
        return QStringLiteral("OFF");
    // Tenths of a decibel, so the one decimal is exact on both scales.
    const qint64 tenths = value >= -127 && value <= -96 ? -(-value - 48) * 10 : value * 5;
    const qint64 magnitude = std::llabs(tenths);
    return QStringLiteral("%1%2.%3 dB")
        .arg(tenths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 10, magnitude >= 100 ? 2 : 1, 10, QLatin1Char('0'))
        .arg(magnitude % 10);
}

}  // namespace FX_Fun_Module
