/*
 * Checks a channel and layer, builds the mute or solo command and sends it as SysEx; a solo is
 * recorded in SoloState before it is sent, a mute is not recorded.
 */
#include "LayerMuteSolo.h"

#include "app/Diagnostics.h"
#include "midi/MIDI_Module.h"
#include "protocol/Master_Module.h"

namespace Layer_Module {

namespace {

constexpr int kMuteLayer = 0x21;
constexpr int kSoloLayer = 0x22;

// A refused pair is logged, and the caller then neither sends nor touches SoloState.
bool validLayer(qint64 channel, qint64 layer)
{
    if (channel >= 0 && channel < 16 && layer >= 0 && layer < 32)
        return true;
    Diagnostics::log(
        QStringLiteral("layer %1 of channel %2 cannot be muted or soloed").arg(layer).arg(channel));
    return false;
}

void send(int command, qint64 channel, qint64 layer, qint64 value)
{
    // An empty command is not sent.
    const QByteArray m = Master_Module::Command(command, { channel, layer, value });
    if (!m.isEmpty())
        MIDI_Module::Send_sysex(true, m);
}

}  // namespace

void MuteLayer(qint64 channel, qint64 layer, qint64 mode)
{
    if (validLayer(channel, layer))
        send(kMuteLayer, channel, layer, mode);
}

void SoloLayer(qint64 channel, qint64 layer, qint64 state)
{
    if (!validLayer(channel, layer))
        return;
    auto &solo = SoloState[size_t(channel)];
    // Clearing the whole channel first keeps at most one layer marked; state 0 leaves none.
    solo.fill(0);
    solo[size_t(layer)] = state;
    send(kSoloLayer, channel, layer, state);
}

}  // namespace Layer_Module
