#pragma once
#include <QByteArray>

class FXChainClass;

// The steps of an FX box operation (copy, exchange, re-read, paste) that the replies of the chain
// being edited carry forward: the dispatcher stores the chain base or box and the acknowledgements,
// then hands on to here (installed by FXAreaHandlers).
namespace FXBoxReplies {

// The chain base arrived in the buffer of the current context.
void Receive_Edit_FX_Chain(const FXChainClass &chain);
// Box `box` arrived in the buffer of the current context.
void Receive_Edit_FX_ChainBox(const FXChainClass &chain, int box);

// Paste, second step: the box was acknowledged, send the base.
void Handle_Err_Paste_BaseFX(const QByteArray &reply);
// Paste, last step: the base was acknowledged, read the chain again.
void Handle_Err_BoxPasted_FX(const QByteArray &reply);
// Exchange: box A, then box B, then the base; at the end both boxes are read again.
void Handle_Err_ExchangeFX(const QByteArray &reply);
// The step of the running box operation for an acknowledgement, chosen by its step code.
void Handle_FX_Step(const QByteArray &reply);

}  // namespace FXBoxReplies
