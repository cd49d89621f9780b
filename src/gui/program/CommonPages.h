#pragma once
#include "params/ParamPageCanvas.h"
#include "program/ProgramCommonDefinitions.h"

// The containers of the program-common window and the slider window: pages of drawn controls
// built from their placement tables (New_ProgramModule::kCommonPages).
using CMN_ComCon = ParamPageCanvas;  // common container: new CMN_ComCon(New_ProgramModule::kCommonPages[0])
using CMN_FXCon = ParamPageCanvas;  // FX container: kCommonPages[1]
using CMN_Sliders = ParamPageCanvas;  // slider container: kCommonPages[2]
