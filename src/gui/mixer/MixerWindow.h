#pragma once
#include "app/Declaration_Module.h"
#include "app/StandInWindow.h"

// The mixer.
inline StandInWindow &MixerP()
{
    return StandInWindow::Named(QStringLiteral("MixerP"), &Declaration_Module::MixerP_Win);
}
inline void MixerP_showMe() { MixerP().show(); }
