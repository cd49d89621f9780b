/*
 * Turns value menu descriptions into QMenus and returns the tag picked. Each named function only
 * chooses which description to build; PopValueMenu does the showing and reads the result for all
 * of them.
 */
#include "Layer_Module_Menus.h"

#include <QAction>
#include <QMenu>

#include "controls/PopupMenu.h"

namespace Layer_Module {

namespace {

// Calls itself for each submenu, so entries may nest to any depth; only the leaves carry a tag.
void fill(QMenu &menu, const ValueMenu &entries)
{
    for (const ValueMenuEntry &e : entries) {
        if (e.isSubmenu())
            fill(*menu.addMenu(e.caption), e.items);
        else
            menu.addAction(e.caption)->setData(e.tag);
    }
}

}  // namespace

qint64 PopValueMenu(const ValueMenu &entries, qint64 x, qint64 y)
{
    QMenu menu;
    fill(menu, entries);
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    // An action that opens a submenu has no tag and would read as 0, a possible real value, so it
    // is turned into kNoChoice.
    return chosen && !chosen->menu() ? chosen->data().toLongLong() : kNoChoice;
}

qint64 PopMenuLayerPar(qint64 layer, qint64 parameter, qint64 min, qint64 max, qint64 x, qint64 y)
{
    return PopValueMenu(LayerParMenu(layer, parameter, min, max), x, y);
}

qint64 PopMenuAltContol(qint64 x, qint64 y, bool globalOnly)
{
    return PopValueMenu(ControlSourceMenu(globalOnly), x, y);
}

qint64 PopMenuFunContol(qint64 x, qint64 y)
{
    return PopValueMenu(FunctionTypeMenu(), x, y);
}

qint64 PopMenuAltInp(qint64 layer, qint64 x, qint64 y)
{
    return PopValueMenu(AltInputMenu(layer), x, y);
}

qint64 PopMenuUseFX(qint64 layer, qint64 x, qint64 y)
{
    return PopValueMenu(AltInputMenu(layer), x, y);
}

qint64 PopMenuLFOShape(qint64 layer, qint64 x, qint64 y)
{
    return PopValueMenu(LFOShapeMenu(layer), x, y);
}

}  // namespace Layer_Module
