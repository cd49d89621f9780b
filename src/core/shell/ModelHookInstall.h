#pragma once

namespace ModelHookInstall {

// Installs what the edit buffers hand up to the feature areas: the page values of the program
// and setup pages, the virtual parameter tables, speech and list mode, and the algorithm diagram.
// Part of StartUP_Module::InstallCoreHandlers; calling it again changes nothing.
void InstallModelHooks();

}  // namespace ModelHookInstall
