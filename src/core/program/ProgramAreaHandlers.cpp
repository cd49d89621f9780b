#include "ProgramAreaHandlers.h"

#include "LayerValues.h"
#include "Layer_Module.h"
#include "ProgramDomains.h"
#include "objects/Write_Module.h"

namespace ProgramAreaHandlers {

void Install()
{
    static ProgramCommonDomain common;
    static OrganDomain organ;
    static LayerDomain layer;
    ParamDomain::Install(&common);
    ParamDomain::Install(&organ);
    ParamDomain::Install(&layer);
    ValueTexts &texts = ParamDomain::Texts();
    texts.layer = &Layer_Module::Let_Layer_Label;
    texts.prgCommon = &Layer_Module::Let_PrgCommon_Label;
    Write_Module::LayerValueTaken = &New_ProgramModule::PRG_LAY_SET;
}

}  // namespace ProgramAreaHandlers
