/*
 * Passes a menu tree to the registered view and returns its answer, or kNoChoice without a view.
 */
#include "VPTMenu.h"

#include "app/ViewRegistry.h"

namespace VPTMenu {

qint64 Pop(const Items &items, qint64 x, qint64 y)
{
    MenuView *view = ViewRegistry::Require<MenuView>("the virtual parameter table's pop-up menu");
    return view ? view->Pop(items, x, y) : kNoChoice;
}

}  // namespace VPTMenu
