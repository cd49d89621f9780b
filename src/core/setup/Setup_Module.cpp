/*
 * Writes a zone's channel into the setup edit buffer through the parameter change path, and logs
 * an assignment that is refused.
 */
#include "Setup_Module.h"

#include "SetupChanges.h"
#include "app/Diagnostics.h"

namespace Setup_Module {

namespace {
constexpr int kZoneChannelParameter = 3;
}

void Set_Zone_Channel(qint64 zone, qint64 channel)
{
    // The zone is tested first, so PutValue and the narrowing to int see only 0 to 15.
    if (zone < 0 || zone >= 16 || !New_SetupModule::PutValue(int(zone), kZoneChannelParameter, channel))
        Diagnostics::log(QStringLiteral("zone %1 channel %2 ignored").arg(zone).arg(channel));
}

}  // namespace Setup_Module
