#pragma once
#include <QtGlobal>

// The setup arrangement window as far as the menus open it: an action ("SaveSetup", "LoadSetup")
// on a setup.
namespace ArrangementLoaders {

void OpenSetupLoader(const char *action, qint64 setupId);

}  // namespace ArrangementLoaders
