#pragma once
#include <QtGlobal>

namespace Alg_Fun_Module {

// True while a block's function menu is built, shown or applied: an activation of the layer
// window meanwhile does not ask the instrument for the layer and its algorithm, which the
// menu's choice asks for itself.
inline bool NoDump = false;

// Shows the function menu of DSP block 0-3 at the screen point (x, y) and applies the choice to
// the current layer. A block that can run no function shows no menu.
void PopMenuAlgFun(qint64 block, qint64 x, qint64 y);

}  // namespace Alg_Fun_Module
