#pragma once
#include "app/StandInWindow.h"
#include "app/WindowFlags.h"

// The virtual piano, the controller sliders and the note monitor.
inline StandInWindow &VPiano() { return StandInWindow::Named(QStringLiteral("VPiano")); }
inline StandInWindow &CCSliders()
{
    return StandInWindow::Named(QStringLiteral("CCSliders"), &WindowFlags::CCSliders_Win);
}
inline void CCSliders_ShowMe()
{
    CCSliders().setWindowTitle(QStringLiteral("Controller Sliders"));
    CCSliders().show();
}
// The note monitor: the notes the instrument plays.
inline StandInWindow &WhatPlay()
{
    return StandInWindow::Named(QStringLiteral("WhatPlay"), &WindowFlags::WhatPlay_Win);
}
