#pragma once
#include <QByteArray>
#include <QMap>
#include <QPair>
#include <array>

class SimInstrument;

// The edit buffers of the simulated instrument: the program edit buffer of each channel and the
// algorithms of its layers, the setup edit buffer, the master buffer and the stored programs and
// setups written over the edit protocol. Every block write is kept (the instrument acknowledges it
// as usual); every request for a block it holds is answered with that block as the instrument
// sends it.
class SimEditBuffers
{
public:
    // Plugs the edit buffers into the instrument's message handling.
    explicit SimEditBuffers(SimInstrument &sim);

    // Blocks by (sub-block, index), each kept as its payload: the message from byte 11, F7 included.
    using Blocks = QMap<QPair<int, int>, QByteArray>;
    std::array<Blocks, 16> program;  // by channel
    std::array<Blocks, 16> algorithm;  // algorithms of the program edit buffer's layers, by channel
    // The FX chain edit buffers of each channel by (sub-block, chain context): the base at
    // sub-block 0 (20 name bytes and the packed block), box n at 16 + n.
    std::array<Blocks, 16> fxChain;
    Blocks setup;
    Blocks master;
    QMap<int, Blocks> storedPrograms;  // by ID
    QMap<int, Blocks> storedSetups;  // by ID

private:
    bool take(const QByteArray &message, SimInstrument &sim);
    Blocks *blocksFor(int type, int id, int where);
};
