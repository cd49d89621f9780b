#pragma once
#include <QtGlobal>
#include <functional>

class QmSVirPRGCont;

// The two value choosers of the spoken list mode: the list box (VIMValueList) and the autocomplete
// combo box (VIMValueCombo). Show_Me(control, context 1, context 2, value, 0, 0, 0) fills the
// chooser with the control's values, selects the value and shows it. The list-mode window installs
// them; until it does, nothing opens.
using VIMValueShowMe = std::function<void(QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64,
                                          qint64, qint64)>;
namespace VIMValueList {
inline VIMValueShowMe Show_Me;
}
namespace VIMValueCombo {
inline VIMValueShowMe Show_Me;
}
