// The parameter message sender and the messages of a program: the layer, program-common and organ
// parameters, whose value the instrument expects at each address combined from the edit buffer
// where several page parameters share one address. A layer edit builds its message and sends it
// after the held address here, in one step.

#include "NRPN_Module.h"

#include <algorithm>
#include <optional>

#include "MessageSender.h"
#include "NRPN_Addresses.h"
#include "SentSinceHeard.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "midi/MIDI_Module.h"
#include "model/LayerMap.h"
#include "model/Program_Banks_Module.h"

namespace NRPN_Module {

namespace {

qint64 dataByte(qint64 v) { return std::clamp<qint64>(v, 0, 127); }

// The output the held address was sent through.
quint64 heldOnOutput = 0;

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

void SendWholeAddressNext() { NRPN_1 = 0; }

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
    SentSinceHeard::Parameter(m);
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

// --- Layer and program-common messages, combined from the edit buffer

namespace {

// Read access to what a builder combines its value from: the edit buffer it was handed. Every read
// is checked; the first one that fails makes the whole message fail and keeps the reason.
class Source
{
public:
    Source(const VyxProgClass *buffer, qint64 layer) : buffer_(buffer), layer_(layer) {}

    bool failed() const { return why_ != nullptr; }
    const char *why() const { return why_; }

    // Stored value of layer parameter n.
    qint64 D(int n)
    {
        const LayerIntClass *l = layerObject();
        if (!l || n < 0 || n >= LayerIntClass::kParameters)
            return fail("no stored value");
        return l->Value(n);
    }
    // Byte o of the layer image.
    qint64 LB(qint64 o)
    {
        const LayerIntClass *l = layerObject();
        if (!l || o < 0 || o >= l->MLbL.size())
            return fail("the layer image has not arrived");
        return uchar(l->MLbL[o]);
    }
    // Stored value of program-common parameter n.
    qint64 C(int n)
    {
        const VyxProgClass *b = buffer();
        if (!b || n < 0 || n >= int(b->CMN_E.size()))
            return fail("no stored value");
        return b->CMN_E[size_t(n)];
    }
    // Byte o of the program common block.
    qint64 CB(int o)
    {
        const VyxProgClass *b = buffer();
        if (!b || o >= b->DAT_C.size())
            return fail("the common block has not arrived");
        return uchar(b->DAT_C[o]);
    }
    // A stored flag, inverted.
    qint64 inv(qint64 flag)
    {
        if (flag != 0 && flag != 1)
            return fail("a flag outside 0-1");
        return 1 - flag;
    }

private:
    const VyxProgClass *buffer()
    {
        if (!buffer_)
            fail("no edit buffer");
        return buffer_;
    }
    const LayerIntClass *layerObject()
    {
        const VyxProgClass *b = buffer();
        if (!b)
            return nullptr;
        if (layer_ < 0 || layer_ >= VyxProgClass::kLayerSlots) {
            fail("no such layer");
            return nullptr;
        }
        return &b->LAY_X[size_t(layer_)];
    }
    qint64 fail(const char *why)
    {
        if (!why_)
            why_ = why;
        return 0;
    }

    const VyxProgClass *buffer_;
    qint64 layer_;
    const char *why_ = nullptr;
};

// The edit buffer of a channel, or none for a channel outside 0-15.
const VyxProgClass *editBuffer(qint64 channel)
{
    if (channel < 0 || channel > 15)
        return nullptr;
    return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
}

// Ends a sender's call with its error: logged, then thrown to the caller, nothing sent.
[[noreturn]] void refuse(const char *what, qint64 channel, qint64 layer, qint64 parameter, const QString &why)
{
    const QString line = QStringLiteral("%1 parameter %2 of channel %3 layer %4 not sent: %5")
                             .arg(QLatin1String(what))
                             .arg(parameter)
                             .arg(channel)
                             .arg(layer)
                             .arg(why);
    Diagnostics::log(line);
    throw SendRefused(line.toStdString());
}

qint64 LMN(int slot) { return Program_Banks_Module::LMN[size_t(slot)]; }

// Keeps the bits above a group's own bits: bits 6 and 7 of a byte.
qint64 high2(qint64 byte) { return (byte / 64) * 64; }

bool isSourceParameter(qint64 p)
{
    static constexpr int kSources[] = {136, 137, 138, 139, 168, 170, 173, 190, 192, 195,
                                       234, 236, 239, 256, 258, 261};
    for (int s : kSources)
        if (s == p)
            return true;
    return false;
}

// The parameter whose address a message takes, and the value it carries.
struct Value
{
    qint64 address;
    qint64 value;
};

// The address parameter and the value of a layer parameter; organ selects the organ-mode rules.
std::optional<Value> layerValue(Source &s, qint64 p, qint64 value, bool organ)
{
    Value m{p, value};
    switch (p) {
    case 10:
    case 11:
        m = {10, high2(s.LB(LMN(10))) + 8 * s.D(11) + 7 - s.D(10)};
        break;
    case 2:
        m.value = s.D(2);
        break;
    case 218:
        m.value = organ ? s.D(218) + s.D(7) : s.D(218);
        break;
    case 19:
        if (organ) {
            const qint64 x = s.D(19);
            if (x >= -128 && x <= -64)
                m.value = value + 191;
            else if (x >= -63 && x <= 63)
                m.value = value + 192;
            else if (x >= 64 && x <= 127)
                m.value = value - 64;
        }
        break;
    case 20:
        if (organ) {
            const qint64 x = s.D(20);
            if (x >= 0 && x <= 126)
                m.value = value + 129;
            else if (x == 127)
                m.value = 0;
            else if (x >= -127 && x <= -1)
                m.value = value + 128;
        }
        break;
    case 6:
    case 12:
    case 13:
    case 18:
    case 21:
    case 85:
        // The kept bits come from byte 12 of the image, whatever the map says of these flags.
        m = {6, high2(s.LB(12)) + s.D(12) + 4 * s.D(18) + 8 * s.D(21) + 16 * s.D(85) + 32 * s.D(6) + 128 * s.D(13)};
        break;
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
        m = {22, high2(s.LB(LMN(22))) + s.D(25) + 2 * s.inv(s.D(22)) + 4 * s.inv(s.D(23)) + 8 * s.inv(s.D(24)) +
                     16 * s.D(26) + 32 * s.D(27)};
        break;
    case 8: {
        const qint64 b = s.LB(LMN(8));
        m.value = (b / 8) * 8 + b % 2 + 2 * s.D(8);
        break;
    }
    case 320:
        m.value = 32 * s.D(320);
        break;
    case 42:
    case 43:
        m.value = high2(s.LB(LMN(42))) + s.D(42) + 8 * s.D(43);
        break;
    case 58:
    case 59:
        m.value = high2(s.LB(LMN(58))) + s.D(58) + 8 * s.D(59);
        break;
    case 74:
    case 75:
        m.value = high2(s.LB(LMN(74))) + s.D(74) + 8 * s.D(75);
        break;
    case 278:
    case 292:
        m = {278, s.D(278) + 128 * s.D(292)};
        break;
    case 279:
    case 293:
        m = {279, s.D(279) + 128 * s.D(293)};
        break;
    case 275:
    case 290:
    case 291:
        m = {275, s.D(275) + 2 * s.D(290) + 4 * s.D(291)};
        break;
    case 5:
        m.value = value == 1 ? 32 : value;
        break;
    default:
        // Control sources above 127 travel as negative numbers, except on organ-mode layers.
        if (!organ && isSourceParameter(p) && value > 127)
            m.value = value - 256;
        break;
    }
    if (s.failed())
        return std::nullopt;
    return m;
}

bool sendLayer(qint64 channel, qint64 layer, qint64 parameter, qint64 value, bool organ)
{
    if (parameter < 0 || parameter >= kLayerAddresses)
        refuse("layer", channel, layer, parameter, QStringLiteral("beyond the address table"));
    QString why;
    const std::optional<Message> m
        = LayerMessage(editBuffer(channel), channel, layer, parameter, value, organ, &why);
    if (!m) {
        if (!why.isEmpty())
            refuse("layer", channel, layer, parameter, why);
        return false;
    }
    Send(*m);
    return true;
}

}  // namespace

std::optional<Message> LayerMessage(const VyxProgClass *buffer, qint64 channel, qint64 layer, qint64 parameter,
                                    qint64 value, bool organ, QString *why)
{
    if (parameter < 0 || parameter >= kLayerAddresses) {
        if (why)
            *why = QStringLiteral("no address");
        return std::nullopt;
    }
    Source s(buffer, layer);
    const std::optional<Value> v = layerValue(s, parameter, value, organ);
    if (!v) {
        if (why)
            *why = QLatin1String(s.why());
        return std::nullopt;
    }
    const std::array<qint64, 3> a = Get_Layer_NRPN(v->address);
    if (a[0] + a[2] == 0)
        return std::nullopt;
    const ValuePair pair = Split(v->value);
    return Message{{channel, 2, layer, a[0], a[1], a[2]}, pair.msb, pair.lsb};
}

bool Send_NRPN_Layer(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    return sendLayer(channel, layer, parameter, value, false);
}

bool Send_NRPN_LayerSTQrn(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    return sendLayer(channel, layer, parameter, value, true);
}

std::optional<Message> ProgramCommonMessage(const VyxProgClass *buffer, qint64 channel, qint64 layer,
                                            qint64 parameter, qint64 value, QString *why)
{
    Source s(buffer, 0);
    Value m{parameter, value};
    switch (parameter) {
    case 53:
        m.value = -value;
        break;
    case 86:
    case 186:
        m = {86, s.C(86) + 128 * s.C(186)};
        break;
    case 87:
    case 187:
        m = {87, s.C(87) + 128 * s.C(187)};
        break;
    case 83:
    case 176:
    case 177:
        m = {83, s.C(83) + 2 * s.C(176) + 4 * s.C(177)};
        break;
    case 95:
    case 107:
        // The parameter fills bit 0; the other bits of its common byte travel unchanged.
        m.value = s.C(int(parameter)) + (s.CB(int(parameter)) / 2) * 2;
        break;
    case 100:
        m = {36, s.C(100)};
        break;
    case 102:
        m = {1102, s.C(102)};
        break;
    case 103:
        m = {1103, s.inv(s.C(103))};
        break;
    case 104:
        m = {1104, s.C(104)};
        break;
    case 105:
        m = {1105, s.inv(s.C(105))};
        break;
    case 199:
        m = {1199, s.C(199)};
        break;
    default:
        break;
    }
    if (s.failed()) {
        if (why)
            *why = QLatin1String(s.why());
        return std::nullopt;
    }
    const std::array<qint64, 3> a = Get_Prog_NRPN(m.address);
    if (a[0] + a[2] == 0)
        return std::nullopt;
    const ValuePair v = Split(m.value);
    return Message{{channel, 1, layer, a[0], a[1], a[2]}, v.msb, v.lsb};
}

bool Send_NRPN_Prg(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    QString why;
    const std::optional<Message> m
        = ProgramCommonMessage(editBuffer(channel), channel, layer, parameter, value, &why);
    if (!m) {
        if (!why.isEmpty())
            refuse("program-common", channel, 0, parameter, why);
        return false;
    }
    Send(*m);
    return true;
}

}  // namespace NRPN_Module
