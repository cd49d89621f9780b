#include "FX_menu_Module.h"

#include "RecFX_Module.h"

namespace FX_menu_Module {

void ReceiveFX(qint64 action, qint64 a, qint64 b) { RecFX_Module::ShowMe(action, a, b); }

}  // namespace FX_menu_Module
