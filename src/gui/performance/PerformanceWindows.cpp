/*
 * Each function hands out its window type's one shared instance, obtained through SingleWindow.
 */
#include "PerformanceWindows.h"

#include <QPointer>

#include "controls/SingleWindows.h"

VPianoWindow &VPiano()
{
    return SingleWindow<VPianoWindow>();
}

WhatPlayWindow &WhatPlay()
{
    return SingleWindow<WhatPlayWindow>();
}

DrumPadWindow &DrumPad()
{
    return SingleWindow<DrumPadWindow>();
}
