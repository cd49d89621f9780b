#pragma once
#include <QByteArray>
#include <memory>

class SpoolClass;

// Storing into instrument IDs and the send queue the object senders fill.
namespace Write_Module {

// The transfer head of the info-page and virtual-parameter-table forms: 00, 00, then the
// block's length as 16 bits, high byte first.
QByteArray IPVP_Header(const QByteArray &block);

// The current send queue; a sender replaces it by a new one, fills it and starts it.
inline std::shared_ptr<SpoolClass> SendSpool;
// True while a queue runs: acknowledgements release its next message only while it is set.
inline bool SendSpoolON = false;

}  // namespace Write_Module
