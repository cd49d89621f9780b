#pragma once
#include <QtGlobal>

#include "program/LayerValueMenus.h"

// The value menus of the layer parameters. Each pops up modally at screen point (x, y) and
// returns the chosen entry's tag, or kNoChoice when the menu was closed without a choice.
namespace Layer_Module {

qint64 PopValueMenu(const ValueMenu &menu, qint64 x, qint64 y);

// The menu of a layer parameter, whichever page asks (LayerParMenu).
qint64 PopMenuLayerPar(qint64 layer, qint64 parameter, qint64 min, qint64 max, qint64 x, qint64 y);
qint64 PopMenuAltContol(qint64 x, qint64 y, bool globalOnly);
qint64 PopMenuFunContol(qint64 x, qint64 y);
qint64 PopMenuAltInp(qint64 layer, qint64 x, qint64 y);
qint64 PopMenuUseFX(qint64 layer, qint64 x, qint64 y);
qint64 PopMenuLFOShape(qint64 layer, qint64 x, qint64 y);

}  // namespace Layer_Module
