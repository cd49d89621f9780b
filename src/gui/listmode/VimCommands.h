#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The commands of the spoken list mode: the list's command rows and the window's Menus items run
// the editor's own functions for writing, the action lists, the program information and the
// layer information.
namespace VIMS_Module {

void CMD_PRG_WriteProgram();
void CMD_STP_WriteSetup();
// Both ask "Write Master Settings?"; Yes has the instrument store its master settings.
void CMD_MST_WriteMasterTable();
void CMD_MST_WriteMasterMIDI();
void CMD_PRG_ProgramMenu();
void CMD_STP_SetupMenu();
void CMD_LAY_LayerMenu(int layer);
void CMD_ZON_ZoneMenu(int zone);
void CMD_PRG_Info();
// The lines describing a layer of the program being edited, as its strip in the program editor
// shows it; none for a layer the strip has no button for.
std::optional<QStringList> CMD_LAY_LayerInfo(int layer);

}  // namespace VIMS_Module

namespace VimCommands {

// Runs the command a text names ("Write Program", "Zone Menu" ...), with the layer or zone it is for.
void Run(const QString &command, int index);
// Installs the commands, the window's search box and the layer lines for the controller, and
// the rest of opening a program's editing; undone when the editor closes.
void Install();

}  // namespace VimCommands
