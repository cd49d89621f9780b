#pragma once
#include "params/ParamPageCanvas.h"
#include "setup/SetupDefinitions.h"

// The zone page of the setup window: new SetupZoneCon(New_SetupModule::kZonePageDef), its context
// (0, zone). The key-range, velocity-range and program strips of the page draw over it.
using SetupZoneCon = ParamPageCanvas;
