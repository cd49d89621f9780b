#pragma once
#include <QtGlobal>
#include <array>

// Muting and soloing the layers of a channel's program on the instrument, with the record of which
// layer is soloed that the summary buttons show.
namespace Layer_Module {

// The soloed layer of each channel's program, by channel and layer (1 soloed).
inline std::array<std::array<qint64, 32>, 16> SoloState {};

// Mode 2 mutes the layer, 1 unmutes it, 0 clears the mute of every layer; sent as the layer-mute
// message.
void MuteLayer(qint64 channel, qint64 layer, qint64 mode);
// State 1 solos the layer alone, 0 clears its solo; sent as the layer-solo message.
void SoloLayer(qint64 channel, qint64 layer, qint64 state);

}  // namespace Layer_Module
