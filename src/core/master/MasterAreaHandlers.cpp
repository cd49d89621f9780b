#include "MasterAreaHandlers.h"

#include "MasterDomain.h"
#include "New_MasterModule.h"
#include "Vyx_MIDI_MODE_Module.h"
#include "protocol/ReplyHandlers.h"

namespace MasterAreaHandlers {

void Install()
{
    ReplyHandlers::MasterMidiArrived = [](const QByteArray &block) { New_MasterModule::APL_Master(block); };
    ReplyHandlers::MasterFXArrived
        = [](const QByteArray &block) { New_MasterModule::APL_MasterEQCOMP(block); };
    static MasterDomain master;
    ParamDomain::Install(&master);
}

}  // namespace MasterAreaHandlers
