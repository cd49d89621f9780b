/*
 * Shows a menu at a point, through Runner if one is set.
 */
#include "PopupMenu.h"

#include <QMenu>

namespace PopupMenu {

QAction *exec(QMenu &menu, const QPoint &at)
{
    if (Runner)
        return Runner(menu, at);
    return menu.exec(at);
}

}  // namespace PopupMenu
