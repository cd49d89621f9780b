#include "SetupChanges.h"

#include "SetupProgramChoice.h"

#include "New_SetupModule.h"
#include "SetupDefinitions.h"
#include "SetupRefresh.h"
#include "SetupView.h"
#include "SetupZoneLayout.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "model/FXParameterBlock.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "params/ParamDomain.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

namespace New_SetupModule {

namespace {

constexpr int kSetupDomain = 713;
constexpr int kStatus = 2, kChannel = 3, kMidiProgram = 12, kProgram = 93;
constexpr int kAuxFxChannel = 1022, kTempo = 1025, kClockSource = 1026, kTempoFraction = 1027;
constexpr int kTempoCode = 444, kTempoFractionCode = 445;
constexpr int kRiffTempoMode = 276, kRiffTempoFraction = 277, kRiffBpm = 292;
constexpr int kRiffStart = 281, kRiffStop = 285;
constexpr qint64 kMessageMin = -8192, kMessageMax = 8191, kPositionSplit = 8192;

qint64 &cell(int row, int p)
{
    return STP_PAR[size_t(row)][size_t(p)];
}

// A cell that changed as a consequence of another change: the pages take it again.
void announce(int row, int p)
{
    emit NOTIFY().parameterChanged(kSetupDomain, 0, row, p);
}

void changed()
{
    Declaration_Module::SetupHasChanged = true;
}

// The riff tempo travels in whole BPM; its other settings are small codes and pass unchanged.
qint64 wireValue(int p, qint64 v)
{
    return p == kRiffTempoMode && v > 1000 ? v / 100 : v;
}

// A zone parameter message at the definition's address (a drum pad's definition is its mode's).
void sendZone(const ParamDef &def, int zone, qint64 v)
{
    if (const std::optional<NRPN_Module::Message> m = ZoneParameterMessage(def, zone, v))
        return NRPN_Module::Send(*m);
    Diagnostics::log(QStringLiteral("setup parameter %1 has no address: not sent").arg(def.number));
}

void sendZone(int zone, int p, qint64 v)
{
    if (const ParamDef *def = Definition(p))
        return sendZone(*def, zone, v);
    Diagnostics::log(QStringLiteral("setup parameter %1 has no address: not sent").arg(p));
}

void sendBase(int code, qint64 v)
{
    if (VyxSetupClass *setup = Program_Banks_Module::VyxSET.get())
        setup->UpdBase(code, v);
    else
        Diagnostics::log(QStringLiteral("setup base %1 not sent: no setup edit buffer").arg(code));
}

void sendFX(int p, int byte, qint64 v)
{
    if (VyxSetupClass *setup = Program_Banks_Module::VyxSET.get())
        setup->UpdFX(byte, v);
    else
        Diagnostics::log(QStringLiteral("setup parameter %1 not sent: no setup edit buffer").arg(p));
}

void tempoRules(int p, qint64 v)
{
    switch (p) {
    case kClockSource:
        if (v != 0)
            return sendBase(kTempoCode, 0);
        // Back on the internal clock: the setup's own tempo, never below 30 BPM.
        if (Setup_mTempo == 0)
            Setup_mTempo = 120;
        Setup_mTempo = std::max<qint64>(Setup_mTempo, 30);
        cell(0, kTempo) = Setup_mTempo;
        announce(0, kTempo);
        return sendBase(kTempoCode, Setup_mTempo);
    case kTempo:
        Setup_mTempo = v;
        return sendBase(kTempoCode, v);
    case kTempoFraction:
        return sendBase(kTempoFractionCode, v);
    default:
        return;
    }
}

void zoneCommon(const ParamDef &def, int zone, qint64 v)
{
    const int p = def.number;
    if (p == kChannel)
        return Multi_Channel_ValueChanged(zone, v);
    if (p == kProgram)
        return Multi_Program_ValueChanged(zone, v);
    cell(zone, p) = v;
    if (p == kStatus) {
        sendZone(def, zone, v);
        DumpReq_Module::ASK_SETUP_ZONE(0, zone);
    } else if (p == kMidiProgram) {
        // The instrument counts programs from 0 and takes 255 for none.
        sendZone(def, zone, v == 0 ? 255 : v - 1);
    } else {
        sendZone(def, zone, v);
    }
    STP_UpdateZones(def, zone);
    changed();
}

void riff(const ParamDef &def, int zone, qint64 v)
{
    const int p = def.number;
    cell(zone, p) = v;
    if (p >= 250 && p <= 252)
        return Change_Riff_Start(zone, cell(zone, 250), cell(zone, 251), cell(zone, 252));
    if (p >= 253 && p <= 255)
        return Change_Riff_Stop(zone, cell(zone, 253), cell(zone, 254), cell(zone, 255));
    if (p == kRiffTempoMode && v == 1) {
        // "BPM" starts the riff at 120 BPM (the tempo travels in hundredths) with no fraction; the
        // page's tempo fields show that, and the zone block brings it into the store.
        sendZone(zone, kRiffTempoMode, 12000);
        sendZone(zone, kRiffTempoFraction, 0);
    } else if (p == kRiffBpm) {
        sendZone(zone, kRiffTempoMode, cell(zone, kRiffTempoFraction) + 100 * v);
    } else {
        sendZone(def, zone, v);
    }
    STP_UpdateZones(def, zone);
    changed();
}

void routing(const ParamDef &def, int zone, qint64 v)
{
    const int p = def.number;
    if (const std::optional<int> byte = FXParameterBlock::RoutingByte(p))
        sendFX(p, *byte, v);
    else
        Diagnostics::log(QStringLiteral("setup parameter %1 has no FX block byte: not sent").arg(p));
    cell(0, p) = v;
    STP_Update(def, zone);
    // A zone's FX allocation changes what the aux routing offers: the block is read again.
    if (def.group == 13)
        DumpReq_Module::ASK_SETUP_FX(0);
    changed();
}

void sendPosition(int zone, int high, qint64 ticks)
{
    sendZone(zone, high, ticks / kPositionSplit);
    sendZone(zone, high + 1, ticks % kPositionSplit);
}

void showPosition(bool stop, qint64 ticks)
{
    SetupView *view = View();
    if (!view || !VIEWS().IsOpen(OpenViews::Setup) || !view->RiffPageOnShow())
        return;
    const RiffPlace place = RiffPlaceOf(ticks);
    view->SetRiffPosition(stop, place.bar, place.beat, place.tick);
}

void riffPosition(int zone, int first, int position, qint64 bar, qint64 beat, qint64 tick)
{
    cell(zone, first) = bar;
    cell(zone, first + 1) = beat;
    cell(zone, first + 2) = tick;
    const qint64 ticks = RiffTicks(bar, beat, tick);
    cell(zone, position) = ticks;
    announce(zone, position);
    showPosition(position == kRiffStop, ticks);
    sendPosition(zone, position, ticks);
}

}  // namespace

std::optional<NRPN_Module::Message> ZoneParameterMessage(const ParamDef &def, int zone, qint64 value)
{
    if (!def.address.isSet())
        return std::nullopt;
    return NRPN_Module::AnyMessage(
        0, 5, zone, def.address.seg, def.address.ins, def.address.pag, wireValue(def.number, value));
}

bool FitsMessage(const ParamDef &def, qint64 value)
{
    // The riff fields and the BPM travel composed; every other zone value as it is.
    const int p = def.number;
    if (!IsZoneGroup(def.group) || (p >= 250 && p <= 255) || p == kRiffBpm)
        return true;
    const qint64 wire = wireValue(p, value);
    return wire >= kMessageMin && wire <= kMessageMax;
}

bool PutValue(int zone, int parameter, qint64 value)
{
    ParamDomain *setup = ParamDomain::Find(kSetupDomain);
    if (!setup || zone < 0 || zone >= kZones) {
        Diagnostics::log(
            QStringLiteral("setup parameter %1 of zone %2 not changed").arg(parameter).arg(zone + 1));
        return false;
    }
    return setup->Change({ .zone = zone }, parameter, value);
}

void STP_ValueChanged(const ParamDef &def, int zone, qint64 v)
{
    const int p = def.number;
    if (zone < 0 || zone >= kZones || p < 0 || p >= kParameters)
        return;
    if (IsRoutingGroup(def.group))
        return routing(def, zone, v);
    switch (def.group) {
    case 1:
    case 7:
    case 37:
    case 45:
        cell(zone, p) = v;
        sendZone(def, zone, v);
        STP_UpdateZones(def, zone);
        return changed();
    case 3:
        cell(0, p) = v;
        sendBase(p - 1000, v);
        STP_Update(def, 0);
        return changed();
    case 4:
        cell(0, p) = v;
        tempoRules(p, v);
        STP_Update(def, 0);
        return changed();
    case 5:
    case 9:
    case 11:
        cell(0, p) = v;
        sendFX(p, p - 2000, v);
        STP_Update(def, zone);
        return changed();
    case 46:
        // An override output goes out as its own message and is not kept: the instrument's FX
        // block, asked for by the output's button, brings it back.
        NRPN_Module::Send_NRPN_SetFX(1, p - 3700, 6, v);
        return changed();
    case 39:
    case 41:
        Multi_Switch_ValueChanged(def, zone, v);
        return changed();
    case 43:
        return zoneCommon(def, zone, v);
    case 35:
        return riff(def, zone, v);
    default:
        return changed();
    }
}

void Multi_Switch_ValueChanged(const ParamDef &def, int zone, qint64 value)
{
    const int p = def.number;
    cell(zone, p) = value;
    sendZone(def, zone, value);
    // The "On Control" (first page of its group) sets the "OFF Control" with it. The editor keeps
    // and shows what the instrument now holds, so that a later write or file of the setup does
    // not put the old "OFF Control" back.
    if (def.address.pag == 0) {
        if (const ParamDef *off = Definition(p + 1)) {
            cell(zone, p + 1) = value;
            sendZone(*off, zone, value);
            announce(zone, p + 1);
        }
    }
    STP_UpdateZones(def, zone);
}

void Multi_Program_ValueChanged(int zone, qint64 program)
{
    cell(zone, kProgram) = program;
    // The zone's MIDI bank and program follow the program whether or not a window shows it, also
    // for a program kept from a received block that lies outside the store: the choice looks up
    // only programs the store has, and the bank and number controls take what fits their ranges.
    // A program change leaves the setup's changed flag as it was, its bank and number with it.
    const bool changedBefore = Declaration_Module::SetupHasChanged;
    Setup_Menu_Module::SelectPrgForSetup(zone, program);
    Declaration_Module::SetupHasChanged = changedBefore;
    sendZone(zone, kProgram, program);
    if (const ParamDef *def = Definition(kProgram))
        STP_UpdateZones(*def, zone);
}

void Multi_Channel_ValueChanged(int zone, qint64 channel)
{
    // The AUX FX channel (counted from 0) follows the zone when it was on the zone's old channel.
    const bool follows = cell(0, kAuxFxChannel) == cell(zone, kChannel) - 1;
    cell(zone, kChannel) = channel;
    sendZone(zone, kChannel, channel);
    if (const ParamDef *def = Definition(kChannel))
        STP_UpdateZones(*def, zone);
    Multi_Program_ValueChanged(zone, cell(zone, kProgram));
    if (!follows)
        return;
    if (SetupView *view = View(); view && VIEWS().IsOpen(OpenViews::Setup))
        view->DisplayCon(0);
    cell(0, kAuxFxChannel) = channel - 1;
    sendBase(kAuxFxChannel - 1000, channel - 1);
    announce(0, kAuxFxChannel);
    if (const ParamDef *def = Definition(kAuxFxChannel))
        STP_Update(*def, 0);
    DumpReq_Module::ASK_SETUP_BASE(0);
}

void Change_Riff_Start(int zone, qint64 bar, qint64 beat, qint64 tick)
{
    riffPosition(zone, 250, kRiffStart, bar, beat, tick);
}

void Change_Riff_Stop(int zone, qint64 bar, qint64 beat, qint64 tick)
{
    riffPosition(zone, 253, kRiffStop, bar, beat, tick);
}

}  // namespace New_SetupModule
