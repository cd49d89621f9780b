/*
 * Records each box change, puts its preset ID into the chain base the edit buffers hold, and
 * acknowledges it. The base changes before the reply goes out, so a request prompted by the
 * acknowledgement reads the new preset. Without edit buffers or a base for that chain, the change
 * is just recorded and acknowledged.
 */
#include "SimFXBoxChange.h"

#include "SimEditBuffers.h"
#include "SimInstrument.h"
#include "model/MIDI_codec_Module.h"

namespace {

constexpr int kBoxChange = 0x48;
constexpr int kMessageSize = 11;
constexpr int kNameBytes = 20;
constexpr int kPresetIds = 202;
constexpr int kBoxes = 16;

int byteAt(const QByteArray &m, int i)
{
    return uchar(m.at(i));
}

}  // namespace

SimFXBoxChange::SimFXBoxChange(SimInstrument &sim, SimEditBuffers *buffers)
    : buffers_(buffers)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

bool SimFXBoxChange::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (m.size() != kMessageSize || byteAt(m, 0) != 0xF0 || byteAt(m, 1) != 0x07 || byteAt(m, 4) != kBoxChange
        || byteAt(m, 10) != 0xF7)
        return false;
    const Change c { byteAt(m, 5), byteAt(m, 6), byteAt(m, 7), byteAt(m, 8) * 128 + byteAt(m, 9) };
    changes.append(c);
    applyToBase(c);
    sim.reply(sim.ackReply(m, 0));
    return true;
}

void SimFXBoxChange::applyToBase(const Change &c)
{
    if (!buffers_ || c.channel >= 16 || c.box >= kBoxes)
        return;
    auto &blocks = buffers_->fxChain[size_t(c.channel)];
    const auto found = blocks.find({ 0, c.context });
    // The 20 name bytes are not packed, so they stay out of the unpacking and go back unchanged.
    if (found == blocks.end() || found->size() <= kNameBytes)
        return;
    QByteArray base = MIDI_codec_Module::Data_Unpack(found->mid(kNameBytes));
    // For box 3 this is byte 208; preset 300 goes there as 1 and 44.
    const int at = kPresetIds + 2 * c.box;
    if (base.size() <= at + 1)
        return;
    base[at] = char(c.preset >> 8);
    base[at + 1] = char(c.preset & 0xFF);
    *found = found->left(kNameBytes) + MIDI_codec_Module::Data_Pack(base);
}
