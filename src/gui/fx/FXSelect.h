#pragma once
#include <QtGlobal>
#include <functional>

// The FX chain selector window. ShowMe(context code, channel, layer, chain id) opens it on a chain
// (context 504: a layer's insert chain). Install puts in its stand-in: the window is not built
// yet, so the request is noted in the diagnostics log.
namespace FXSelect {

inline std::function<void(qint64 context, qint64 channel, qint64 layer, qint64 chain)> ShowMe;

void Install();

}  // namespace FXSelect
