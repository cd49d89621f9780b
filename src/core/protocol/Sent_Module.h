#pragma once
#include <QByteArray>

// Single edit-buffer sends. Only the FX box send is here so far.
namespace Sent_Module {

// Sends one box of the chain of a context into the current channel's chain edit buffer; with
// echo the dispatcher's box handler shows what was sent. Empty data sends nothing.
void Send_Edit_FXChainBox(int context, int box, const QByteArray &data, int op, bool echo);

}  // namespace Sent_Module
