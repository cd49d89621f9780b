#include "Layer_Menu_Module.h"

#include <QString>

#include "app/Diagnostics.h"

namespace Layer_Menu_Module {

namespace {

void unavailable(const char *menu, int channel, int layer, int command)
{
    // The copy, paste and initialise services are not part of the editor yet.
    Diagnostics::log(QStringLiteral("%1 command %2 for channel %3 layer %4 is not available")
                         .arg(QLatin1String(menu))
                         .arg(command)
                         .arg(channel)
                         .arg(layer));
}

}  // namespace

void HandlerPopUpEdit(int channel, int layer, int command) { unavailable("layer edit", channel, layer, command); }

void HandlerPopUpOne(int channel, int layer, int code) { unavailable("one-layer", channel, layer, code); }

}  // namespace Layer_Menu_Module
