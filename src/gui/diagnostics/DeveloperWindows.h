#pragma once
#include "app/StandInWindow.h"
#include "app/WindowFlags.h"

// The developer diagnostic windows.
inline StandInWindow &Debug() { return StandInWindow::Named(QStringLiteral("Debug")); }
inline StandInWindow &SOR() { return StandInWindow::Named(QStringLiteral("SOR")); }
inline StandInWindow &SORC() { return StandInWindow::Named(QStringLiteral("SORC")); }
inline StandInWindow &NRPNORAMA() { return StandInWindow::Named(QStringLiteral("NRPNORAMA")); }
inline StandInWindow &NRPNSliders() { return StandInWindow::Named(QStringLiteral("NRPNSliders")); }
inline StandInWindow &DebNRPN()
{
    return StandInWindow::Named(QStringLiteral("DebNRPN"), &WindowFlags::DebNRPN_win);
}
inline StandInWindow &DebMst() { return StandInWindow::Named(QStringLiteral("DebMst")); }
inline StandInWindow &DebFX() { return StandInWindow::Named(QStringLiteral("DebFX")); }
inline StandInWindow &TestHPN() { return StandInWindow::Named(QStringLiteral("TestHPN")); }

inline void NRPNSliders_ShowMe(qint64 mode)
{
    NRPNSliders().setProperty("SliderMode", mode);
    NRPNSliders().setWindowTitle(QStringLiteral("NRPN Sliders"));
    NRPNSliders().show();
}
