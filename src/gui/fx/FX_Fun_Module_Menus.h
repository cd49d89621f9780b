#pragma once
#include <QtGlobal>

// The pop-up menus of the FX value texts.
namespace FX_Fun_Module {

// Pops the grouped modulation-source menu modally at screen point (x, y) and returns the number of
// the source chosen, or 999 when the menu was closed without a choice.
qint64 PopMenuModFX(qint64 x, qint64 y);

}  // namespace FX_Fun_Module
