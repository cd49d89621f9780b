/*
 * Serves open, read and delete requests of the object protocol. Each request is resolved through
 * find(), which looks in the own table and then in what SimObjectWrites saved, and is answered
 * with info, data, an acknowledgement or a NACK. The fault counters are used up one request or
 * reply at a time, so a retry by the editor can succeed.
 */
#include "SimObjectReads.h"

#include "SimInstrument.h"
#include "SimObjectWrites.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/ObjectMessages.h"

using namespace ObjectMessages;

SimObjectReads::SimObjectReads(SimInstrument &sim, SimObjectWrites *writes) : writes_(writes)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

const SimObjectReads::Object *SimObjectReads::find(int kind, int id) const
{
    // The own table wins when both hold the same key.
    const auto own = objects.constFind({kind, id});
    if (own != objects.cend())
        return &own.value();
    if (!writes_)
        return nullptr;
    const auto sent = writes_->saved.constFind({kind, id});
    if (sent == writes_->saved.cend())
        return nullptr;
    // The instrument keeps the name of the prepare up to its first NUL.
    const QByteArray field = sent->name;
    const int end = field.indexOf('\0');
    // The saved object is converted into the one member saved_, so a pointer returned from here
    // shows different contents after the next find() that falls back to the writes.
    const_cast<SimObjectReads *>(this)->saved_ = {end < 0 ? field : field.left(end), sent->body};
    return &saved_;
}

bool SimObjectReads::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (m.size() < 12 || uchar(m[4]) != kProtocol)
        return false;
    const int command = uchar(m[kCommandAt]);
    // Other commands are passed on, so that SimObjectWrites can take them.
    if (command != kOpen && command != kRead && command != kDelete)
        return false;
    const int kind = int(readSeptets(m, kTypeAt, 2));
    const int id = int(readSeptets(m, kIdAt, 2));
    const Object *object = find(kind, id);

    auto nack = [&](int code) { sim.reply(Head(kNack, kind, id) + char(code) + char(0xF7)); };

    if (command == kOpen) {
        // Logged before the faults act, so opens left unanswered or refused are listed too.
        opens.append({kind, id});
        if (silentOpens > 0) {
            --silentOpens;
            return true;
        }
        // Tested before the lookup result, so a refusal also applies to an object that exists.
        if (refuse.contains({kind, id})) {
            nack(refuse.value({kind, id}));
            return true;
        }
        if (!object) {
            nack(kNackObjectNotFound);
            return true;
        }
        QByteArray info = Head(kInfo, kind, id);
        appendSeptets(info, object->body.size() + sizeDelta, 3);
        info.append('\0');
        QByteArray name = object->name.left(20).leftJustified(20, ' ');
        for (char &c : name)
            if (uchar(c) < 20 || uchar(c) > 127)
                c = ' ';
        sim.reply(info + name + char(0xF7));
        return true;
    }
    if (command == kDelete) {
        // Both places are cleared, otherwise find() would still return the saved copy. Deleting an
        // object that is not held is acknowledged just the same.
        objects.remove({kind, id});
        if (writes_)
            writes_->saved.remove({kind, id});
        sim.reply(Head(kDack, kind, id) + QByteArray(6, '\0') + char(0xF7));
        return true;
    }
    // Read request.
    if (m.size() < 18)
        return false;
    const qint64 offset = readSeptets(m, kFieldsAt, 3);
    const qint64 size = readSeptets(m, kSizeAt, 3);
    reads.append({offset, size});
    if (silentReads > 0) {
        --silentReads;
        return true;
    }
    // A piece may end exactly at the end of the body: of 100 bytes, offset 90 with size 10 is
    // served and size 11 gets the NACK.
    if (!object || offset + size > object->body.size()) {
        nack(7);  // Nack_size_or_offset_bad
        return true;
    }
    QByteArray packed = MIDI_codec_Module::Data_Pack_NoF7(object->body.mid(offset, size));
    qint64 sum = CheckSum(packed);
    if (badChecksums > 0) {
        --badChecksums;
        // Two septets hold at most 16383, so the altered sum wraps to 0 instead of overflowing its
        // field.
        sum = (sum + 1) % 16384;
    }
    if (shortPieces > 0 && !packed.isEmpty()) {
        --shortPieces;
        // The sum was taken before this cut and the size field still names the full piece, so the
        // editor has both to notice the loss by.
        packed.chop(1);
    }
    QByteArray data = Head(kData, kind, id);
    appendSeptets(data, offset, 3);
    appendSeptets(data, size, 3);
    data += packed;
    appendSeptets(data, sum, 2);
    sim.reply(data + char(0xF7));
    return true;
}
