#include "SimParameters.h"

#include "SimInstrument.h"
#include "model/LayerIntClass.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/NRPN_Module.h"
#include "setup/SetupDefinitions.h"

namespace {

constexpr int kProgramDomain = 2;     // SysEx domain of program edit buffers
constexpr int kAlgorithmDomain = 5;   // SysEx domain of algorithms
constexpr int kMasterDomain = 4;      // SysEx domain of the master blocks
constexpr int kCommonParameters = 1;  // parameter-message domains
constexpr int kLayerParameters = 2;
constexpr int kSetupZoneParameters = 5;
constexpr int kProgramChainParameters = 7;
constexpr int kLayerChainParameters = 8;
constexpr int kAlgorithmEditing = 11;

// The layer parameter at an address: the first (lead) number the address table gives it.
int layerParameter(int seg, int ins, int pag)
{
    for (int p = 0; p < NRPN_Module::kLayerAddresses; ++p)
        if (NRPN_Module::Get_Layer_NRPN(p) == std::array<qint64, 3>{seg, ins, pag} && seg + pag != 0)
            return p;
    return -1;
}

// The layer byte of a DSP block parameter: the blocks' controls sit at the bytes of their own
// numbers, each block's function at the byte before its controls. -1 for any other parameter.
int dspByte(int parameter)
{
    constexpr int kControls[4] = {164, 186, 230, 252};
    for (int b = 0; b < 4; ++b) {
        if (parameter >= kControls[b] && parameter <= kControls[b] + 10)
            return parameter;
        if (parameter == kControls[b] + 13)
            return parameter;
        if (parameter == 334 + 20 * b)
            return kControls[b] - 1;
    }
    return -1;
}

// A parameter message as the instrument reads it: "DOM 8 LAY 7 SEG 2 INS 0 PAG 1 = 140".
QString messageText(const SimAddress &a, int value)
{
    return QStringLiteral("DOM %1 LAY %2 SEG %3 INS %4 PAG %5 = %6")
        .arg(a.dom)
        .arg(a.lay)
        .arg(a.seg)
        .arg(a.ins)
        .arg(a.pag)
        .arg(value);
}

// The setup parameter at a zone address: the first the setup definitions give it.
int setupParameter(int seg, int ins, int pag)
{
    for (std::span<const ParamDef> table : New_SetupModule::kSetupTables)
        for (const ParamDef &row : table)
            if (row.address == ParamAddress { seg, ins, pag })
                return row.number;
    return -1;
}

// The common byte at an address: the parameter whose number is its byte, for bytes of their own.
int commonByte(int seg, int ins, int pag)
{
    for (int n = 0; n < 133; ++n)
        if (NRPN_Module::Get_Prog_NRPN(n) == std::array<qint64, 3>{seg, ins, pag} && seg + pag != 0)
            return n;
    return -1;
}

}  // namespace

SimParameters::SimParameters(SimInstrument &sim)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

qint64 SimParameters::layerValue(int channel, int layer, int parameter) const
{
    LayerIntClass l;
    l.SETLayer(layer, layers[size_t(channel)][size_t(layer)]);
    return l.Value(int(parameter));
}

bool SimParameters::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (const std::optional<int> channel = SimAddress::ControllerChannel(m)) {
        SimAddress &a = address_[size_t(*channel)];
        if (const std::optional<int> value = a.Take(uchar(m[1]), uchar(m[2])))
            apply(*channel, a, *value);
        return true;
    }
    // Writes of a layer's algorithm into a channel's edit buffer: kept for the steps that follow
    // (the edit buffers acknowledge them).
    if (m.size() > 12 && uchar(m[1]) == 0x07 && uchar(m[4]) == kAlgorithmDomain && uchar(m[7]) < kChannels
        && uchar(m[8]) == 1 && uchar(m[9]) < kLayers && uchar(m[10]) != 0) {
        algorithms[uchar(m[7])][uchar(m[9])] = MIDI_codec_Module::Data_Unpack(m.mid(11)).left(24);
        return false;
    }
    // A master FX block written into the edit buffer replaces it (the edit buffers acknowledge it).
    if (m.size() > 12 && uchar(m[1]) == 0x07 && uchar(m[4]) == kMasterDomain && uchar(m[7]) == 0
        && uchar(m[8]) == 1 && uchar(m[10]) != 0) {
        master.fx = MIDI_codec_Module::Data_Unpack(m.mid(11)).leftJustified(500, '\0', true);
        return false;
    }
    // Requests (12 bytes, op 0) for the common block, the layers and the layers' algorithms of a
    // channel's edit buffer.
    if (m.size() != 12 || uchar(m[1]) != 0x07 || uchar(m[10]) != 0 || uchar(m[7]) >= kChannels)
        return false;
    const int domain = uchar(m[4]), ch = uchar(m[7]), sub = uchar(m[8]), idx = uchar(m[9]);
    if (domain != kProgramDomain && domain != kAlgorithmDomain && domain != kMasterDomain)
        return false;
    QByteArray payload;
    if (domain == kMasterDomain) {
        if (sub > 1)
            return false;
        payload = MIDI_codec_Module::Data_Pack(sub == 0 ? master.midi : master.fx);
    } else if (domain == kAlgorithmDomain) {
        if (sub != 1 || idx >= kLayers || algorithms[ch][idx].isEmpty())
            return false;
        payload = MIDI_codec_Module::Data_Pack(algorithms[ch][idx]);
    } else if (sub == 0 && !common[ch].isEmpty())
        payload = names[ch].leftJustified(20, '\0', true) + MIDI_codec_Module::Data_Pack(common[ch]);
    else if (sub == 1 && idx < kLayers && !layers[ch][idx].isEmpty())
        payload = MIDI_codec_Module::Data_Pack(layers[ch][idx]);
    else
        return false;
    payload.chop(1);  // dataReply closes the message itself
    sim.reply(sim.dataReply(m, payload));
    return true;
}

void SimParameters::apply(int channel, const SimAddress &a, int value)
{
    if (master.apply(a.dom, a.seg, a.ins, a.pag, value)) {
        ++applied;
        return;
    }
    if (a.dom == kLayerParameters && a.lay < kLayers && !layers[channel][a.lay].isEmpty()) {
        const int p = layerParameter(a.seg, a.ins, a.pag);
        if (const int byte = dspByte(p); byte >= 0) {
            // The DSP blocks' bytes are not in the layer map: each takes its value as a signed byte.
            layers[channel][a.lay][byte] = char(value & 0xFF);
            ++applied;
            return;
        }
        if (p >= 0) {
            LayerIntClass l;
            l.SETLayer(a.lay, layers[channel][a.lay]);
            l.SetValue(int(p), value);
            layers[channel][a.lay] = l.Collect_Layer(a.lay);
            ++applied;
            return;
        }
    } else if (a.dom == kSetupZoneParameters && a.lay < kZones) {
        zoneMessages << QStringLiteral("channel %1: ").arg(channel + 1) + messageText(a, value);
        if (const int p = setupParameter(a.seg, a.ins, a.pag); p >= 0) {
            zones[size_t(a.lay)][p] = value;
            ++applied;
            return;
        }
    } else if (a.dom == kProgramChainParameters || a.dom == kLayerChainParameters) {
        fxChainMessages << messageText(a, value);
        return;
    } else if (a.dom == kAlgorithmEditing && a.lay < kLayers) {
        algorithmMessages
            << QStringLiteral("LAY %1 INS %2 PAG %3 = %4").arg(a.lay).arg(a.ins).arg(a.pag).arg(value);
        if (stepAlgorithm(channel, a, value)) {
            ++applied;
            return;
        }
    } else if (a.dom == kCommonParameters && !common[channel].isEmpty()) {
        const int n = commonByte(a.seg, a.ins, a.pag);
        if (n >= 0 && n < common[channel].size()) {
            // The FX chain ids are words, high byte first; every other value is one byte.
            if ((n == 84 || n == 96 || n == 108) && n + 1 < common[channel].size()) {
                common[channel][n] = char(value >> 8);
                common[channel][n + 1] = char(value & 0xFF);
            } else {
                common[channel][n] = char(value);
            }
            ++applied;
            return;
        }
    }
    ++unknown;
}

bool SimParameters::stepAlgorithm(int channel, const SimAddress &a, int value)
{
    enum { kInputs = 1, kOutputs = 3, kOutMode = 4, kConnection = 5, kEnter = 6, kLeave = 8 };
    if (a.pag == kEnter || a.pag == kLeave)
        return true;
    QByteArray &stored = algorithms[channel][a.lay];
    if (stored.size() != 24)
        return false;
    // Steps act on the algorithm as the editor draws it; the layer class converts both ways.
    LayerIntClass l;
    l.UnPackAlg(stored);
    const auto stepped = [&](qint64 v, qint64 top) { return qBound<qint64>(0, v + value, top); };
    const int n = a.ins - 1;
    if (a.pag == kInputs && n >= 0 && n < 4)
        l.NoIns[size_t(n)] = stepped(l.NoIns[size_t(n)], 1);
    else if (a.pag == kOutputs && n >= 0 && n < 4)
        l.NoOuts[size_t(n)] = stepped(l.NoOuts[size_t(n)], 1);
    else if (a.pag == kOutMode && a.ins == 0)
        l.NoIns[4] = value == 0 ? 0 : 1;
    else if (a.pag == kConnection && n >= 0 && n < 10)
        l.ConnectIN[size_t(n % 5)][size_t(n / 5)] = stepped(l.ConnectIN[size_t(n % 5)][size_t(n / 5)], 9);
    else
        return false;
    stored = MIDI_codec_Module::Data_Unpack(l.PackAlg());
    if (algorithmStepped)
        algorithmStepped(channel, a.lay, MIDI_codec_Module::Data_Pack(stored));
    return true;
}
