#include "MixerAreaHandlers.h"

#include "Mix_Module.h"
#include "protocol/ReplyHandlers.h"

namespace MixerAreaHandlers {

void Install()
{
    ReplyHandlers::ProgramCommonArrived = [](int channel) { Mix_Module::Request_Mixer(channel + 1); };
}

}  // namespace MixerAreaHandlers
