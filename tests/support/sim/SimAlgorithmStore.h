#pragma once
#include <QByteArray>
#include <QMap>
#include <array>
#include <functional>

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
    struct Address
    {
        int dom = 0, lay = 0, seg = 0, ins = 0, pag = 0, msb = 0;
    };
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    EditAlgorithm edit_;
    std::array<Address, 16> address_;
};
