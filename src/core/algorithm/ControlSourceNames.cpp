/*
 * Answers the modulation lookups' requests for source names from ALg_DSPModule, through one static
 * object registered in ViewRegistry.
 */
#include "ControlSourceNames.h"

#include "ALg_DSPModule.h"
#include "app/ViewRegistry.h"

QString ControlSourceNames::SourceName(qint64 source) const
{
    return ALg_DSPModule::PEDModControl(source);
}

void ControlSourceNames::Install()
{
    static ControlSourceNames names;
    ViewRegistry::Install<ModToVP_module::SourceNames>(names);
}
