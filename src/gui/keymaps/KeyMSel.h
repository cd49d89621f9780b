#pragma once
#include <QtGlobal>
#include <functional>

// The key-map selector window. ShowMe(layer, flag, key-map slot 0 or 1, value, x, y) opens it for
// one key map of a layer. Install puts in its stand-in: the window is not built yet, so the
// request is noted in the diagnostics log.
namespace KeyMSel {

inline std::function<void(qint64 layer, bool flag, qint64 slot, qint64 value, qint64 x, qint64 y)> ShowMe;

void Install();

}  // namespace KeyMSel
