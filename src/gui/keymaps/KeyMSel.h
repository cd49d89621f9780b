#pragma once
#include <QtGlobal>
#include <functional>

// The key-map selector window. ShowMe(layer, flag, key-map slot 0 or 1, value, x, y) opens it for
// one key map of a layer; the window installs it, and until it does nothing opens.
namespace KeyMSel {

inline std::function<void(qint64 layer, bool flag, qint64 slot, qint64 value, qint64 x, qint64 y)> ShowMe;

}  // namespace KeyMSel
