#include "Preset_Module.h"

#include "app/Diagnostics.h"

namespace Preset_Module {

void Load_Extras()
{
    Diagnostics::log(QStringLiteral("not available yet: extra factory objects"));
}

}  // namespace Preset_Module
