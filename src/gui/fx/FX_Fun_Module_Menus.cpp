/*
 * Converts the modulation-source entries into Layer_Module's value-menu form, recursing through
 * submenus, and pops the result up at the given point.
 */
#include "FX_Fun_Module_Menus.h"

#include "fx/FXModSourceMenu.h"
#include "params/Layer_Module_Menus.h"

namespace FX_Fun_Module {

namespace {

Layer_Module::ValueMenu valueMenu(const std::vector<FXMenuEntry> &entries)
{
    Layer_Module::ValueMenu menu;
    for (const FXMenuEntry &e : entries)
        menu.append({ e.caption, e.number, e.isSubmenu() ? valueMenu(e.items) : Layer_Module::ValueMenu() });
    return menu;
}

}  // namespace

qint64 PopMenuModFX(qint64 x, qint64 y)
{
    const qint64 chosen = Layer_Module::PopValueMenu(valueMenu(ModSourceMenu()), x, y);
    // The two modules each have their own no-choice constant, so Layer_Module's is translated
    // here.
    return chosen == Layer_Module::kNoChoice ? kNoChoice : chosen;
}

}  // namespace FX_Fun_Module
