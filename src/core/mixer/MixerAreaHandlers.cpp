#include "MixerAreaHandlers.h"

#include "Mix_Module.h"
#include "protocol/ReplyHandlers.h"

namespace MixerAreaHandlers {

void Install()
{
    ReplyHandlers::ProgramCommonArrived = Mix_Module::ProgramCommonArrived;
}

}  // namespace MixerAreaHandlers
