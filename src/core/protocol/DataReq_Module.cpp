/*
 * Forms requests with DumpReq_Module's own message builder and passes them to the off-line
 * responder, so both roads share one byte layout.
 */
#include "DataReq_Module.h"

#include "DumpReq_Module.h"
#include "Off_Line_Module.h"

namespace DataReq_Module {

void Data_Request(qint64 id, qint64 domain, qint64 location, qint64 segment, qint64 instance)
{
    Off_Line_Module::Get_OFFLINE(true, DumpReq_Module::Request_Message(id, domain, location, segment, instance));
}

void GDT_PROGRAM_COMM(qint64 id, qint64 channel)
{
    // For a stored program the channel is ignored.
    if (id != 0)
        Data_Request(id, 2, DumpReq_Module::kStored, 0, 0);
    else
        Data_Request(0, 2, channel, 0, 0);
}

}  // namespace DataReq_Module
