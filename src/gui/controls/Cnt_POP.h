#pragma once
#include <QtGlobal>
#include <functional>

class QmSVirPRGCont;

// The value pop-up of the drawn parameter controls: a small list of a control's values opened at
// a screen point; the chosen value goes back through the control's PutValue with the same two
// context numbers. The pop-up window installs Show_Me; until it does, nothing opens.
namespace Cnt_POP {

inline std::function<void(QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64 screenX,
                          qint64 screenY, qint64 width)>
    Show_Me;

}  // namespace Cnt_POP
