#include "Setup_Module.h"

#include "app/Diagnostics.h"
#include "model/Program_Banks_Module.h"

namespace Setup_Module {

namespace {
constexpr int kZoneChannelParameter = 3;
}

void Set_Zone_Channel(qint64 zone, qint64 channel)
{
    if (channel < 1 || channel > 16 || zone < 0 || zone >= 16 || !Program_Banks_Module::VyxSET) {
        Diagnostics::log(QStringLiteral("zone %1 channel %2 ignored").arg(zone).arg(channel));
        return;
    }
    Program_Banks_Module::VyxSET->Upd_Zone(int(zone), kZoneChannelParameter, channel);
}

}  // namespace Setup_Module
