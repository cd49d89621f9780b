#pragma once
#include "performance/CCSliders.h"
#include "performance/DrumPad.h"
#include "performance/VPiano.h"
#include "performance/WhatPlay.h"

// The performance windows' single instances: the virtual piano (made once, only hidden when
// closed), the controller sliders, the note monitor and the drum pads (made anew after closing).
VPianoWindow &VPiano();
inline void CCSliders_ShowMe()
{
    CCSliders().ShowMe();
}
WhatPlayWindow &WhatPlay();
DrumPadWindow &DrumPad();
