#pragma once
#include <QtGlobal>

#include "objects/BankMenuEntries.h"

namespace Menu_Module {

// Shows entries at a screen point; the chosen entry's code, 0 when dismissed. The bank browsers'
// menus and the object choosers' menus pop their entries through it.
qint64 PopEntries(const MenuEntries &entries, qint64 x, qint64 y);

}  // namespace Menu_Module
