#pragma once
#include "app/Declaration_Module.h"
#include "app/StandInWindow.h"

// The virtual piano and the controller sliders.
inline StandInWindow &VPiano() { return StandInWindow::Named(QStringLiteral("VPiano")); }
inline StandInWindow &CCSliders()
{
    return StandInWindow::Named(QStringLiteral("CCSliders"), &Declaration_Module::CCSliders_Win);
}
inline void CCSliders_ShowMe()
{
    CCSliders().setWindowTitle(QStringLiteral("Controller Sliders"));
    CCSliders().show();
}
