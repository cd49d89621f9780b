#pragma once
#include <QtGlobal>
#include <functional>

// The FX chain selector window. ShowMe(context code, channel, layer, chain id) opens it on a chain
// (context 504: a layer's insert chain). The window installs it; until it does, nothing opens.
namespace FXSelect {

inline std::function<void(qint64 context, qint64 channel, qint64 layer, qint64 chain)> ShowMe;

}  // namespace FXSelect
