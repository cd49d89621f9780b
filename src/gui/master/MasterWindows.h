#pragma once
#include "app/Declaration_Module.h"
#include "app/StandInWindow.h"
#include "master/MasterEQCOMP.h"
#include "master/MasterMid.h"
#include "master/MasterTab.h"

// The master settings windows.
inline StandInWindow &Master_AFX()
{
    return StandInWindow::Named(QStringLiteral("Master_AFX"), &Declaration_Module::Master_AFX_win);
}
inline void Master_AFX_ShowMe()
{
    Master_AFX().show();
}
