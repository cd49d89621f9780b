/*
 * Routes arriving master blocks to New_MasterModule and registers the master parameter domain when
 * Install() runs.
 */
#include "MasterAreaHandlers.h"

#include "MasterDomain.h"
#include "New_MasterModule.h"
#include "Vyx_MIDI_MODE_Module.h"
#include "app/ViewRegistry.h"
#include "protocol/ReplyHandlers.h"

namespace MasterAreaHandlers {

namespace {

class MasterValues final : public ReplyHandlers::MasterBlocks
{
public:
    void MasterMidiArrived(const QByteArray &block) override { New_MasterModule::APL_Master(block); }
    void MasterFXArrived(const QByteArray &block) override { New_MasterModule::APL_MasterEQCOMP(block); }
};

}  // namespace

void Install()
{
    // Static, so both objects outlive this call; a second Install() hands over the same two.
    static MasterValues values;
    ViewRegistry::Install<ReplyHandlers::MasterBlocks>(values);
    static MasterDomain master;
    ParamDomain::Install(&master);
}

}  // namespace MasterAreaHandlers
