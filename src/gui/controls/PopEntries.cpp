/*
 * Turns a list of entries into a menu, runs it and hands back the chosen entry's code.
 */
#include "PopEntries.h"

#include <QAction>
#include <QMenu>

#include "controls/PopupMenu.h"

namespace Menu_Module {

qint64 PopEntries(const MenuEntries &entries, qint64 x, qint64 y)
{
    QMenu menu;
    for (const MenuEntry &e : entries) {
        if (e.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction *item = menu.addAction(e.text);
        item->setData(e.code);
        item->setEnabled(e.enabled);
        if (e.checked) {
            item->setCheckable(true);
            item->setChecked(true);
        }
    }
    QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    // The code is read while the menu still owns the action. An entry with code 0 would look the
    // same as a dismissal.
    return chosen && chosen->isEnabled() ? chosen->data().toLongLong() : 0;
}

}  // namespace Menu_Module
