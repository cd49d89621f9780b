#pragma once
#include <QtGlobal>
#include <array>

// Single parameter changes sent as controller messages: 110 domain, 111 layer, 112 segment,
// 113 instance, 114 page, then 118/119 the value + 8192 in two 7-bit halves.
namespace NRPN_Module {

// Organ parameter 0-150 -> segment, instance, page; a parameter whose segment + page is 0 has
// no address.
inline std::array<int, 151> NR_Qrn_S{};
inline std::array<int, 151> NR_Qrn_I{};
inline std::array<int, 151> NR_Qrn_P{};
inline bool QrnSetNRPN = false;
// Fills the organ address table (and sets QrnSetNRPN); the organ senders call it on first use.
void Set_Qrn_NRPN();

void Send_NRPN(int channel, int dom, int lay, int seg, int ins, int pag, int msb, int lsb);
void Send_NRPN_Any(int channel, int dom, int lay, int seg, int ins, int pag, qint64 value);
bool Send_NRPN_Qrn(int channel, int parameter, qint64 value);
void Send_NRPN_SetB(int seg, int ins, int pag, qint64 value);
void Send_NRPN_SetFX(int seg, int ins, int pag, qint64 value);
void Send_NRPN_MstFX(int seg, int ins, int pag, qint64 value);
void Send_NRPN_MstMIDI(int parameter, qint64 value);
void Send_NRPN_MstComm(int parameter, qint64 value);
bool Send_NRPN_MstEQ(int parameter, qint64 value);
bool Send_NRPN_MstCOMP(int parameter, qint64 value);
bool Send_NRPN_MstCERoute(int parameter, qint64 value);
// A setup zone parameter; its address comes from the setup page table.
void Send_NRPN_Setup_Zone(int channel, int zone, int parameter, qint64 value);
// Forgets the address of the previous message, so the next one sends its full address.
void Reset();

}  // namespace NRPN_Module
