#pragma once
#include <stdexcept>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "model/ParameterAddress.h"

// Single parameter changes sent as controller messages on the channel's status B0h + channel:
// 110 domain, 111 layer (or zone or chain), 112 segment, 113 instance, 114 page, then 118/119 the
// value pair. The sender remembers the address of its last message and leaves out the leading
// address controllers the instrument already holds.
//
// Domains: 1 program common, 2 layer, 3 organ block, 4 setup base, 5 setup zone, 6 setup effects,
// 7 program FX chains, 8 layer FX chain, 11 algorithm editing, 14 master common and MIDI,
// 15 master effects.
class VyxProgClass;

namespace NRPN_Module {

// --- The address of the last message sent; one cache for the whole editor. Writing 0 into
// NRPN_1 makes the next message carry its full address (no domain has code 0).
inline qint64 NRPN_0 = 0;  // channel
inline qint64 NRPN_1 = 0;  // domain
inline qint64 NRPN_2 = 0;  // layer, zone or chain
inline qint64 NRPN_3 = 0;  // segment
inline qint64 NRPN_4 = 0;  // instance
inline qint64 NRPN_5 = 0;  // page (kept, never compared)

// The address of a parameter message: the channel and the five address parts.
using Address = ParameterAddress;

// One parameter message as a value: its address and the value pair it carries.
struct Message
{
    Address to;
    qint64 msb = 0;
    qint64 lsb = 0;
};

// The address the instrument holds from the last message sent (the cache above).
Address Held();
// The controller stream of a message that follows one to `held`: the address controllers the
// instrument does not hold yet, then 114, 118 and 119, each a three-byte controller message.
// Every byte is kept within 0-127; a channel outside 0-15 (which would turn the status into
// another kind of message) gives no stream at all.
QList<QByteArray> Controllers(const Address &held, const Message &m);
// The message of a signed value -8192..8191, carried as value + 8192; values beyond are held at the ends.
Message AnyMessage(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 value);
// The one parameter sender: builds the stream after the held address, sends it through the one
// sender and keeps the message's address as the held one.
void Send(const Message &m);

// One parameter message, the value split already.
void Send_NRPN(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 msb, qint64 lsb);
// The same with a signed value.
void Send_NRPN_Any(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag, qint64 value);
// Forgets the address of the previous message (all six cache entries 0).
void Reset();
// The next message carries its whole address: the instrument may not hold the one of the last.
void SendWholeAddressNext();

// The value pair of a signed value: (value + 8192) div 128 and mod 128, the sum held to 0-16383.
struct ValuePair
{
    qint64 msb;
    qint64 lsb;
};
ValuePair Split(qint64 value);

// The error of a parameter sender: the message cannot be built from what the edit buffer holds
// (no edit buffer, no such layer, a block or image not yet arrived, a stored flag outside 0-1, a
// number beyond the address tables). Nothing has been sent; unlike a parameter without an address
// (false), it calls for no whole-block send or request after it. The sender logs why.
class SendRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// --- Layer parameters (domain 2), by layer parameter number 0-512; a number whose segment and
// page add up to 0 has no address.
inline constexpr int kLayerAddresses = 513;
// Segment, instance and page of a layer parameter; all 0 when it has none.
std::array<qint64, 3> Get_Layer_NRPN(qint64 parameter);
// The message of a layer parameter of a normal program (organ false) or of an organ-mode program,
// built from the layer it is handed: its values and image hold the partners of grouped parameters
// and the stored form of the parameter itself. None when the parameter has no address or the
// layer lacks what the message is combined from; why then says what was missing.
std::optional<Message> LayerMessage(const VyxProgClass *buffer, qint64 channel, qint64 layer, qint64 parameter,
                                    qint64 value, bool organ, QString *why = nullptr);
// A layer parameter of a normal program; true when a message went out, false when the parameter
// has no address; SendRefused when the layer lacks what the message is built from, or the number
// lies beyond the table. The caller has stored the new value in the layer's parameter array
// first: grouped parameters are sent from it.
bool Send_NRPN_Layer(qint64 channel, qint64 layer, qint64 parameter, qint64 value);
// The same for a layer of an organ-mode program.
bool Send_NRPN_LayerSTQrn(qint64 channel, qint64 layer, qint64 parameter, qint64 value);

// --- Organ parameters (domain 3, layer 0), numbered by their byte in the organ block, 0-150.
inline constexpr int kQrnAddresses = 151;
// The message of an organ parameter; none for a number without an address. Organ parameter 1 sits
// at segment 0, page 0, which the segment + page test cannot tell from no address: the table
// marks it as a real one.
std::optional<Message> QrnMessage(qint64 channel, qint64 parameter, qint64 value);
bool Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value);

// --- Program-common parameters (domain 1).
// Segment, instance and page of an address parameter; all 0 when it has none.
std::array<qint64, 3> Get_Prog_NRPN(qint64 parameter);
// The message of a program-common parameter, built from the edit buffer it is handed; none when
// the parameter has no address or the buffer lacks what it is combined from (why says what).
std::optional<Message> ProgramCommonMessage(const VyxProgClass *buffer, qint64 channel, qint64 layer,
                                            qint64 parameter, qint64 value, QString *why = nullptr);
// A program-common parameter; true when a message went out, false when the parameter has no
// address; SendRefused when the buffer lacks what the message is built from. The caller has stored
// the new value in the channel's common values first: grouped, inverted and relocated parameters
// are sent from them.
bool Send_NRPN_Prg(qint64 channel, qint64 layer, qint64 parameter, qint64 value);

// --- Setup and master parameters, all on channel 0. The messages as values first; a sender
// below builds its message and sends it, and sends nothing where the builder gives none.
Message SetupBaseMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value);
Message SetupFXMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value);
std::optional<Message> SetupZoneMessage(qint64 channel, qint64 zone, qint64 parameter, qint64 value);
std::optional<Message> MasterCommonMessage(qint64 parameter, qint64 value);
std::optional<Message> MasterMIDIMessage(qint64 parameter, qint64 value);
std::optional<Message> MasterEQMessage(qint64 parameter, qint64 value);
std::optional<Message> MasterCOMPMessage(qint64 parameter, qint64 value);
std::optional<Message> MasterCERouteMessage(qint64 parameter, qint64 value);
Message MasterFXMessage(qint64 seg, qint64 ins, qint64 pag, qint64 value);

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
// The setup area's implementation is installed at start-up (ViewRegistry).
class SetupZoneAddresses
{
public:
    virtual ~SetupZoneAddresses() = default;
    virtual std::optional<SetupAddress> SetupZoneAddress(qint64 parameter) const = 0;
};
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
