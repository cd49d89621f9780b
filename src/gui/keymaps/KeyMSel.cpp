#include "KeyMSel.h"

#include "app/Diagnostics.h"
#include "app/SingleWindows.h"

namespace KeyMSel {

void Install()
{
    SingleWindows::AddUndo([] { ShowMe = nullptr; });
    ShowMe = [](qint64 layer, bool, qint64 slot, qint64 value, qint64, qint64) {
        Diagnostics::log(
            QStringLiteral("key-map selector is not available yet: layer %1, key map %2, value %3")
                .arg(layer)
                .arg(slot)
                .arg(value));
    };
}

}  // namespace KeyMSel
