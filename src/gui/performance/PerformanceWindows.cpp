#include "PerformanceWindows.h"

#include <QPointer>

#include "controls/SingleWindows.h"

VPianoWindow &VPiano()
{
    static QPointer<VPianoWindow> window;
    if (!window) {
        window = new VPianoWindow;
        SingleWindows::Add(window);
    }
    return *window;
}

WhatPlayWindow &WhatPlay()
{
    return SingleWindow<WhatPlayWindow>();
}

DrumPadWindow &DrumPad()
{
    return SingleWindow<DrumPadWindow>();
}
