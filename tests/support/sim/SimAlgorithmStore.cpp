/*
 * Follows each channel's controllers to notice an algorithm save, copies the layer's image from
 * the edit callback into stored, and answers requests from that map. The handler captures this, so
 * the object must live as long as the instrument delivers messages to it.
 */
#include "SimAlgorithmStore.h"

#include "SimInstrument.h"
#include "model/MIDI_codec_Module.h"

namespace {

constexpr int kAlgorithmDomain = 5;  // SysEx domain of algorithms
constexpr int kStored = 0x20;
constexpr int kAlgorithmParameters = 11;  // parameter-message domain of algorithm commands
constexpr int kSave = 7;

}  // namespace

SimAlgorithmStore::SimAlgorithmStore(SimInstrument &sim, EditAlgorithm edit)
    : edit_(std::move(edit))
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

bool SimAlgorithmStore::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (const std::optional<int> channel = SimAddress::ControllerChannel(m)) {
        SimAddress &a = address_[size_t(*channel)];
        const std::optional<int> value = a.Take(uchar(m[1]), uchar(m[2]));
        if (value && a.dom == kAlgorithmParameters && a.ins == 0 && a.pag == kSave) {
            // The address's layer names the source and the message's value the target ID. An empty
            // image leaves what was stored under that ID.
            const QByteArray image = edit_(*channel, a.lay);
            if (!image.isEmpty())
                stored.insert(*value, image);
        }
        return false;  // the edit buffers follow the same controllers
    }
    if (m.size() != 12 || uchar(m[1]) != 0x07 || uchar(m[4]) != kAlgorithmDomain || uchar(m[7]) != kStored
        || uchar(m[10]) != 0)
        return false;
    // Two 7-bit bytes make the ID: 8 and 5 give 1029.
    const auto found = stored.constFind(uchar(m[5]) * 128 + uchar(m[6]));
    if (found == stored.constEnd())
        return false;
    sim.reply(sim.dataReply(m, MIDI_codec_Module::Data_Pack(*found).chopped(1)));
    return true;
}
