#pragma once
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

// Single parameter changes sent as controller messages on the channel's status B0h + channel:
// 110 domain, 111 layer (or zone or chain), 112 segment, 113 instance, 114 page, then 118/119 the
// value pair. The sender remembers the address of its last message and leaves out the leading
// address controllers the instrument already holds.
//
// Domains: 1 program common, 2 layer, 3 organ block, 4 setup base, 5 setup zone, 6 setup effects,
// 7 program FX chains, 8 layer FX chain, 11 algorithm editing, 14 master common and MIDI,
// 15 master effects.
namespace NRPN_Module {

// --- The address of the last message sent; one cache for the whole editor. Writing 0 into
// NRPN_1 makes the next message carry its full address (no domain has code 0).
inline qint64 NRPN_0 = 0;  // channel
inline qint64 NRPN_1 = 0;  // domain
inline qint64 NRPN_2 = 0;  // layer, zone or chain
inline qint64 NRPN_3 = 0;  // segment
inline qint64 NRPN_4 = 0;  // instance
inline qint64 NRPN_5 = 0;  // page (kept, never compared)

// One parameter message. The value arrives split; every byte is kept within 0-127, and a channel
// outside 0-15 (which would turn the status into another kind of message) sends nothing.
void Send_NRPN(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb);
// The same with a signed value -8192..8191, sent as value + 8192; values beyond are held at the ends.
void Send_NRPN_Any(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 value);
// Forgets the address of the previous message (all six cache entries 0).
void Reset();

// The value pair of a signed value: (value + 8192) div 128 and mod 128, the sum held to 0-16383.
struct ValuePair
{
    qint64 msb;
    qint64 lsb;
};
ValuePair Split(qint64 value);

// --- Layer parameters (domain 2). Address table by layer parameter number 0-512, filled once on
// the first layer send; an entry with segment + page 0 has no address.
inline constexpr int kLayerAddresses = 513;
inline std::array<qint64, kLayerAddresses> NR_LAY_S{};
inline std::array<qint64, kLayerAddresses> NR_LAY_I{};
inline std::array<qint64, kLayerAddresses> NR_LAY_P{};
inline bool LayerSetNRPN = false;
void Set_Layer_NRPN();
// A layer parameter of a normal program; true when a message went out. The caller has stored the
// new value in the layer's parameter array first: grouped parameters are sent from it.
bool Send_NRPN_Layer(qint64 channel, qint64 layer, qint64 parameter, qint64 value);
// The same for a layer of an organ-mode program.
bool Send_NRPN_LayerSTQrn(qint64 channel, qint64 layer, qint64 parameter, qint64 value);

// --- Organ parameters (domain 3, layer 0), numbered by their byte in the organ block, 0-150.
inline constexpr int kQrnAddresses = 151;
inline std::array<qint64, kQrnAddresses> NR_Qrn_S{};
inline std::array<qint64, kQrnAddresses> NR_Qrn_I{};
inline std::array<qint64, kQrnAddresses> NR_Qrn_P{};
// Entries the builder wrote. Organ parameter 1 sits at segment 0, page 0, which the
// segment + page test cannot tell from no address; this marks it as a real one.
inline std::array<bool, kQrnAddresses> NR_Qrn_On{};
inline bool QrnSetNRPN = false;
void Set_Qrn_NRPN();
bool Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value);

// --- Program-common parameters (domain 1).
// Segment, instance and page of an address parameter; all 0 when it has none.
std::array<qint64, 3> Get_Prog_NRPN(qint64 parameter);
// A program-common parameter; true when a message went out. The caller has stored the new value
// in the channel's common values first: grouped, inverted and relocated parameters are sent from them.
bool Send_NRPN_Prg(qint64 channel, qint64 layer, qint64 parameter, qint64 value);

// --- Setup and master parameters, all on channel 0.
void Send_NRPN_SetB(qint64 seg, qint64 ins, qint64 pag, qint64 value);
void Send_NRPN_SetFX(qint64 seg, qint64 ins, qint64 pag, qint64 value);
// A setup zone parameter; its address comes from the setup definitions (none: nothing sent).
void Send_NRPN_Setup_Zone(qint64 channel, qint64 zone, qint64 parameter, qint64 value);
// The message address (segment, instance, page) of a setup zone parameter; none for a number
// without one. The setup area installs it from its definition tables.
struct SetupAddress
{
    qint64 seg = 0;
    qint64 ins = 0;
    qint64 pag = 0;
};
inline std::function<std::optional<SetupAddress>(qint64 parameter)> SetupZoneAddress;
void Send_NRPN_MstComm(qint64 parameter, qint64 value);
void Send_NRPN_MstMIDI(qint64 parameter, qint64 value);
bool Send_NRPN_MstEQ(qint64 parameter, qint64 value);
bool Send_NRPN_MstCOMP(qint64 parameter, qint64 value);
bool Send_NRPN_MstCERoute(qint64 parameter, qint64 value);
void Send_NRPN_MstFX(qint64 seg, qint64 ins, qint64 pag, qint64 value);

// A controller arrived from a thru input and went on to the instrument: an address controller
// (110-113) changes what the instrument holds, so the next edit sends its full address.
void Thru_Controller(int controller);

}  // namespace NRPN_Module
