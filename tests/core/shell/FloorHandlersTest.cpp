#include <gtest/gtest.h>

#include "app/ViewRegistry.h"
#include "objects/Paste_Module_Zone.h"
#include "params/ValueListBuilders.h"
#include "params/ValueTextSource.h"
#include "protocol/NRPN_Module.h"
#include "protocol/Opcode_Module.h"
#include "vpt/ModToVP_Lookup.h"

namespace {

// Every interface a lower floor of the core declares for a higher one has its handler installed,
// the same in the editor and in the windowless test programs (the test program installed them
// before this runs), and the reset between tests keeps it.
TEST(FloorHandlers, EveryInterfaceTheLowerFloorsDeclareHasItsHandler)
{
    struct Case
    {
        const char *handler;
        bool installed;
    };
    const Case cases[] = {
        { "NRPN_Module::SetupZoneAddresses",
            ViewRegistry::Find<NRPN_Module::SetupZoneAddresses>() != nullptr },
        { "Opcode_Module::ZoneChannelSteps",
            ViewRegistry::Find<Opcode_Module::ZoneChannelSteps>() != nullptr },
        { "Paste_Module_Zone::SetupZoneChannels",
            ViewRegistry::Find<Paste_Module_Zone::SetupZoneChannels>() != nullptr },
        { "ModToVP_module::SourceNames", ViewRegistry::Find<ModToVP_module::SourceNames>() != nullptr },
        { "ValueTextSource", ViewRegistry::Find<ValueTextSource>() != nullptr },
        { "ValueListBuilders::ModulationSlots",
            ViewRegistry::Find<ValueListBuilders::ModulationSlots>() != nullptr },
    };
    for (const Case &c : cases)
        EXPECT_TRUE(c.installed) << c.handler;
}

}  // namespace
