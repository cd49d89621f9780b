#pragma once
#include <QtGlobal>
#include <functional>

class QmSVirPRGCont;

// The hooks of the two value choosers of the spoken list mode: the list box (VIMValueList) and
// the autocomplete combo box (VIMValueCombo). Show_Me(control, context 1, context 2, value, 0, 0,
// 0) fills the chooser with the control's values, selects the value and shows it. The list-mode
// window installs them while it is open; until it does, nothing opens.
using VIMValueShowMe = std::function<void(QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64,
                                          qint64, qint64)>;
namespace VIMValueChoosers {
inline VIMValueShowMe List;
inline VIMValueShowMe Combo;
}  // namespace VIMValueChoosers
