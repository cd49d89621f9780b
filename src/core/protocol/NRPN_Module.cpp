// The parameter message sender, the organ address table and the setup and master senders.

#include "NRPN_Module.h"

#include <algorithm>

#include "MessageSender.h"
#include "NRPN_Addresses.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"

namespace NRPN_Module {

namespace {

qint64 dataByte(qint64 v) { return std::clamp<qint64>(v, 0, 127); }

// The output the held address was sent through.
quint64 heldOnOutput = 0;

const NRPN_Addresses::Page *findPage(const auto &table, qint64 parameter)
{
    for (const NRPN_Addresses::Page &row : table)
        if (row.parameter == parameter)
            return &row;
    return nullptr;
}

}  // namespace

ValuePair Split(qint64 value)
{
    // A value beyond the 14-bit range would otherwise put a status byte into the data bytes.
    const qint64 v = std::clamp<qint64>(value, -8192, 8191) + 8192;
    return {v / 128, v % 128};
}

void Reset()
{
    NRPN_0 = NRPN_1 = NRPN_2 = NRPN_3 = NRPN_4 = NRPN_5 = 0;
}

Address Held() { return {NRPN_0, NRPN_1, NRPN_2, NRPN_3, NRPN_4, NRPN_5}; }

QList<QByteArray> Controllers(const Address &held, const Message &m)
{
    const qint64 channel = m.to.channel;
    if (channel < 0 || channel > 15)
        return {};
    const qint64 dom = dataByte(m.to.dom), lay = dataByte(m.to.lay), seg = dataByte(m.to.seg),
                 ins = dataByte(m.to.ins), pag = dataByte(m.to.pag);
    const int status = 0xB0 + int(channel);
    QList<QByteArray> out;
    const auto controller = [&](int number, qint64 value) {
        out.append(MIDI_Module::ShortBlock(status, number, int(value)));
    };
    if (dom != held.dom || channel != held.channel) {
        controller(110, dom);
        controller(111, lay);
        controller(112, seg);
        controller(113, ins);
    } else if (lay != held.lay) {
        controller(111, lay);
        controller(112, seg);
        controller(113, ins);
    } else {
        if (seg != held.seg)
            controller(112, seg);
        if (ins != held.ins)
            controller(113, ins);
    }
    controller(114, pag);
    controller(118, dataByte(m.msb));
    controller(119, dataByte(m.lsb));
    return out;
}

Message AnyMessage(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    const ValuePair v = Split(value);
    return {{channel, dom, lay, seg, ins, pag}, v.msb, v.lsb};
}

void Send(const Message &m)
{
    // An instrument on a newly opened output has heard none of the earlier messages.
    if (heldOnOutput != MIDI_Module::OutputOpenings) {
        Reset();
        heldOnOutput = MIDI_Module::OutputOpenings;
    }
    const QList<QByteArray> stream = Controllers(Held(), m);
    if (stream.isEmpty()) {
        Diagnostics::log(QStringLiteral("parameter message for channel %1 not sent").arg(m.to.channel));
        return;
    }
    MessageSender::Send(stream);
    NRPN_0 = m.to.channel;
    NRPN_1 = dataByte(m.to.dom);
    NRPN_2 = dataByte(m.to.lay);
    NRPN_3 = dataByte(m.to.seg);
    NRPN_4 = dataByte(m.to.ins);
    NRPN_5 = dataByte(m.to.pag);
    emit NOTIFY().parameterMessageSent(NRPN_0, NRPN_1, NRPN_2, NRPN_3, NRPN_4, NRPN_5, dataByte(m.msb),
                                       dataByte(m.lsb));
}

void Send_NRPN(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb)
{
    Send({{channel, dom, lay, seg, ins, pag}, msb, lsb});
}

void Send_NRPN_Any(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    Send(AnyMessage(channel, dom, lay, seg, ins, pag, value));
}

void Thru_Controller(int controller)
{
    if (controller >= 110 && controller <= 113)
        NRPN_1 = 0;
}

// --- Address tables

std::array<qint64, 3> Get_Layer_NRPN(qint64 parameter)
{
    if (parameter < 0 || parameter >= kLayerAddresses)
        return {0, 0, 0};
    const NRPN_Addresses::Place &at = NRPN_Addresses::kLayerPlaces[size_t(parameter)];
    return {at.seg, at.ins, at.pag};
}

std::array<qint64, 3> Get_Prog_NRPN(qint64 parameter)
{
    for (const NRPN_Addresses::Run &r : NRPN_Addresses::kProgramCommon)
        if (parameter >= r.first && parameter <= r.last) {
            const qint64 k = parameter - r.first;
            return {r.seg, r.ins + r.insStep * k, r.pag + r.pagStep * k};
        }
    return {0, 0, 0};
}

std::optional<Message> QrnMessage(qint64 channel, qint64 parameter, qint64 value)
{
    if (parameter < 0 || parameter >= kQrnAddresses)
        return std::nullopt;
    const NRPN_Addresses::Place &at = NRPN_Addresses::kQrnPlaces[size_t(parameter)];
    if (!at.listed && at.seg + at.pag == 0)
        return std::nullopt;
    return AnyMessage(channel, 3, 0, at.seg, at.ins, at.pag, value);
}

bool Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value)
{
    if (parameter < 0 || parameter >= kQrnAddresses) {
        Diagnostics::log(QStringLiteral("organ parameter %1 has no address").arg(parameter));
        return false;
    }
    const std::optional<Message> m = QrnMessage(channel, parameter, value);
    if (m)
        Send(*m);
    return m.has_value();
}

// --- Setup and master

Message SetupBaseMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    return AnyMessage(0, 4, 0, seg, ins, pag, value);
}

Message SetupFXMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    return AnyMessage(0, 6, 0, seg, ins, pag, value);
}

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
    if (!sendIf(SetupZoneMessage(channel, zone, parameter, value)))
        Diagnostics::log(QStringLiteral("setup parameter %1 has no address: not sent").arg(parameter));
}

void Send_NRPN_MstComm(qint64 parameter, qint64 value) { sendIf(MasterCommonMessage(parameter, value)); }

void Send_NRPN_MstMIDI(qint64 parameter, qint64 value) { sendIf(MasterMIDIMessage(parameter, value)); }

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
