/*
 * Keeps written blocks by type, target and (sub-block, index), and answers a request with the same
 * bytes. The header leads blocksFor to the right map, then the operation byte and the length tell
 * a request from a write. The handler captures this, so the object must live as long as the
 * instrument delivers messages to it.
 */
#include "SimEditBuffers.h"

#include "SimInstrument.h"

namespace {

constexpr int kHeader = 11;
constexpr int kStored = 0x20;
constexpr int kStoreOperation = 0x11;

int byteAt(const QByteArray &m, int i)
{
    return uchar(m.at(i));
}

}  // namespace

SimEditBuffers::SimEditBuffers(SimInstrument &sim)
{
    sim.addHandler([this](const QByteArray &message, SimInstrument &s) { return take(message, s); });
}

SimEditBuffers::Blocks *SimEditBuffers::blocksFor(int type, int id, int where)
{
    const bool stored = where == kStored;
    switch (type) {
    case 2:
        // The lookup makes an empty entry for a new ID, so even a request for an unwritten program
        // adds one to storedPrograms.
        if (stored)
            return &storedPrograms[id];
        return where < 16 ? &program[where] : nullptr;
    case 4:
        return stored ? nullptr : &master;
    case 5:
        return !stored && where < 16 ? &algorithm[where] : nullptr;
    case 11:
        return stored ? &storedSetups[id] : &setup;
    case 13:
        return !stored && where < 16 ? &fxChain[where] : nullptr;
    default:
        return nullptr;
    }
}

bool SimEditBuffers::take(const QByteArray &m, SimInstrument &sim)
{
    if (m.size() < kHeader + 1 || byteAt(m, 0) != 0xF0 || byteAt(m, 1) != 0x07)
        return false;
    Blocks *blocks = blocksFor(byteAt(m, 4), byteAt(m, 5) * 128 + byteAt(m, 6), byteAt(m, 7));
    if (!blocks)
        return false;
    // A store saves the buffer under an ID; it writes no block into it.
    if (byteAt(m, 10) == kStoreOperation)
        return false;
    const QPair<int, int> key { byteAt(m, 8), byteAt(m, 9) };
    // The header and a closing F7 alone, without data, make a request.
    if (byteAt(m, 10) == 0 && m.size() == kHeader + 1) {
        const auto found = blocks->constFind(key);
        if (found == blocks->constEnd())
            return false;
        // The kept payload ends in F7, which is taken off before dataReply gets the data.
        sim.reply(sim.dataReply(m, found->chopped(1)));
        return true;
    }
    // A write: kept, then acknowledged by the instrument's usual answer.
    blocks->insert(key, m.mid(kHeader));
    return false;
}
