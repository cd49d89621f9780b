#pragma once
#include <QtGlobal>

// The program arrangement window as far as the program menus use it: save the arrangement of a
// channel's program to a file, or load one. The window itself is not built yet; its place holder
// takes the request.
namespace ProgramLoader {

void SaveProgram(qint64 programId, qint64 channel);
void LoadProgram(qint64 programId, qint64 channel);

}  // namespace ProgramLoader
