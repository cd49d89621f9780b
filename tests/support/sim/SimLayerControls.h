#pragma once
#include <QByteArray>
#include <array>

class SimInstrument;

// Teaches a simulated instrument the layer mute and solo messages (F0 07 model device 21h/22h
// channel layer value F7), acknowledged like the other short commands, and an organ block for every
// channel's program edit buffer: a request for it that no held block answers gets a block of 92
// bytes of its own (an instrument that holds organ programs is SimOrgan). Make it before the edit
// buffers (SimEditBuffers) so that their held blocks answer first.
class SimLayerControls
{
public:
    explicit SimLayerControls(SimInstrument &sim);

    // By channel and layer: the last mute mode (2 muted, 1 unmuted) and solo state received.
    std::array<std::array<int, 32>, 16> mute {};
    std::array<std::array<int, 32>, 16> solo {};
    // How many organ requests were answered with the block of its own.
    int organAnswers = 0;
};
