/*
 * Answers three interfaces about the zones of the setup edit buffer with one shared object.
 * Install registers that object under each interface in turn. It holds no data of its own:
 * addresses come from the parameter definitions, and channels are read from and set in the setup
 * modules.
 */
#include "SetupZoneHandlers.h"

#include "New_SetupModule.h"
#include "SetupDefinitions.h"
#include "Setup_Module.h"
#include "app/ViewRegistry.h"

namespace {

constexpr qint64 kChannelParameter = 3;

}  // namespace

std::optional<NRPN_Module::SetupAddress> SetupZoneHandlers::SetupZoneAddress(qint64 parameter) const
{
    const ParamDef *def = New_SetupModule::AddressedDefinition(parameter);
    if (!def)
        return std::nullopt;
    return NRPN_Module::SetupAddress { def->address.seg, def->address.ins, def->address.pag };
}

void SetupZoneHandlers::ZoneChannelStep(qint64 zone, qint64 channel)
{
    Setup_Module::Set_Zone_Channel(zone, channel);
}

qint64 SetupZoneHandlers::SetupZoneChannel(qint64 zone) const
{
    // The range test comes before the cast to size_t, where -1 would turn into a huge index.
    return zone >= 0 && zone < New_SetupModule::kZones
        ? New_SetupModule::STP_PAR[size_t(zone)][kChannelParameter]
        : 0;
}

SetupZoneHandlers &SetupZoneHandlers::instance()
{
    static SetupZoneHandlers handlers;
    return handlers;
}

void SetupZoneHandlers::Install()
{
    ViewRegistry::Install<NRPN_Module::SetupZoneAddresses>(instance());
    ViewRegistry::Install<Opcode_Module::ZoneChannelSteps>(instance());
    ViewRegistry::Install<Paste_Module_Zone::SetupZoneChannels>(instance());
}
