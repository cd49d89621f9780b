#include "SetupAreaHandlers.h"

#include "New_SetupModule.h"
#include "SetupDefinitions.h"
#include "SetupDomain.h"
#include "Setup_Module.h"
#include "app/ViewRegistry.h"
#include "master/New_MasterModule.h"
#include "objects/Paste_Module_Zone.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Opcode_Module.h"

namespace SetupAreaHandlers {

namespace {

constexpr qint64 kChannelParameter = 3;

// The master MIDI block carries the tempo and the clock source the setup page shows.
void takeMasterTempo()
{
    const auto &master = New_MasterModule::MST_PAR;
    auto &setup = New_SetupModule::STP_PAR[0];
    setup[1026] = master[24];
    setup[1025] = master[21];
    setup[1027] = master[22];
    if (New_SetupModule::Setup_mTempo == 0 && master[21] != 0)
        New_SetupModule::Setup_mTempo = master[21];
}

class MasterTempo : public New_MasterModule::SetupTempo
{
public:
    void SetupTakesMasterTempo() override { takeMasterTempo(); }
};

}  // namespace

void Install()
{
    static SetupDomain setup;
    ParamDomain::Install(&setup);
    ParamDomain::Texts().setup = &Setup_Module::Let_Setup_Label;
    NRPN_Module::SetupZoneAddress = [](qint64 parameter) -> std::optional<NRPN_Module::SetupAddress> {
        const ParamDef *def = New_SetupModule::AddressedDefinition(parameter);
        if (!def)
            return std::nullopt;
        return NRPN_Module::SetupAddress { def->address.seg, def->address.ins, def->address.pag };
    };
    Opcode_Module::ZoneChannelStep = &Setup_Module::Set_Zone_Channel;
    Paste_Module_Zone::SetupZoneChannel = [](qint64 zone) -> qint64 {
        return zone >= 0 && zone < New_SetupModule::kZones
            ? New_SetupModule::STP_PAR[size_t(zone)][kChannelParameter]
            : 0;
    };
    static MasterTempo masterTempo;
    ViewRegistry::Install<New_MasterModule::SetupTempo>(masterTempo);
}

}  // namespace SetupAreaHandlers
