#pragma once
#include <QtGlobal>
#include <functional>

// The FX chain selector window. ShowMe(context code, channel, layer, chain id) opens it on a chain
// (context 504: a layer's insert chain). Install puts in its stand-in: the window is not built
// yet, so the request is noted in the diagnostics log; a chain assigned while it is open becomes
// its Cur_Obj.
namespace FXSelect {

inline std::function<void(qint64 context, qint64 channel, qint64 layer, qint64 chain)> ShowMe;

// The chain the window shows as chosen; the chain assignment sets it while the window is open.
inline qint64 Cur_Obj = 0;

void Install();

}  // namespace FXSelect
