#pragma once
#include "SetupArpCon.h"
#include "SetupCommonCon.h"
#include "SetupControlsCon.h"
#include "SetupPageCon.h"
#include "SetupProgSwitchesCon.h"
#include "SetupRiffCon.h"
#include "SetupSlidersCon.h"
#include "SetupSwitchesSWCon.h"
#include "setup/SetupArpDefinitions.h"
#include "setup/SetupCommonDefinitions.h"
#include "setup/SetupControllerPages.h"
#include "setup/SetupRiffDefinitions.h"
#include "setup/SetupSwitchDefinitions.h"

// The pages under the setup window's zone page, each made from its page table
// (new SetupCommonCon(New_SetupModule::kCommonPageDef, parent)), context (0, zone). A page with
// drawing or rules of its own is a class of its own under its name; all share the frame of the
// drawn setup pages (SetupPageCon).
using SetupKnobsCon = SetupPageCon;
