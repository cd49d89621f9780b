/*
 * Builds a menu from the items of a display kind and returns the chosen one's value.
 */
#include "Qrn_Module_Menus.h"

#include <QMenu>

#include "controls/PopupMenu.h"
#include "organ/Qrn_Module.h"

namespace Qrn_Module {

qint64 PopMenuQrnPar(qint64 kind, qint64 first, qint64 last, qint64 x, qint64 y)
{
    QMenu menu;
    // The value travels as the action's data, independent of the row's text.
    for (const MenuItem &item : QrnMenuItems(kind, first, last))
        menu.addAction(item.text)->setData(item.tag);
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen ? chosen->data().toLongLong() : kNoChoice;
}

}  // namespace Qrn_Module
