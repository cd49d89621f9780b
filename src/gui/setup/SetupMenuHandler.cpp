#include "SetupMenuHandler.h"

#include "app/SingleWindows.h"
#include "params/ParamDomain.h"
#include "setup/SetupMenus.h"

void SetupMenuHandler::ShowMenu(
    QmSVirPRGCont &, qint64, qint64 second, qint64 parameter, qint64, qint64 dx, qint64 dy)
{
    // What the click opens, and the one road of the chosen value, are the setup runtime's.
    const ParamDomain *setup = ParamDomain::Find(713);
    if (const ParamDef *def = setup ? setup->Definition(int(parameter)) : nullptr)
        New_SetupModule::STP_ShowMenu(*def, int(second), int(dx), int(dy));
}

void SetupMenuHandler::Install()
{
    static SetupMenuHandler handler;
    ParamDomains::Register(713, &handler);
    SingleWindows::AddUndo([] { ParamDomains::Register(713, nullptr); });
}
