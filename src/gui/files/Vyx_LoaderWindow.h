#pragma once
#include "app/StandInWindow.h"

// The whole-instrument data file window.
inline StandInWindow &Vyx_Loader() { return StandInWindow::Named(QStringLiteral("Vyx_Loader")); }
inline void Vyx_Loader_ShowMe() { Vyx_Loader().show(); }
