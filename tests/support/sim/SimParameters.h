#pragma once
#include <QByteArray>
#include <QStringList>
#include <array>
#include <functional>
#include <map>

#include "SimAddress.h"
#include "SimMaster.h"

class SimInstrument;

// The program edit buffers of a simulated instrument as far as parameter messages reach them:
// per channel the common block and the layer images (unpacked). It follows the controllers
// 110-114, 118 and 119 as the instrument does, applies each complete parameter message of the
// program-common and layer domains to these buffers, and answers requests for the common block,
// the layers and the layers' algorithms from them. Algorithm writes into the edit buffer are kept
// and algorithm-editing messages (domain 11) step the layer's algorithm. Setup zone parameter
// messages (domain 5) set the zone's values; master parameter messages (domains 14 and 15) the
// master blocks, from which the requests for the master MIDI and FX blocks are answered;
// a master FX block written into the edit buffer replaces it.
class SimParameters
{
public:
    explicit SimParameters(SimInstrument &sim);

    static constexpr int kChannels = 16;
    static constexpr int kLayers = 33;
    std::array<QByteArray, kChannels> common;                         // 133 bytes each once set
    std::array<QByteArray, kChannels> names;                          // 20 bytes each
    std::array<std::array<QByteArray, kLayers>, kChannels> layers;   // 318 bytes each once set
    std::array<std::array<QByteArray, kLayers>, kChannels> algorithms;   // 24 bytes each once set

    // Setup zone values by zone and setup parameter number (the lead of a shared address).
    static constexpr int kZones = 16;
    std::array<std::map<int, qint64>, kZones> zones;
    // Every setup zone parameter message as it arrived, addressed as the instrument reads it:
    // "channel 1: DOM 5 LAY 3 SEG 5 INS 0 PAG 19 = 4" (channels counted from 1).
    QStringList zoneMessages;
    // Every FX chain base parameter message (domains 7 and 8) as it arrived:
    // "DOM 8 LAY 7 SEG 2 INS 0 PAG 1 = 140". The instrument keeps no FX chain here.
    QStringList fxChainMessages;
    // Every algorithm-editing message (domain 11) as it arrived: "LAY 0 INS 1 PAG 1 = 1".
    QStringList algorithmMessages;
    // Told the packed algorithm after each step, for another part of the instrument that answers
    // requests for it.
    std::function<void(int channel, int layer, const QByteArray &packed)> algorithmStepped;

    SimMaster master;

    // The value of a layer parameter as the buffer holds it (decoded from the image).
    qint64 layerValue(int channel, int layer, int parameter) const;
    // Parameter messages applied so far, and those whose address the buffers do not know.
    int applied = 0;
    int unknown = 0;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    void apply(int channel, const SimAddress &a, int value);
    // Applies an algorithm-editing step to the layer's stored algorithm; false when unknown.
    bool stepAlgorithm(int channel, const SimAddress &a, int value);
    std::array<SimAddress, kChannels> address_;
};
