#pragma once
#include "app/StandInWindow.h"
#include "app/WindowFlags.h"

// The mixer.
inline StandInWindow &MixerP()
{
    return StandInWindow::Named(QStringLiteral("MixerP"), &WindowFlags::MixerP_Win);
}
inline void MixerP_showMe() { MixerP().show(); }
