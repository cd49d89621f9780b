#pragma once
#include <QString>

#include "app/StandInWindow.h"
#include "app/WindowFlags.h"

// The key-zone window of a program's layers ("L") or a setup's zones.
inline StandInWindow &KeyZones()
{
    return StandInWindow::Named(QStringLiteral("KeyZones"), &WindowFlags::KeyZones_Win);
}
inline void KeyZones_ShowMe(const QString &mode)
{
    KeyZones().setProperty("Mode", mode);
    KeyZones().show();
}
