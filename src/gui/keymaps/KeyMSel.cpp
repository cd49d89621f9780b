/*
 * Routes KeyMSel::ShowMe to the single selector window, made on first use, and clears the route on
 * undo.
 */
#include "KeyMSel.h"

#include "KeyMSelWindow.h"
#include "controls/SingleWindows.h"

namespace KeyMSel {

void Install()
{
    SingleWindows::AddUndo([] { ShowMe = nullptr; });
    ShowMe = [](qint64 layer, bool organ, qint64 slot, qint64 value, qint64 x, qint64 y) {
        KeyMSelW().ShowMe(layer, organ, slot, value, x, y);
    };
}

}  // namespace KeyMSel
