#pragma once
#include <QtGlobal>

// The program and setup arrangement windows as far as the menus open them: an action ("ShowMeX",
// "SaveProgram", "LoadProgram", "SaveSetup", "LoadSetup") on a program or setup. The setup window
// takes its requests; the program window is not built yet and its place holder takes them.
namespace ArrangementLoaders {

void OpenProgramLoader(const char *action, qint64 programId, qint64 channel);
void OpenSetupLoader(const char *action, qint64 setupId);

}  // namespace ArrangementLoaders
