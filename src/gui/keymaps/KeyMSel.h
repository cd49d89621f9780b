#pragma once
#include <QtGlobal>
#include <functional>

// The key-map selector's entry point. ShowMe(layer, organ flag, key-map slot 0 or 1, current
// value, x, y) points the selector at one key map of a layer and shows it; the layer page, the
// layer mixer and the layer-parameter matrix call it. Install puts in the window's own opener.
namespace KeyMSel {

inline std::function<void(qint64 layer, bool flag, qint64 slot, qint64 value, qint64 x, qint64 y)> ShowMe;

void Install();

}  // namespace KeyMSel
