// The parameter message sender, the organ address table and the setup and master senders.

#include "NRPN_Module.h"

#include <algorithm>

#include "app/CallHandler.h"
#include "NRPN_Addresses.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "midi/MIDI_Module.h"

namespace NRPN_Module {

namespace {

qint64 dataByte(qint64 v) { return std::clamp<qint64>(v, 0, 127); }

void controller(int status, int number, qint64 value)
{
    // Parameter messages are always offered to the virtual output as well.
    MIDI_Module::Send_CC(true, status, number, int(value));
}

template <typename Table>
void fill(const Table &runs, auto &segs, auto &inss, auto &pags, bool *marks)
{
    for (const NRPN_Addresses::Run &r : runs)
        for (int p = r.first; p <= r.last; ++p) {
            segs[p] = r.seg;
            inss[p] = r.ins + r.insStep * (p - r.first);
            pags[p] = r.pag + r.pagStep * (p - r.first);
            if (marks)
                marks[p] = true;
        }
}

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

void Send_NRPN(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb)
{
    if (channel < 0 || channel > 15) {
        Diagnostics::log(QStringLiteral("parameter message for channel %1 not sent").arg(channel));
        return;
    }
    dom = dataByte(dom);
    lay = dataByte(lay);
    seg = dataByte(seg);
    ins = dataByte(ins);
    pag = dataByte(pag);
    const int status = 0xB0 + int(channel);
    if (dom != NRPN_1 || channel != NRPN_0) {
        controller(status, 110, dom);
        controller(status, 111, lay);
        controller(status, 112, seg);
        controller(status, 113, ins);
    } else if (lay != NRPN_2) {
        controller(status, 111, lay);
        controller(status, 112, seg);
        controller(status, 113, ins);
    } else {
        if (seg != NRPN_3)
            controller(status, 112, seg);
        if (ins != NRPN_4)
            controller(status, 113, ins);
    }
    controller(status, 114, pag);
    controller(status, 118, dataByte(msb));
    controller(status, 119, dataByte(lsb));
    NRPN_0 = channel;
    NRPN_1 = dom;
    NRPN_2 = lay;
    NRPN_3 = seg;
    NRPN_4 = ins;
    NRPN_5 = pag;
    emit NOTIFY().parameterMessageSent(channel, dom, lay, seg, ins, pag, dataByte(msb), dataByte(lsb));
}

void Send_NRPN_Any(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 value)
{
    const ValuePair v = Split(value);
    Send_NRPN(channel, dom, lay, seg, ins, pag, v.msb, v.lsb);
}

void Thru_Controller(int controller)
{
    if (controller >= 110 && controller <= 113)
        NRPN_1 = 0;
}

// --- Address tables

void Set_Layer_NRPN()
{
    LayerSetNRPN = true;
    fill(NRPN_Addresses::kLayer, NR_LAY_S, NR_LAY_I, NR_LAY_P, nullptr);
}

void Set_Qrn_NRPN()
{
    QrnSetNRPN = true;
    fill(NRPN_Addresses::kQrn, NR_Qrn_S, NR_Qrn_I, NR_Qrn_P, NR_Qrn_On.data());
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

bool Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value)
{
    if (!QrnSetNRPN)
        Set_Qrn_NRPN();
    if (parameter < 0 || parameter >= kQrnAddresses) {
        Diagnostics::log(QStringLiteral("organ parameter %1 has no address").arg(parameter));
        return false;
    }
    const auto p = size_t(parameter);
    if (!NR_Qrn_On[p] && NR_Qrn_S[p] + NR_Qrn_P[p] == 0)
        return false;
    Send_NRPN_Any(channel, 3, 0, NR_Qrn_S[p], NR_Qrn_I[p], NR_Qrn_P[p], value);
    return true;
}

// --- Setup and master

void Send_NRPN_SetB(qint64 seg, qint64 ins, qint64 pag, qint64 value) { Send_NRPN_Any(0, 4, 0, seg, ins, pag, value); }

void Send_NRPN_SetFX(qint64 seg, qint64 ins, qint64 pag, qint64 value) { Send_NRPN_Any(0, 6, 0, seg, ins, pag, value); }

void Send_NRPN_Setup_Zone(qint64 channel, qint64 zone, qint64 parameter, qint64 value)
{
    // The riff tempo comes in hundredths; its other settings are small codes and pass unchanged.
    if (parameter == 276 && value > 1000)
        value /= 100;
    const std::optional<SetupAddress> address
        = CallHandler(SetupZoneAddress, "the address of a setup parameter", parameter);
    if (!address) {
        Diagnostics::log(QStringLiteral("setup parameter %1 has no address: not sent").arg(parameter));
        return;
    }
    Send_NRPN_Any(channel, 5, zone, address->seg, address->ins, address->pag, value);
}

void Send_NRPN_MstComm(qint64 parameter, qint64 value)
{
    if (const NRPN_Addresses::Page *row = findPage(NRPN_Addresses::kMasterCommon, parameter))
        Send_NRPN_Any(0, 14, 0, 0, 0, row->pag, value);
}

void Send_NRPN_MstMIDI(qint64 parameter, qint64 value)
{
    if (const NRPN_Addresses::Page *row = findPage(NRPN_Addresses::kMasterMIDI, parameter))
        Send_NRPN_Any(0, 14, 0, 1, 0, row->pag, value);
}

bool Send_NRPN_MstEQ(qint64 parameter, qint64 value)
{
    if (parameter < 189 || parameter > 217 || parameter % 2 == 0)
        return false;
    Send_NRPN_Any(0, 15, 0, 3, 0, (parameter - 189) / 2 + 3, value);
    return true;
}

bool Send_NRPN_MstCOMP(qint64 parameter, qint64 value)
{
    // The compressor controls are 231-279; below them the page rule would run into pages of the
    // compressor's neighbours and, further down, into negative pages.
    if (parameter < 231 || parameter > 279)
        return false;
    Send_NRPN_Any(0, 15, 0, 5, 0, (parameter - 231) / 2 + 3, value);
    return true;
}

bool Send_NRPN_MstCERoute(qint64 parameter, qint64 value)
{
    // "Mode" (284) has no page of its own: page 0 would set the aux 1 override chain.
    const NRPN_Addresses::Page *row = findPage(NRPN_Addresses::kMasterRouting, parameter);
    if (!row)
        return false;
    Send_NRPN_Any(0, 15, 0, 0, 0, row->pag, value);
    return true;
}

void Send_NRPN_MstFX(qint64 seg, qint64 ins, qint64 pag, qint64 value) { Send_NRPN_Any(0, 15, 0, seg, ins, pag, value); }

}  // namespace NRPN_Module
