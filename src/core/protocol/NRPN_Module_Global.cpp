// The messages of the instrument-wide parameters: the setup and the master, all on channel 0.

#include "NRPN_Module.h"

#include "NRPN_Addresses.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"

namespace NRPN_Module {

namespace {

// Scans the table in order and takes the first row with this parameter. The pointer refers into
// the table itself, so the table must outlive it, and null tells the callers that no message
// exists for the parameter.
const NRPN_Addresses::Page *findPage(const auto &table, qint64 parameter)
{
    for (const NRPN_Addresses::Page &row : table)
        if (row.parameter == parameter)
            return &row;
    return nullptr;
}

}  // namespace

Message SetupBaseMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    return AnyMessage(0, 4, 0, seg, ins, pag, value);
}

Message SetupFXMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    return AnyMessage(0, 6, 0, seg, ins, pag, value);
}

// The result is empty both when no address provider is registered and when the provider has no
// address for the parameter. The address supplies only segment, instance and page; channel and
// zone go into the message as the caller gave them.
std::optional<Message> SetupZoneMessage(qint64 channel, qint64 zone, qint64 parameter, qint64 value)
{
    // The riff tempo comes in hundredths; its other settings are small codes and pass unchanged.
    if (parameter == 276 && value > 1000)
        value /= 100;
    const auto *addresses = ViewRegistry::Require<SetupZoneAddresses>("the address of a setup parameter");
    const std::optional<SetupAddress> address
        = addresses ? addresses->SetupZoneAddress(parameter) : std::nullopt;
    if (!address)
        return std::nullopt;
    return AnyMessage(channel, 5, zone, address->seg, address->ins, address->pag, value);
}

// Common and MIDI parameters share the second argument 14 and differ in segment, 0 here and 1 for
// MIDI, so a row looked up in the wrong table would address the other block.
std::optional<Message> MasterCommonMessage(qint64 parameter, qint64 value)
{
    if (const NRPN_Addresses::Page *row = findPage(NRPN_Addresses::kMasterCommon, parameter))
        return AnyMessage(0, 14, 0, 0, 0, row->pag, value);
    return std::nullopt;
}

std::optional<Message> MasterMIDIMessage(qint64 parameter, qint64 value)
{
    if (const NRPN_Addresses::Page *row = findPage(NRPN_Addresses::kMasterMIDI, parameter))
        return AnyMessage(0, 14, 0, 1, 0, row->pag, value);
    return std::nullopt;
}

std::optional<Message> MasterEQMessage(qint64 parameter, qint64 value)
{
    // Only odd parameters from 189 to 217 have a page. They map to consecutive pages from 3: 189
    // gives 3, 191 gives 4 and 217 gives 17.
    if (parameter < 189 || parameter > 217 || parameter % 2 == 0)
        return std::nullopt;
    return AnyMessage(0, 15, 0, 3, 0, (parameter - 189) / 2 + 3, value);
}

std::optional<Message> MasterCOMPMessage(qint64 parameter, qint64 value)
{
    // The compressor controls are 231-279; below them the page rule would run into pages of the
    // compressor's neighbours and, further down, into negative pages.
    if (parameter < 231 || parameter > 279)
        return std::nullopt;
    // Two parameter numbers make one page step, counted from page 3: 231 gives 3, 233 gives 4 and
    // 279 gives 27.
    return AnyMessage(0, 15, 0, 5, 0, (parameter - 231) / 2 + 3, value);
}

std::optional<Message> MasterCERouteMessage(qint64 parameter, qint64 value)
{
    // "Mode" (284) has no page of its own: page 0 would set the aux 1 override chain.
    const NRPN_Addresses::Page *row = findPage(NRPN_Addresses::kMasterRouting, parameter);
    if (!row)
        return std::nullopt;
    return AnyMessage(0, 15, 0, 0, 0, row->pag, value);
}

Message MasterFXMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    return AnyMessage(0, 15, 0, seg, ins, pag, value);
}

namespace {

// The result says whether there was a message to send, not whether the instrument took it.
bool sendIf(const std::optional<Message> &m)
{
    if (m)
        Send(*m);
    return m.has_value();
}

}  // namespace

void Send_NRPN_SetB(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    Send(SetupBaseMessage(seg, ins, pag, value));
}

void Send_NRPN_SetFX(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    Send(SetupFXMessage(seg, ins, pag, value));
}

void Send_NRPN_Setup_Zone(qint64 channel, qint64 zone, qint64 parameter, qint64 value)
{
    // The log line also appears when the address provider is missing, since both cases arrive here
    // as an empty message.
    if (!sendIf(SetupZoneMessage(channel, zone, parameter, value)))
        Diagnostics::log(QStringLiteral("setup parameter %1 has no address: not sent").arg(parameter));
}

// A parameter outside the table is dropped without a log line or a result, unlike the setup zone
// sender above.
void Send_NRPN_MstComm(qint64 parameter, qint64 value) { sendIf(MasterCommonMessage(parameter, value)); }

void Send_NRPN_MstMIDI(qint64 parameter, qint64 value) { sendIf(MasterMIDIMessage(parameter, value)); }

// False means the parameter is not an equalizer control and nothing went out, which lets a caller
// tell it from one that was sent.
bool Send_NRPN_MstEQ(qint64 parameter, qint64 value) { return sendIf(MasterEQMessage(parameter, value)); }

bool Send_NRPN_MstCOMP(qint64 parameter, qint64 value) { return sendIf(MasterCOMPMessage(parameter, value)); }

bool Send_NRPN_MstCERoute(qint64 parameter, qint64 value)
{
    return sendIf(MasterCERouteMessage(parameter, value));
}

void Send_NRPN_MstFX(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    Send(MasterFXMessage(seg, ins, pag, value));
}

}  // namespace NRPN_Module
