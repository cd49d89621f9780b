#include "NRPN_Module.h"

#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"

namespace NRPN_Module {

namespace {

struct Address
{
    int channel = -1, dom = -1, lay = -1, seg = -1, ins = -1;
};
Address last;

struct QrnRun { int first; int last; int seg; int firstPage; };
// Runs of organ parameters with consecutive pages; every other parameter has no address.
constexpr QrnRun kQrnAddresses[] = {
    {1, 25, 0, 0},   {28, 28, 0, 25}, {29, 29, 0, 26}, {64, 64, 0, 27}, {30, 35, 0, 28},
    {36, 36, 0, 34}, {37, 37, 0, 35}, {65, 65, 0, 36}, {38, 38, 1, 0},  {40, 63, 1, 1},
    {66, 70, 1, 25}, {72, 85, 1, 30}, {87, 87, 1, 44},
};

}  // namespace

void Set_Qrn_NRPN()
{
    QrnSetNRPN = true;
    for (const QrnRun &r : kQrnAddresses)
        for (int p = r.first; p <= r.last; ++p) {
            NR_Qrn_S[p] = r.seg;
            NR_Qrn_I[p] = 0;
            NR_Qrn_P[p] = r.firstPage + (p - r.first);
        }
}

void Reset() { last = Address{}; }

void Send_NRPN(int channel, int dom, int lay, int seg, int ins, int pag, int msb, int lsb)
{
    const int status = 0xB0 + (channel & 0x0F);
    const bool full = dom != last.dom || channel != last.channel;
    if (full)
        MIDI_Module::Send_CC(false, status, 110, dom);
    if (full || lay != last.lay)
        MIDI_Module::Send_CC(false, status, 111, lay);
    if (full || seg != last.seg)
        MIDI_Module::Send_CC(false, status, 112, seg);
    if (full || ins != last.ins)
        MIDI_Module::Send_CC(false, status, 113, ins);
    MIDI_Module::Send_CC(false, status, 114, pag);
    MIDI_Module::Send_CC(false, status, 118, msb);
    MIDI_Module::Send_CC(false, status, 119, lsb);
    last = Address{channel, dom, lay, seg, ins};
}

void Send_NRPN_Any(int channel, int dom, int lay, int seg, int ins, int pag, qint64 value)
{
    const qint64 v = value + 8192;
    Send_NRPN(channel, dom, lay, seg, ins, pag, int((v / 128) & 0x7F), int(v % 128 & 0x7F));
}

bool Send_NRPN_Qrn(int channel, int parameter, qint64 value)
{
    if (parameter < 0 || parameter >= int(NR_Qrn_S.size()))
        return false;
    if (!QrnSetNRPN)
        Set_Qrn_NRPN();
    if (NR_Qrn_S[parameter] + NR_Qrn_P[parameter] == 0)
        return false;
    Send_NRPN_Any(channel, 3, 0, NR_Qrn_S[parameter], NR_Qrn_I[parameter], NR_Qrn_P[parameter], value);
    return true;
}

void Send_NRPN_SetB(int seg, int ins, int pag, qint64 value) { Send_NRPN_Any(0, 4, 0, seg, ins, pag, value); }
void Send_NRPN_SetFX(int seg, int ins, int pag, qint64 value) { Send_NRPN_Any(0, 6, 0, seg, ins, pag, value); }
void Send_NRPN_MstFX(int seg, int ins, int pag, qint64 value) { Send_NRPN_Any(0, 15, 0, seg, ins, pag, value); }

void Send_NRPN_MstMIDI(int parameter, qint64 value)
{
    static constexpr int kParams[] = {42, 43, 45, 47, 48, 49, 50, 51, 52, 53, 55, 57, 58, 59, 60, 62};
    for (int page = 0; page < 16; ++page)
        if (kParams[page] == parameter)
            return Send_NRPN_Any(0, 14, 0, 1, 0, page, value);
}

void Send_NRPN_MstComm(int parameter, qint64 value)
{
    struct Row { int parameter; int page; };
    static constexpr Row kPages[] = {{2, 0},   {4, 1},   {6, 2},   {8, 3},   {10, 4},  {12, 5},
                                     {14, 6},  {16, 7},  {18, 8},  {20, 9},  {21, 10}, {22, 11},
                                     {24, 12}, {26, 13}, {29, 15}, {30, 16}, {32, 17}, {33, 18},
                                     {34, 19}, {36, 20}, {40, 21}, {70, 22}};
    for (const Row &r : kPages)
        if (r.parameter == parameter)
            return Send_NRPN_Any(0, 14, 0, 0, 0, r.page, value);
}

bool Send_NRPN_MstEQ(int parameter, qint64 value)
{
    if (parameter < 189 || parameter > 217 || parameter % 2 == 0)
        return false;
    Send_NRPN_Any(0, 15, 0, 3, 0, (parameter - 189) / 2 + 3, value);
    return true;
}

bool Send_NRPN_MstCOMP(int parameter, qint64 value)
{
    Send_NRPN_Any(0, 15, 0, 5, 0, (parameter - 231) / 2 + 3, value);
    return true;
}

bool Send_NRPN_MstCERoute(int parameter, qint64 value)
{
    Send_NRPN_Any(0, 15, 0, 0, 0, parameter == 282 ? 8 : parameter == 283 ? 9 : 0, value);
    return true;
}

void Send_NRPN_Setup_Zone(int channel, int zone, int parameter, qint64 value)
{
    Q_UNUSED(channel);
    if (parameter == 276 && value > 1000)
        value /= 100;
    Diagnostics::log(QStringLiteral("setup zone %1 parameter %2 = %3 not sent: no address table yet")
                         .arg(zone)
                         .arg(parameter)
                         .arg(value));
}

}  // namespace NRPN_Module
