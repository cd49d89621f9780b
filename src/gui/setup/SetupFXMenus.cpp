/*
 * Routes menu requests for setup controls to New_SetupModule::STP_ShowMenu. Install gives way to a
 * specialised handler already registered, and its undo step removes only its own registration.
 */
#include "SetupFXMenus.h"

#include <typeinfo>

#include "app/SingleWindows.h"
#include "params/ParamDomainHandler.h"
#include "params/QmSVirPRGCont.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupMenus.h"

namespace SetupFXMenus {

namespace {

constexpr int kSetupDomain = 713;

class SetupMenuHandler : public ParamDomainHandler
{
public:
    void ShowMenu(
        QmSVirPRGCont &, qint64, qint64 second, qint64 parameter, qint64, qint64 dx, qint64 dy) override
    {
        // A number without a definition opens no menu.
        if (const ParamDef *def = New_SetupModule::Definition(parameter))
            New_SetupModule::STP_ShowMenu(*def, int(second), int(dx), int(dy));
    }
};

}  // namespace

void Install()
{
    static SetupMenuHandler handler;
    ParamDomainHandler *current = ParamDomains::Find(kSetupDomain);
    // A plain ParamDomainHandler counts as a free place. Any derived one stays, including this
    // handler, so a second Install adds no second undo step.
    if (current && typeid(*current) != typeid(ParamDomainHandler))
        return;
    ParamDomains::Register(kSetupDomain, &handler);
    SingleWindows::AddUndo([] {
        if (ParamDomains::Find(kSetupDomain) == &handler)
            ParamDomains::Register(kSetupDomain, nullptr);
    });
}

}  // namespace SetupFXMenus
