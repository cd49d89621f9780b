#include "SimEditBuffers.h"

#include "midi/VirtualMidiBackend.h"

namespace {

constexpr int kHeader = 11;
constexpr int kStored = 0x20;

int byteAt(const QByteArray &m, int i) { return uchar(m.at(i)); }

}  // namespace

SimEditBuffers::SimEditBuffers(VirtualMidiPeer &device) : device_(device)
{
    device_.setResponder([this](const QByteArray &message) { answer(message); });
}

SimEditBuffers::Blocks *SimEditBuffers::blocksFor(int type, int id, int where)
{
    const bool stored = where == kStored;
    switch (type) {
    case 2:
        if (stored)
            return &storedPrograms[id];
        return where < 16 ? &program[where] : nullptr;
    case 4:
        return stored ? nullptr : &master;
    case 11:
        return stored ? &storedSetups[id] : &setup;
    default:
        return nullptr;
    }
}

void SimEditBuffers::answer(const QByteArray &m)
{
    if (m.size() < kHeader + 1 || byteAt(m, 0) != 0xF0 || byteAt(m, 1) != 0x07)
        return;
    const int type = byteAt(m, 4);
    const int id = byteAt(m, 5) * 128 + byteAt(m, 6);
    const int where = byteAt(m, 7);
    const int sub = byteAt(m, 8);
    const int idx = byteAt(m, 9);
    const int op = byteAt(m, 10);
    Blocks *blocks = blocksFor(type, id, where);
    if (!blocks)
        return;
    const QByteArray header = m.left(kHeader);
    if (op == 0 && m.size() == kHeader + 1) {
        // A request: the block as the instrument holds it, with the data op.
        const auto found = blocks->constFind({sub, idx});
        if (found != blocks->constEnd()) {
            QByteArray reply = header;
            reply[10] = 0x01;
            device_.send(reply + *found);
        }
        return;
    }
    writes << m;
    blocks->insert({sub, idx}, m.mid(kHeader));
    if (acknowledge) {
        QByteArray ack = header;
        ack[10] = 0x00;
        device_.send(ack + char(0xF7));
    }
}
