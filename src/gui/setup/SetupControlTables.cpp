#include "SetupControlTables.h"

#include "fx/New_FXModule_Controls.h"
#include "params/ParamControlDefinition.h"
#include "params/ParamDomain.h"
#include "setup/SetupDefinitions.h"

namespace New_SetupModule {

namespace {

void defineAll(std::span<const ParamDef> table)
{
    for (const ParamDef &row : table)
        if (auto &c = STPPAR[size_t(row.number)])
            ParamControlDefinition::Params(*c, 713, row);
}

}  // namespace

void Initialize_QMSSTP()
{
    for (int n = 0; n < kSetupControls; ++n)
        STPPAR[size_t(n)] = n <= 1060 || n >= 4000 ? std::make_unique<QmSVirPRGCont>() : nullptr;
    Initialize_QMSSTPzone();
    Initialize_QMSSTPriff();
    New_FXModule::Initialize_QMSFX();
}

void Initialize_QMSSTPzone()
{
    defineAll(kZoneDefinitions);
}

void Initialize_QMSSTPriff()
{
    defineAll(kRiffDefinitions);
}

void Initialize_QMSSTP_IF_zone()
{
    const ParamDomain *setup = ParamDomain::Find(713);
    for (const ParamPlace &place : kZonePage) {
        const ParamDef *def = setup->Definition(place.number);
        QmSVirPRGCont *c = STPPAR[size_t(place.number)].get();
        if (!def || !c)
            continue;
        ParamControlDefinition::Bounds(*c, *def, place);
        ParamControlDefinition::Look(*c, *def, place);
    }
}

}  // namespace New_SetupModule
