/*
 * Follows solo and mute commands in one handler, with solo exclusive within a channel and mutes
 * adding up layer by layer.
 */
#include "SimLayerMute.h"

#include "SimInstrument.h"

namespace {

constexpr int kMute = 0x21;
constexpr int kSolo = 0x22;

}  // namespace

SimLayerMute::SimLayerMute(SimInstrument &sim)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &) { return onMessage(m); });
}

bool SimLayerMute::onMessage(const QByteArray &m)
{
    if (m.size() != 9 || uchar(m[0]) != 0xF0 || uchar(m[1]) != 0x07 || uchar(m[8]) != 0xF7)
        return false;
    const int command = uchar(m[4]);
    if (command != kMute && command != kSolo)
        return false;
    const int channel = uchar(m[5]);
    const int layer = uchar(m[6]);
    const int state = uchar(m[7]);
    ++taken;
    if (channel >= kChannels || layer >= kLayers) {
        ++unknown;
        // Returning true without a reply keeps the command from older handlers and the built-in
        // answers.
        return true;
    }
    auto &soloRow = solo[size_t(channel)];
    auto &muteRow = mute[size_t(channel)];
    if (command == kSolo && (state == 0 || state == 1)) {
        // Either state clears the channel first: soloing layer 3 ends a solo on layer 5, and state
        // 0 ends it whichever layer is named.
        soloRow = {};
        soloRow[size_t(layer)] = state == 1;
    } else if (command == kMute && state == 0) {
        // State 0 unmutes the whole channel; the layer byte has no effect beyond its range check.
        muteRow = {};
    } else if (command == kMute && (state == 1 || state == 2)) {
        muteRow[size_t(layer)] = state == 2;
    } else {
        ++unknown;
    }
    return true;
}
