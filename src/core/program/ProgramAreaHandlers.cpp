#include "ProgramAreaHandlers.h"

#include "LayerValues.h"
#include "Layer_Module.h"
#include "ProgramDomains.h"
#include "organ/Qrn_Module.h"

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
    texts.organ = &Qrn_Module::Let_Qrn_Label;
}

}  // namespace ProgramAreaHandlers
