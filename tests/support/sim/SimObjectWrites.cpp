/*
 * Takes in the objects the editor sends, by two routes that both end in saved. A store message
 * copies an edit buffer under the given ID at once. An object transfer is prepared with 06, filled
 * by 01 chunks and saved by 21, with pending_, pendingKey_ and open_ carrying its state between
 * messages. Only one transfer can be open at a time, and a new prepare replaces it.
 */
#include "SimObjectWrites.h"

#include <QStringList>

#include "SimInstrument.h"
#include "model/MIDI_codec_Module.h"

namespace {

// Seven bits per byte, lowest first: 0A 01 reads as 10 + 128 = 138.
qint64 septets(const QByteArray &m, int at, int count)
{
    qint64 v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = v * 128 + uchar(m[at + i]);
    return v;
}

constexpr int kStoreOperation = 0x11;
constexpr int kStoreSize = 30;  // header, the 18-byte name field, F7
constexpr int kProgramType = 2;
constexpr int kSetupType = 11;
constexpr int kProgramKind = 138;
constexpr int kSetupKind = 155;
constexpr int kFXChainType = 13;
constexpr int kFXChainKind = 156;
constexpr int kNackBadChecksum = 2;
constexpr int kNackNotPrepared = 6;

}  // namespace

QString SimObjectWrites::Commands(const QList<QByteArray> &received, int kind, int id)
{
    QStringList commands;
    // Messages of other objects are skipped, so a complete transfer in one chunk reads "06 01 21".
    for (const QByteArray &m : received)
        if (m.size() >= 12 && uchar(m[4]) == 0x5A && septets(m, 7, 2) == kind && septets(m, 9, 2) == id)
            commands << QStringLiteral("%1").arg(uchar(m[5]), 2, 16, QLatin1Char('0')).toUpper();
    return commands.join(QLatin1Char(' '));
}

SimObjectWrites::SimObjectWrites(SimInstrument &sim)
    // Bytes of 1 behind the name: a program of one layer, a setup of one zone, each long enough
    // to hold it whole.
    : setupBuffer(QByteArray(1600, '\x01'))
    , chainBuffer(QByteArray(300, '\x01'))
{
    programBuffers.fill(QByteArray(600, '\x01'));
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

bool SimObjectWrites::onStore(const QByteArray &m, SimInstrument &sim)
{
    if (m.size() != kStoreSize || uchar(m[1]) != 0x07 || uchar(m[10]) != kStoreOperation)
        return false;
    const int type = uchar(m[4]);
    const int where = uchar(m[7]);
    // Programs can be stored from 16 buffers, setups and chains only from buffer 0; anything else
    // is left to the other handlers.
    if (!(type == kProgramType && where < 16) && !(type == kSetupType && where == 0)
        && !(type == kFXChainType && where == 0))
        return false;
    // A refusal of every write refuses stores too.
    const int code = refuseStore != 0 ? refuseStore : sim.faults.nackWrite < 0 ? sim.faults.nackCode : 0;
    // refuseStore takes precedence over nackCode. A nackWrite of 0 or more is aimed at one write
    // and does not refuse stores.
    if (code == 0) {
        // Here the high seven bits come first, the reverse of septets(): 03 05 is 3 * 128 + 5 =
        // 389.
        const int id = uchar(m[5]) * 128 + uchar(m[6]);
        const QByteArray body = type == kProgramType ? programBuffers[size_t(where)]
            : type == kSetupType                     ? setupBuffer
                                                     : chainBuffer;
        const int kind = type == kProgramType ? kProgramKind : type == kSetupType ? kSetupKind : kFXChainKind;
        saved[{ kind, id }] = Object { m.mid(11, 18), body };
    }
    sim.reply(sim.ackReply(m, code));
    return true;
}

bool SimObjectWrites::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (onStore(m, sim))
        return true;
    if (m.size() < 12 || uchar(m[4]) != 0x5A)
        return false;
    const int command = uchar(m[5]);
    const QPair<int, int> key { int(septets(m, 7, 2)), int(septets(m, 9, 2)) };
    QByteArray answer = m.left(11);
    answer[5] = 0x02;
    const bool refused = command == refuseCommand && (refuseId < 0 || key.second == refuseId);
    int refusal = refused ? kNackBadChecksum : 0;
    const bool writesOpenObject = command == 0x01 || command == 0x21;
    // A chunk or save needs an accepted prepare for the same kind and ID. A refusal already set by
    // refuseCommand keeps its own code.
    if (writesOpenObject && refusal == 0 && (!open_ || pendingKey_ != key))
        refusal = kNackNotPrepared;
    if (command == 0x06 && m.size() >= 33) {
        pending_ = Object { m.mid(14, 18), QByteArray() };
        pendingKey_ = key;
        // A refused prepare closes any transfer in progress, so the chunks after it are answered
        // as not prepared.
        open_ = refusal == 0;
    } else if (command == 0x01 && m.size() >= 20 && refusal == 0) {
        // The packed bytes sit between 17 leading bytes (header, offset, size) and 3 trailing ones
        // (checksum, F7): a message of 120 bytes carries 100.
        const QByteArray packed = m.mid(17, m.size() - 20);
        qint64 sum = 0;
        for (char c : packed)
            sum += uchar(c);
        // The sum runs over the packed bytes, not the unpacked ones, modulo what two septets can
        // hold.
        if (septets(m, m.size() - 3, 2) != sum % 16384)
            refusal = kNackBadChecksum;
        // A chunk lands at the offset it names, so one that comes again (its DACK was lost) only
        // writes the same bytes over themselves.
        const qint64 offset = septets(m, 11, 3);
        const qint64 size = septets(m, 14, 3);
        const QByteArray piece = MIDI_codec_Module::Data_Unpack(packed).left(size);
        // Grows the body only when the piece reaches past its end, zero-filling any gap: 100 bytes
        // at offset 512 make it 612 long. The replacement below then leaves the length alone.
        if (refusal == 0 && pending_.body.size() < offset + piece.size())
            pending_.body.resize(offset + piece.size(), '\0');
        if (refusal == 0)
            pending_.body.replace(offset, piece.size(), piece);
    } else if (command == 0x21 && refusal == 0) {
        saved[key] = pending_;
        ++saves[key];
        // saved keeps just the latest version of a key, while this list keeps the body of each
        // save in order.
        savedBodies[key].append(pending_.body);
        // A repeated save without a new prepare is therefore refused as not prepared.
        open_ = false;
    }
    if (refusal != 0) {
        // The header is shared by both answers: 03 carries one code byte, 02 six zeros.
        answer[5] = 0x03;
        answer.append(char(refusal));
    } else {
        answer.append(QByteArray(6, '\0'));
    }
    sim.reply(answer + char(0xF7));
    return true;
}
