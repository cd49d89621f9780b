#pragma once
#include <QByteArray>

// The acknowledgement side of the edit protocol: which kept message a reply answers. The steps of
// an FX box paste or exchange that wait for acknowledgements are the FX area's (FXBoxReplies).
namespace Error_Handlers {

// True when the reply answers the kept message: type, bank, number, sub-block and index equal
// (the location byte and the operation/reply code are not compared). An absent (empty) kept
// message never matches.
bool CompareERR(const QByteArray &reply, const QByteArray &kept);

// Runs for every acknowledgement; nothing to do.
void Receive_ACK(const QByteArray &reply);

}  // namespace Error_Handlers
