#pragma once
#include <QByteArray>
#include <QMap>
#include <array>
#include <functional>

#include "SimAddress.h"

class SimInstrument;

// The stored algorithms of a simulated instrument: the algorithm-save parameter message stores
// the algorithm of a layer of a channel's edit buffer under the ID it carries, and a request for a
// stored algorithm is answered with the image kept under that ID.
class SimAlgorithmStore
{
public:
    // The unpacked algorithm (24 bytes) of a layer of a channel's edit buffer; empty for none.
    using EditAlgorithm = std::function<QByteArray(int channel, int layer)>;
    SimAlgorithmStore(SimInstrument &sim, EditAlgorithm edit);

    QMap<int, QByteArray> stored;  // unpacked images by ID

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    EditAlgorithm edit_;
    std::array<SimAddress, 16> address_;
};
