#pragma once
#include <QtGlobal>

// The off-line twins of the dump requests: built exactly as the real ones, handed to the local
// responder (Off_Line_Module::Get_OFFLINE) instead of the MIDI output.
namespace DataReq_Module {

void Data_Request(qint64 id, qint64 domain, qint64 location, qint64 segment, qint64 instance);
// The program common block of a channel's edit buffer (id 0) or of stored program id.
void GDT_PROGRAM_COMM(qint64 id, qint64 channel);

}  // namespace DataReq_Module
