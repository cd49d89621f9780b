#pragma once
#include <QByteArray>

class FXChainClass;

// The running FX box sequence (re-read, copy, move, paste) taken one step on by what arrives: the
// dispatcher stores the chain base or box and the acknowledgements, then hands on to here
// (installed by FXAreaHandlers). The steps themselves are FXBoxSteps' table.
namespace FXBoxReplies {

// The chain base arrived in the buffer of the current context.
void Receive_Edit_FX_Chain(const FXChainClass &chain);
// Box `box` arrived in the buffer of the current context.
void Receive_Edit_FX_ChainBox(const FXChainClass &chain, int box);
// An acknowledgement (code 0), or a refusal, of a message the editor sent.
void Handle_FX_Step(const QByteArray &reply);
void Handle_FX_Refusal(const QByteArray &reply);
// The instrument stayed silent for the sequence's wait; the user closed the status window.
void Silence();
void Closed();

}  // namespace FXBoxReplies
