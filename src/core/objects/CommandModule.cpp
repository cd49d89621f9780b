#include "CommandModule.h"

#include "app/Declaration_Module.h"
#include "protocol/DataReq_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Model_Module.h"

namespace CommandModule {

void Select_ProgramChannel(int channel)
{
    if (channel < 0 || channel > 15)
        return;
    Declaration_Module::CUR_CHANNEL = channel;
    // Off line the request is handed to the local responder first; the instrument is asked all the same.
    if (Model_Module::OFF_LINE)
        DataReq_Module::GDT_PROGRAM_COMM(0, channel);
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
}

}  // namespace CommandModule
