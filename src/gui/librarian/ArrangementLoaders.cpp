/*
 * Maps an action name to one setup loader call: "SaveSetup" saves, "LoadSetup" loads, and any
 * other name falls through to ShowMeX.
 */
#include "ArrangementLoaders.h"

#include "librarian/SetupLoader.h"

namespace ArrangementLoaders {

void OpenSetupLoader(const char *action, qint64 setupId)
{
    const QLatin1String name(action);
    if (name == QLatin1String("SaveSetup"))
        SetupLoader().SaveSetup(setupId);
    else if (name == QLatin1String("LoadSetup"))
        SetupLoader().LoadSetup(setupId);
    else
        SetupLoader().ShowMeX(setupId);
}

}  // namespace ArrangementLoaders
