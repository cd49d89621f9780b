#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <array>
#include <optional>

class SimInstrument;
class SimEditBuffers;
class SimParameters;

// The simulated instrument's own stored programs and what its program change does with them: a
// program change command (or a bank select and program change on a channel) copies the stored
// program into that channel's edit buffer (the common block and layers SimParameters answers
// from), and the channel's info and table blocks are answered from here. Programs come from a small factory
// set made by factoryProgram(), so every test sees the same instrument, and from the programs
// written to stored IDs over the edit protocol (kept by SimEditBuffers), which take precedence.
class SimProgramStore
{
public:
    SimProgramStore(SimInstrument &sim, SimParameters &buffers, const SimEditBuffers *written = nullptr);

    struct Program
    {
        QByteArray name;             // at most 20 bytes
        QByteArray common;           // 133 bytes, byte 35 the layer count
        QList<QByteArray> layers;    // 318-byte layer images
        QByteArray info;             // the info segment: 4-byte header and its bytes
        QByteArray table;            // the virtual parameter table segment, the same way
        QByteArray organ;            // an organ program's 92-byte organ block, else empty
    };
    QMap<int, Program> programs;     // by ID
    std::array<QByteArray, 16> info; // info segment of each channel's edit buffer
    std::array<QByteArray, 16> table; // table segment of each channel's edit buffer
    std::array<QByteArray, 16> organ; // organ block of each channel's edit buffer (SimOrgan)

    // A program of `layerCount` layers whose bytes follow from its ID: distinct per program and
    // per layer, valid images as the layer codec writes them.
    static Program factoryProgram(int id, int layerCount);
    // The program stored at an ID: the one last written there, else the factory set's; null if none.
    std::optional<Program> stored(int id) const;

    // Program changes taken, as (channel, ID).
    QList<QPair<int, int>> changes;

private:
    bool onMessage(const QByteArray &m, SimInstrument &sim);
    void load(int channel, int id);

    SimParameters &buffers_;
    const SimEditBuffers *written_;
    std::array<int, 16> bank_{};
};
