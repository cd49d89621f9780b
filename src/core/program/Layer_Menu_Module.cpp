#include "Layer_Menu_Module.h"

#include <QString>

#include "app/Diagnostics.h"

namespace Layer_Menu_Module {

void HandlerPopUpEdit(int channel, int layer, int command)
{
    // The copy, paste and initialise services are not part of the editor yet.
    Diagnostics::log(QStringLiteral("layer command %1 for channel %2 layer %3 is not available")
                         .arg(command)
                         .arg(channel)
                         .arg(layer));
}

}  // namespace Layer_Menu_Module
