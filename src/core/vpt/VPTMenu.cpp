#include "VPTMenu.h"

#include "app/Diagnostics.h"

namespace VPTMenu {

qint64 Pop(const Items &items, qint64 x, qint64 y)
{
    if (!Popper) {
        Diagnostics::log(QStringLiteral("no pop-up menu installed for the virtual parameter table"));
        return kNoChoice;
    }
    return Popper(items, x, y);
}

}  // namespace VPTMenu
