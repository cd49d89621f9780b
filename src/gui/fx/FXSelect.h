#pragma once
#include <QtGlobal>
#include <functional>

class QWidget;

// The FX chain selector window. ShowMe(context code, channel, layer, chain id) opens it on the
// chain of a place (context 504: a layer's insert chain); Install puts the window behind it.
namespace FXSelect {

inline std::function<void(qint64 context, qint64 channel, qint64 layer, qint64 chain)> ShowMe;

// The chain the window shows as chosen; the chain assignment sets it while the window is open,
// and a new window starts at 0.
inline qint64 Cur_Obj = 0;

void Install();

// The selector while it exists (also while the FX chain editor has it hidden), else null: for
// the editor command, which hides it and brings it back, and must never make one.
QWidget *Window();

}  // namespace FXSelect
