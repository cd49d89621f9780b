#include "SetupAreaHandlers.h"

#include "New_SetupModule.h"
#include "SetupDomain.h"
#include "Setup_Module.h"
#include "app/ViewRegistry.h"
#include "master/New_MasterModule.h"

namespace SetupAreaHandlers {

namespace {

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
    static MasterTempo masterTempo;
    ViewRegistry::Install<New_MasterModule::SetupTempo>(masterTempo);
}

}  // namespace SetupAreaHandlers
