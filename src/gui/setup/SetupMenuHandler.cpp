/*
 * Connects the setup runtime's menu requests to pop-up menus and chooser windows. A click on a
 * domain 713 control enters at ShowMenu, which hands the parameter's definition to the runtime;
 * the SetupMenuView methods serve the runtime's requests by turning pointer offsets into screen
 * positions or by calling a window. Install registers one shared object for both roles and has to
 * run before either can work.
 */
#include "SetupMenuHandler.h"

#include <QCursor>

#include "Setup_Menu_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "controls/SingleWindows.h"
#include "fx/FXSelect.h"
#include "objects/PatternSelectWindow.h"
#include "params/Layer_Module_Menus.h"
#include "params/ParamDomain.h"
#include "params/SongSelect.h"
#include "setup/SetupMenus.h"

namespace {

QPoint menuAt(int dx, int dy)
{
    // The result is in screen coordinates: a pointer at (500, 300) with offsets (-20, 10) gives
    // (480, 310).
    return QCursor::pos() + QPoint(dx, dy);
}

}  // namespace

void SetupMenuHandler::ShowMenu(
    QmSVirPRGCont &, qint64, qint64 second, qint64 parameter, qint64, qint64 dx, qint64 dy)
{
    const ParamDomain *setup = ParamDomain::Find(713);
    // Nothing opens when the domain is not found or has no definition for the parameter.
    if (const ParamDef *def = setup ? setup->Definition(int(parameter)) : nullptr)
        New_SetupModule::STP_ShowMenu(*def, int(second), int(dx), int(dy));
}

qint64 SetupMenuHandler::PopMenuSetupPar(qint64 kind, qint64 min, qint64 max, int dx, int dy)
{
    const QPoint at = menuAt(dx, dy);
    return Setup_Module::PopMenuSetupPar(kind, min, max, at.x(), at.y());
}

qint64 SetupMenuHandler::PopMenuWheelDes(int dx, int dy)
{
    const QPoint at = menuAt(dx, dy);
    return Setup_Module::PopMenuWheelDes(at.x(), at.y());
}

qint64 SetupMenuHandler::PopMenuLayerPar(int layer, qint64 kind, qint64 min, qint64 max, int dx, int dy)
{
    const QPoint at = menuAt(dx, dy);
    const qint64 chosen = Layer_Module::PopMenuLayerPar(layer, kind, min, max, at.x(), at.y());
    // The layer menus have a no-choice of their own.
    return chosen == Layer_Module::kNoChoice ? Setup_Menu_Module::kNoChoice : chosen;
}

void SetupMenuHandler::FXSelect(int context, int channel, int layer, qint64 chain)
{
    // Without an installed hook the request is dropped silently, whereas SongSelect logs that
    // case.
    if (::FXSelect::ShowMe)
        ::FXSelect::ShowMe(context, channel, layer, chain);
}

void SetupMenuHandler::SongSelect(const QString &context, int zone)
{
    if (::SongSelect::ShowMe)
        ::SongSelect::ShowMe(context, 0, zone, 0, 0);
    else
        Diagnostics::log(QStringLiteral("no window installed: song chooser"));
}

void SetupMenuHandler::PatVelEdit(int context)
{
    ::PatVelEdit::PatVelEdit().ShowMe(context);
}

void SetupMenuHandler::PatShiftEdit(int context)
{
    ::PatShiftEdit::PatShiftEdit().ShowMe(context);
}

void SetupMenuHandler::Install()
{
    // Static storage keeps the registered address valid after Install returns and lets the undo
    // lambda use the handler without a capture.
    static SetupMenuHandler handler;
    ParamDomains::Register(713, &handler);
    ViewRegistry::Register<SetupMenuView>(handler);
    SingleWindows::AddUndo([] {
        ParamDomains::Register(713, nullptr);
        ViewRegistry::Withdraw<SetupMenuView>(handler);
    });
}
