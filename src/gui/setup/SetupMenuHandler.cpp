#include "SetupMenuHandler.h"

#include <QCursor>

#include "Setup_Menu_Module.h"
#include "SongSelect.h"
#include "app/SingleWindows.h"
#include "fx/FXSelect.h"
#include "params/QmSVirPRGCont.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupMenus.h"

namespace {
constexpr qint64 kDestinationKind = 18;
}  // namespace

void SetupMenuHandler::ShowMenu(
    QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64, qint64 dx, qint64 dy)
{
    // A switch or a step takes its next value at once, an FX chain opens the chain chooser and the
    // riff's song the song chooser, as the setup runtime's menu rules say; every other control
    // offers its values. The choosers apply a pick themselves.
    if (const ParamDef *def = New_SetupModule::Definition(parameter)) {
        const New_SetupModule::SetupMenu m = New_SetupModule::MenuFor(*def, int(second));
        if (m.kind == New_SetupModule::SetupMenu::Value) {
            control.PutValue(first, second, m.value);
            return;
        }
        if (m.kind == New_SetupModule::SetupMenu::FXChain) {
            if (FXSelect::ShowMe)
                FXSelect::ShowMe(m.context, 0, 0, m.value);
            return;
        }
        if (m.kind == New_SetupModule::SetupMenu::Song) {
            if (SongSelect::ShowMe)
                SongSelect::ShowMe(QStringLiteral("SSSR"), 0, second, 0, 0);
            return;
        }
    }
    const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
    const qint64 chosen = control.Param == kDestinationKind
        ? Setup_Module::PopMenuWheelDes(at.x(), at.y())
        : Setup_Module::PopMenuSetupPar(control.Param, control.Min, control.Max, at.x(), at.y());
    if (chosen != Setup_Menu_Module::kNoChoice)
        control.PutValue(first, second, chosen);
}

void SetupMenuHandler::Install()
{
    static SetupMenuHandler handler;
    ParamDomains::Register(713, &handler);
    SingleWindows::AddUndo([] { ParamDomains::Register(713, nullptr); });
}
