#pragma once
#include <QtGlobal>

// The pop-up menu of an organ parameter's values.
namespace Qrn_Module {

// Pops the values first..last of a display kind (as their texts, ascending; values without a
// text are not offered) at a screen point and returns the chosen value, or kNoChoice (999) when
// the menu is dismissed.
qint64 PopMenuQrnPar(qint64 kind, qint64 first, qint64 last, qint64 x, qint64 y);

}  // namespace Qrn_Module
