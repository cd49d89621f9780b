#include "SetupMenuHandler.h"

#include <QCursor>

#include "Setup_Menu_Module.h"
#include "app/SingleWindows.h"
#include "params/QmSVirPRGCont.h"

namespace {
constexpr qint64 kDestinationKind = 18;
}  // namespace

void SetupMenuHandler::ShowMenu(
    QmSVirPRGCont &control, qint64 first, qint64 second, qint64, qint64, qint64 dx, qint64 dy)
{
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
