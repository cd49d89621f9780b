#pragma once
#include <QByteArray>
#include <array>

class SimInstrument;

// The layer-solo and layer-mute commands (F0 07 0F dd 22/21 channel layer state F7) of a simulated
// instrument: it keeps which layers of each channel are soloed and muted, as the instrument does,
// and answers nothing (the editor awaits no reply).
class SimLayerMute
{
public:
    explicit SimLayerMute(SimInstrument &sim);

    static constexpr int kChannels = 16;
    static constexpr int kLayers = 32;
    std::array<std::array<bool, kLayers>, kChannels> solo {};
    std::array<std::array<bool, kLayers>, kChannels> mute {};
    // Commands taken, and those with a state or mode the instrument does not know.
    int taken = 0;
    int unknown = 0;

private:
    bool onMessage(const QByteArray &m);
};
