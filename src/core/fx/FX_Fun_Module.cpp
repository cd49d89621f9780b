#include "FX_Fun_Module.h"

namespace FX_Fun_Module {

QString FXF_Gain(qint64 value)
{
    if (value == -128)
        return QStringLiteral("OFF");
    const double dB = value <= -96 ? double(value + 48) : double(value) / 2;
    return QString::number(dB, 'f', 1) + QStringLiteral(" dB");
}

}  // namespace FX_Fun_Module
