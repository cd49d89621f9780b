#include "Mix_Module.h"

#include "protocol/DumpReq_Module.h"

namespace Mix_Module {

void Request_Mixer(int channel)
{
    if (!Mix_Rec_ON || channel < 0 || channel > 15)
        return;
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    if (channel > 14)
        Mix_Rec_ON = false;
}

void Start_Request_Mixer()
{
    Mix_Rec_ON = true;
    DumpReq_Module::ASK_PROGRAM_COMM(0, 0);
}

}  // namespace Mix_Module
