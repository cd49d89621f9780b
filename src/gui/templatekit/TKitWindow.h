#pragma once
#include "app/StandInWindow.h"

// The template-kit designer.
inline StandInWindow &TKit() { return StandInWindow::Named(QStringLiteral("TKit")); }
