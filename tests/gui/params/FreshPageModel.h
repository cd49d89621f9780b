#pragma once
#include "controls/Visual_Par_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamDomain.h"
#include "params/ParamDomainHandler.h"

// What every page test starts from: the control artwork, a fresh model, no page handlers and the
// editor's own domains.
inline void FreshPageModel()
{
    Visual_Par_Module::LoadAllControlSupport();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    ParamDomains::Clear();
    ParamDomain::Reset();
}
