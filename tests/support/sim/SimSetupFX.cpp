#include "SimSetupFX.h"

#include "SimInstrument.h"
#include "model/FXParameterBlock.h"
#include "protocol/MIDI_codec_Module.h"

namespace {

constexpr int kSetupFXDomain = 6;  // parameter-message domain of the setup FX block
constexpr int kSetupType = 11;
constexpr int kSubFX = 1;

// The byte a setup FX parameter message writes: the block's first byte with that address; the
// channel outputs (segment 1, page 6) sit at 286 + 2 x channel. -1 for an unknown address.
int byteOf(int seg, int ins, int pag)
{
    if (seg == 1 && pag == 6)
        return ins >= 0 && ins < 16 ? 286 + 2 * ins : -1;
    for (int p = 0; p < 319; ++p)
        if (const auto a = FXParameterBlock::AddressOf(p);
            a && a->seg == seg && a->ins == ins && a->pag == pag)
            return p;
    return -1;
}

}  // namespace

SimSetupFX::SimSetupFX(SimInstrument &sim)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

bool SimSetupFX::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (m.size() == 3 && (uchar(m[0]) & 0xF0) == 0xB0) {
        const int cc = uchar(m[1]), v = uchar(m[2]);
        switch (cc) {
        case 110:
            address_.dom = v;
            break;
        case 112:
            address_.seg = v;
            break;
        case 113:
            address_.ins = v;
            break;
        case 114:
            address_.pag = v;
            break;
        case 118:
            address_.msb = v;
            break;
        case 119:
            if (address_.dom == kSetupFXDomain) {
                const int value = address_.msb * 128 + v - 8192;
                messages << QStringLiteral("SEG %1 INS %2 PAG %3 = %4")
                                .arg(address_.seg)
                                .arg(address_.ins)
                                .arg(address_.pag)
                                .arg(value);
                if (const int p = byteOf(address_.seg, address_.ins, address_.pag); p >= 0)
                    FXParameterBlock::Store(block, p, value);
            }
            break;
        default:
            break;
        }
        return false;  // the other parts of the instrument follow the controllers too
    }
    const bool setupFX = m.size() >= 12 && uchar(m[0]) == 0xF0 && uchar(m[1]) == 0x07
        && uchar(m[4]) == kSetupType && uchar(m[7]) == 0 && uchar(m[8]) == kSubFX;
    if (!setupFX)
        return false;
    if (m.size() == 12 && uchar(m[10]) == 0) {
        sim.reply(sim.dataReply(m, MIDI_codec_Module::Data_Pack(block).chopped(1)));
        return true;
    }
    // A block written into the edit buffer replaces the FX block; the edit buffers acknowledge it.
    block = MIDI_codec_Module::Data_Unpack(m.mid(11)).leftJustified(319, '\0', true);
    written << block;
    return false;
}
