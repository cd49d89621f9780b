#pragma once
#include "objects/Paste_Module_Zone.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Opcode_Module.h"

// What the protocol and the zone paste ask of the setup area about the zones of the setup edit
// buffer: the message address of a zone parameter, the setup page's zone channel, and the step
// that gives a new zone its channel once the instrument acknowledged the zone.
class SetupZoneHandlers : public NRPN_Module::SetupZoneAddresses,
                          public Opcode_Module::ZoneChannelSteps,
                          public Paste_Module_Zone::SetupZoneChannels
{
public:
    std::optional<NRPN_Module::SetupAddress> SetupZoneAddress(qint64 parameter) const override;
    void ZoneChannelStep(qint64 zone, qint64 channel) override;
    qint64 SetupZoneChannel(qint64 zone) const override;

    // The one implementation, installed for all three interfaces.
    static SetupZoneHandlers &instance();
    static void Install();
};
