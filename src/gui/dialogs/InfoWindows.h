#pragma once
#include "app/StandInWindow.h"

// The preferences window and the About window.
inline StandInWindow &PrefWin() { return StandInWindow::Named(QStringLiteral("PrefWin")); }
inline StandInWindow &AboutWin() { return StandInWindow::Named(QStringLiteral("AboutWin")); }
