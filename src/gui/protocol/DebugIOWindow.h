#pragma once
#include "app/StandInWindow.h"

// The developer window of the object-transfer protocol.
inline StandInWindow &DebugIO() { return StandInWindow::Named(QStringLiteral("DebugIO")); }
