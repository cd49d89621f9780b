#pragma once

// Pops the virtual parameter table's pick menus (core/vpt/VPTMenu.h) as pop-up menus, and opens
// the layer page's value menu for the modulation lookups.
namespace VPTMenus {

// Installs the popper and the layer value menu the core reaches them through.
void Install();

}  // namespace VPTMenus
