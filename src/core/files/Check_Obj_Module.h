#pragma once
#include <QByteArray>

class FXChainClass;

// Completeness checks of edit buffers before they are saved.
namespace Check_Obj_Module {

// The problem found in an FX chain edit buffer (no base, or a box below the box count never
// received); empty when the chain is whole.
QByteArray Check_FXChain(const FXChainClass *chain);

}  // namespace Check_Obj_Module
