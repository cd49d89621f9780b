#include "CommandModule.h"

#include "app/Declaration_Module.h"
#include "protocol/DumpReq_Module.h"

namespace CommandModule {

void Select_ProgramChannel(int channel)
{
    if (channel < 0 || channel > 15)
        return;
    Declaration_Module::CUR_CHANNEL = channel;
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

}  // namespace CommandModule
