#include "ModelHooks.h"

#include "app/Diagnostics.h"

namespace ModelHooks {

Hooks &Installed()
{
    static Hooks hooks;
    return hooks;
}

void Missing(const char *hook)
{
    Diagnostics::log(QStringLiteral("no %1 installed: step skipped").arg(QLatin1String(hook)));
}

}  // namespace ModelHooks
