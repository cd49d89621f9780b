#include "SetupDomain.h"

#include "New_SetupModule.h"
#include "SetupDefinitions.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "model/FXParameterBlock.h"
#include "model/Program_Banks_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

namespace {

constexpr int kAllocation = 13;
constexpr int kChannelOutput = 46;

// The row of the store: the zone's, or row 0 for what belongs to the whole setup.
int rowOf(const ParamDef &def, const ParamAt &at)
{
    switch (def.group) {
    case 1:
    case 7:
    case 35:
    case 37:
    case 39:
    case 41:
    case 43:
    case 45:
        return at.zone;
    default:
        return 0;
    }
}

// The byte of the setup FX block an FX group edits: the EQ and compressor (2189-2300) at
// parameter - 2000, the aux-FX routing by its number; none for the groups sent otherwise.
std::optional<int> fxByte(int group, int p)
{
    switch (group) {
    case 5:
    case 9:
    case 11:
        return p - 2000;
    case 13:
    case 17:
    case 19:
    case 23:
    case 25:
    case 27:
    case 29:
    case 31:
    case 33:
        return FXParameterBlock::RoutingByte(p);
    default:
        return std::nullopt;
    }
}

}  // namespace

SetupDomain::SetupDomain()
    : ParamDomain(713, "setup", Context::Zone,
        { std::begin(New_SetupModule::kSetupTables), std::end(New_SetupModule::kSetupTables) })
{
}

std::optional<qint64> SetupDomain::Value(const ParamAt &at, int number) const
{
    const ParamDef *def = Definition(number);
    if (!def || at.zone < 0 || at.zone >= New_SetupModule::kZones || number >= New_SetupModule::kParameters)
        return std::nullopt;
    return New_SetupModule::STP_PAR[size_t(rowOf(*def, at))][size_t(number)];
}

QString SetupDomain::ValueText(const ParamAt &, int number, qint64 value) const
{
    const ParamDef *def = Definition(number);
    if (!def || def->group == -1)
        return QString::number(value);
    return Texts().setupText(def->text, value);
}

bool SetupDomain::Store(const ParamAt &at, const ParamDef &def, qint64 value)
{
    if (at.zone < 0 || at.zone >= New_SetupModule::kZones || def.number >= New_SetupModule::kParameters) {
        Log(def.number, QStringLiteral("of zone %1: no such zone").arg(at.zone));
        return false;
    }
    // A channel output goes to the instrument alone; the FX block brings it back.
    if (def.group == kChannelOutput)
        return true;
    // An effect value has its place in the setup FX block: without the block there is nothing
    // to write it into, so the edit is refused rather than lost on the way.
    if (const std::optional<int> byte = fxByte(def.group, def.number)) {
        const VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
        const int last = *byte + (*byte >= 34 && *byte <= 164 ? 1 : 0);
        if (!setup || last >= setup->DAT_F.size()) {
            Log(def.number, QStringLiteral("not changed: no setup FX block from the instrument yet"));
            emit NOTIFY().statusText(QStringLiteral(
                "The setup's effects have not arrived from the instrument yet: the change was not made."));
            return false;
        }
    }
    New_SetupModule::STP_PAR[size_t(rowOf(def, at))][size_t(def.number)] = value;
    return true;
}

void SetupDomain::Send(const ParamAt &at, const ParamDef &def, qint64 value)
{
    VyxSetupClass *setup = Program_Banks_Module::VyxSET.get();
    const int p = def.number;
    switch (def.group) {
    case 35:
        // The riff start and stop fields travel as positions, which their own page composes.
        if (p >= 250 && p <= 255)
            return;
        // The tempo in BPM goes out as the riff tempo in hundredths with its fraction.
        if (p == 292)
            return NRPN_Module::Send_NRPN_Setup_Zone(
                0, at.zone, 276, New_SetupModule::STP_PAR[size_t(at.zone)][277] + 100 * value);
        [[fallthrough]];
    case 1:
    case 7:
    case 37:
    case 39:
    case 41:
    case 43:
    case 45:
        NRPN_Module::Send_NRPN_Setup_Zone(0, at.zone, p, value);
        return;
    case 3:
        if (setup)
            setup->UpdBase(p - 1000, value);
        return;
    default:
        break;
    }
    if (def.group == kChannelOutput) {
        NRPN_Module::Send_NRPN_SetFX(1, p - 3700, 6, value);
        return;
    }
    if (const std::optional<int> byte = fxByte(def.group, p)) {
        if (setup)
            setup->UpdFX(*byte, value);
        else
            Log(p, QStringLiteral("not sent: no setup edit buffer"));
        // The instrument settles the allocation of the other channels: read the block back.
        if (def.group == kAllocation)
            DumpReq_Module::ASK_SETUP_FX(0);
    }
}
