#pragma once
#include <QByteArray>

// The acknowledgement side of the FX box paste and exchange: each step waits for the
// acknowledgement of the message sent before it and then sends the next one.
namespace Error_Handlers {

// True when the reply answers the kept message: type, bank, number, sub-block and index equal
// (the location byte and the operation/reply code are not compared). An absent (empty) kept
// message never matches.
bool CompareERR(const QByteArray &reply, const QByteArray &kept);

// Runs for every acknowledgement; nothing to do.
void Receive_ACK(const QByteArray &reply);
// Paste, second step: the box was acknowledged, send the base.
void Handle_Err_Paste_BaseFX(const QByteArray &reply);
// Paste, last step: the base was acknowledged, read the chain again.
void Handle_Err_BoxPasted_FX(const QByteArray &reply);
// Exchange: box A, then box B, then the base; at the end both boxes are read again.
void Handle_Err_ExchangeFX(const QByteArray &reply);

// The step of the running box operation for an acknowledgement, chosen by its step code.
void Handle_FX_Step(const QByteArray &reply);

}  // namespace Error_Handlers
