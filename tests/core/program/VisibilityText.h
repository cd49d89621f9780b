#pragma once
#include <QStringList>
#include <vector>

#include "program/ControlVisibility.h"

// Visibility calls written as "+103 -38": shown or hidden, and the parameter.
inline QString VisibilityText(const std::vector<ControlVisibility> &calls)
{
    QStringList out;
    for (const ControlVisibility &v : calls)
        out << QStringLiteral("%1%2").arg(v.visible ? "+" : "-").arg(v.parameter);
    return out.join(QLatin1Char(' '));
}
