/*
 * Builds the three parameter domains once as function-local statics and hands ParamDomain their
 * addresses, which stay valid until the program exits.
 */
#include "ProgramAreaHandlers.h"

#include "LayerDomain.h"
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
}

}  // namespace ProgramAreaHandlers
