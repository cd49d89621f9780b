#pragma once
#include <QtGlobal>

// The pop-up menus of the small kinds' object lists and library panels.
namespace ObjectSelect_Module {

// The edit menu of a stored object: -1 no choice (or an ID below 1), 1 copied, 2 pasted,
// 3 delete offered.
qint64 PopSubObjEdit(qint64 kind, qint64 id, qint64 x, qint64 y);
// The transfer menu: opens the receive or the transmit range dialog for the kind.
void PopSubObjMIDI(qint64 kind, qint64 id, qint64 x, qint64 y);

}  // namespace ObjectSelect_Module
