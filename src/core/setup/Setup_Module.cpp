#include "Setup_Module.h"

#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "params/ParamDomain.h"

namespace Setup_Module {

namespace {
constexpr int kZoneChannelParameter = 3;
constexpr int kSetupDomain = 713;
}  // namespace

void Set_Zone_Channel(qint64 zone, qint64 channel)
{
    // As a change of the zone's "Channel" control: the setup domain checks the range, keeps the
    // value, sends it and runs the zone channel's follow-ups.
    ParamDomain *setup = ParamDomain::Find(kSetupDomain);
    if (!setup || !setup->Change({ .zone = int(zone) }, kZoneChannelParameter, channel))
        Diagnostics::log(QStringLiteral("zone %1 channel %2 ignored").arg(zone).arg(channel));
}

bool STP_ValueChanged(qint64 zone, qint64 parameter, qint64 value)
{
    struct Range
    {
        qint64 parameter, min, max;
    };
    // The zone values other windows choose: the status and the program.
    static constexpr Range kRanges[]
        = { { kZoneStatus, 1, 6 }, { kZoneProgram, 0, VyxClass::kStoreEntries - 1 } };
    const Range *range = nullptr;
    for (const Range &r : kRanges)
        if (r.parameter == parameter)
            range = &r;
    if (!range || zone < 0 || zone >= qint64(STP_PAR.size()) || value < range->min || value > range->max)
        return false;
    STP_PAR[size_t(zone)][parameter] = value;
    if (Program_Banks_Module::VyxSET)
        Program_Banks_Module::VyxSET->Upd_Zone(int(zone), int(parameter), value);
    emit NOTIFY().setupZoneChanged(int(zone));
    return true;
}

}  // namespace Setup_Module
