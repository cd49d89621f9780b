#pragma once
#include <QByteArray>
#include <array>

class SimInstrument;

// Teaches a simulated instrument the layer mute and solo messages (F0 07 model device 21h/22h
// channel layer value F7), acknowledged like the other short commands, and an organ block for every
// channel's program edit buffer: a request for it that no held block answers gets a block of 92
// bytes of its own. Make it before the edit buffers (SimEditBuffers) so that their held blocks
// answer first.
class SimLayerControls
{
public:
    explicit SimLayerControls(SimInstrument &sim);

    // By channel and layer: the last mute mode (2 muted, 1 unmuted) and solo state received.
    std::array<std::array<int, 32>, 16> mute {};
    std::array<std::array<int, 32>, 16> solo {};
    // How many organ requests were answered with the block of its own.
    int organAnswers = 0;
    // When set, the virtual parameter table (sub-block 5) of every channel's program edit buffer,
    // as the table's bytes after its 4-byte segment header: 2 bytes, the entry count in 2 bytes,
    // then 4 bytes per entry (subsystem, 0, value, 0).
    QByteArray virtualParameters;
    // The table of an organ program: its 26 entries in subsystem 3 (drawbars, switches,
    // leakage, vibrato and chorus), every value 0.
    static QByteArray OrganTable();
};
