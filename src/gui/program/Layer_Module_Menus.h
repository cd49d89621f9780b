#pragma once
#include <QtGlobal>

// The value menus of the layer parameters.
namespace Layer_Module {

// What a value menu returns when it was closed without a choice.
inline constexpr qint64 kNoChoice = 999;

// Pops the value menu of a layer parameter at screen point (x, y) and returns the chosen value,
// or kNoChoice. "Alt Input" (301) offers "NONE" (127) and every other layer of the current
// channel's program; any other parameter one item per value from min to max with its value text.
qint64 PopMenuLayerPar(qint64 layer, qint64 parameter, qint64 min, qint64 max, qint64 x, qint64 y);

}  // namespace Layer_Module
