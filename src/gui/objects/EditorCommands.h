#pragma once
#include <QtGlobal>

// Opening the program, layer, zone, setup and FX chain editors. With openWindow the editor window
// is shown and asks the instrument itself when it comes to the front; without (spoken list mode,
// the layer window's own selector) the displays are filled from the editor's data and the
// requests go out here. The windows of every floor ask for an editor through these; the application
// (app/EditorCommands.cpp) carries them out, as it is the one that knows every editor window.
namespace CommandModule {

void Edit_Program(qint64 channel, bool openWindow);
void Edit_Layer(qint64 channel, qint64 layer, bool openWindow);
void Edit_Zone(qint64 zone);
void Edit_Setup(bool openWindow);
void Edit_FXChain(qint64 context, qint64 layer, bool openWindow);
// Opens the organ window when the core asks for it in place of the program-common window.
void InstallEditorRequests();

}  // namespace CommandModule
