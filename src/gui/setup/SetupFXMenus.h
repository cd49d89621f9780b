#pragma once

// The setup's value menus (New_SetupModule::STP_ShowMenu: switches, steps, lists, choosers) for
// the drawn setup controls, installed while no other handler of the setup domain is.
namespace SetupFXMenus {

void Install();

}  // namespace SetupFXMenus
