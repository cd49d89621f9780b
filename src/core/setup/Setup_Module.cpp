#include "Setup_Module.h"

#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"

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
