#pragma once
#include <QByteArray>

// Storing into instrument IDs and the send queue the object senders fill.
namespace Write_Module {

// The transfer head of the info-page and virtual-parameter-table forms: 00, 00, then the
// block's length as 16 bits, high byte first.
QByteArray IPVP_Header(const QByteArray &block);

}  // namespace Write_Module
