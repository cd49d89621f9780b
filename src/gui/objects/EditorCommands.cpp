/*
 * Shows the program, layer and setup windows by name, each with its own window variable in
 * Declaration_Module. Shared state is set before the window shows.
 */
#include "EditorCommands.h"

#include "app/StandInWindow.h"
#include "app/Declaration_Module.h"
#include "objects/CommandModule.h"

namespace CommandModule {

void Edit_Program(qint64, bool)
{
    Loaded_PN = true;
    StandInWindow::Named(QStringLiteral("PrgCOMM"), &Declaration_Module::PrgCOMM_Win).show();
}

// Only the layer is used; channel and flag are ignored.
void Edit_Layer(qint64, qint64 layer, bool)
{
    Declaration_Module::CUR_LAYER = int(layer);
    StandInWindow::Named(QStringLiteral("LAYR"), &Declaration_Module::LAYR_Win).show();
}

void Edit_Setup(bool) { StandInWindow::Named(QStringLiteral("SetupWin"), &Declaration_Module::Setup_Win).show(); }

}  // namespace CommandModule
