#pragma once
#include <QtGlobal>

// The program and setup arrangement windows as far as the menus open them: an action ("ShowMeX",
// "SaveProgram", "LoadProgram", "SaveSetup", "LoadSetup") on a program or setup. The windows are
// not built yet; their place holders take the request.
namespace ArrangementLoaders {

void OpenProgramLoader(const char *action, qint64 programId, qint64 channel);
void OpenSetupLoader(const char *action, qint64 setupId);

}  // namespace ArrangementLoaders
