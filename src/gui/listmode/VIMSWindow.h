#pragma once
#include "app/StandInWindow.h"

// The spoken list-mode window.
inline StandInWindow &VIMS() { return StandInWindow::Named(QStringLiteral("VIMS")); }
