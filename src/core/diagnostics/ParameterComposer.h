#pragma once
#include <QString>
#include <QtGlobal>

// Texts and steps of the parameter-message windows of the developer menu.
namespace ParameterComposer {

// The slider bank: nine sliders over parameters p..p+8 of structure s.
inline qint64 FlatParameter(qint64 s, qint64 p, qint64 i) { return 64 * s + p + i; }
inline QString ParamRangeText(qint64 p)
{
    return QStringLiteral("Param No.  %1 - %2").arg(p).arg(p + 8);
}
inline QString StructureText(qint64 s, qint64 parameter)
{
    return QStringLiteral("Struc: %1 Par: %2").arg(s).arg(parameter);
}

// The throughput test's sweep: Out Gain 1..24 then -96, Out Pan 1..63 then -63.
inline qint64 NextGain(qint64 v) { return v + 1 > 24 ? -96 : v + 1; }
inline qint64 NextPan(qint64 v) { return v + 1 > 63 ? -63 : v + 1; }
// The seconds since the start, from sixtieths of a second.
inline QString SecondsText(double ticks) { return QString::number(ticks / 60.0) + QStringLiteral(" sec."); }

}  // namespace ParameterComposer
