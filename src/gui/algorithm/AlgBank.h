#pragma once
#include <QtGlobal>
#include <functional>

// The algorithm bank window. ShowMe(layer) opens it for a layer of the current channel's program;
// the window installs it, and until it does nothing opens.
namespace AlgBank {

inline std::function<void(qint64 layer)> ShowMe;

}  // namespace AlgBank
