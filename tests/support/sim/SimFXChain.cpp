/*
 * Simulates FX chains kept by context: it answers dump requests, takes block writes and runs
 * insert, delete and bypass commands. onMessage sorts by form: controllers feed their channel's
 * address, SysEx under 12 bytes is a command, exactly 12 a request, and anything longer a write.
 * Set has to put a chain in first, since messages for an unknown context are passed over. The box
 * count stands both in the box list and in the base, so a change of one must carry the other
 * along.
 */
#include "SimFXChain.h"

#include "SimInstrument.h"
#include "model/MIDI_codec_Module.h"

namespace {

constexpr int kFXChainType = 0x0D;
constexpr int kBoxSub = 16;
constexpr int kSlots = 15;
constexpr int kMaxBoxes = 16;
constexpr int kDumpEnd = 0x24;
constexpr int kInsert = 0x23, kDelete = 0x24, kBypass = 0x25, kUnbypass = 0x26;

int byteAt(const QByteArray &m, int i)
{
    return uchar(m.at(i));
}

int count(const SimFXChain::Chain &c)
{
    return int(c.boxes.size());
}

// The base's box count and FX ids follow the boxes after an insert or a delete.
void shiftIds(SimFXChain::Chain &c, const QList<int> &ids)
{
    // The loop covers all 16 places, so those past the end of the list become 0 and a removed box
    // leaves no ID behind.
    for (int n = 0; n < kMaxBoxes; ++n) {
        const int id = n < ids.size() ? ids[n] : 0;
        c.base[SimFXChain::kBoxIds + 2 * n] = char(id >> 8);
        c.base[SimFXChain::kBoxIds + 2 * n + 1] = char(id & 0xFF);
    }
    // The count comes from the box list, so the list has to be changed before this runs.
    c.base[SimFXChain::kBoxCount] = char(c.boxes.size());
}

QList<int> ids(const SimFXChain::Chain &c)
{
    QList<int> out;
    for (int n = 0; n < count(c); ++n)
        out << (byteAt(c.base, SimFXChain::kBoxIds + 2 * n) << 8)
                + byteAt(c.base, SimFXChain::kBoxIds + 2 * n + 1);
    return out;
}

// Slots of a removed box are emptied; slots of the boxes behind an insert or delete move with them.
void followBoxes(SimFXChain::Chain &c, int pos, int delta)
{
    for (int n = 0; n < kSlots; ++n) {
        // A slot is 10 bytes with its box number in the second: slot 2 starts at 70 and has the
        // number at 71.
        const int p = 50 + 10 * n;
        const int box = byteAt(c.base, p + 1);
        // An empty slot holds FF here and belongs to no box.
        if (box > 127)
            continue;
        if (delta < 0 && box == pos) {
            c.base.replace(p, 4, QByteArray(4, char(0xFF)));
            c.base.replace(p + 4, 6, QByteArray(6, '\0'));
        } else if (box >= pos + (delta < 0 ? 1 : 0)) {
            // Deleting box 2 turns 3 into 2 and leaves 1 alone; inserting at 2 turns 2 into 3.
            c.base[p + 1] = char(box + delta);
        }
    }
}

}  // namespace

SimFXChain::SimFXChain(SimInstrument &sim)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

// Replaces any chain of that context and returns the kept one, so a test can change it further in
// place.
SimFXChain::Chain &SimFXChain::Set(
    int context, const QByteArray &name, const QList<QByteArray> &boxes, const QList<int> &boxIds)
{
    Chain c;
    // The name is cut or filled to exactly 20 bytes, because the base's data starts right after it
    // in a message.
    c.name = name.left(20).leftJustified(20, '\0');
    c.base = QByteArray(240, '\0');
    // Four FF bytes mark a slot as empty, the same mark followBoxes leaves for a removed box.
    for (int n = 0; n < kSlots; ++n) {
        c.base[50 + 10 * n] = char(0xFF);
        c.base[51 + 10 * n] = char(0xFF);
        c.base[52 + 10 * n] = char(0xFF);
        c.base[53 + 10 * n] = char(0xFF);
    }
    c.boxes = boxes;
    for (int n = 0; n < boxes.size(); ++n)
        c.bypassed << false;
    shiftIds(c, boxIds);
    chains[context] = c;
    return chains[context];
}

bool SimFXChain::onMessage(const QByteArray &m, SimInstrument &sim)
{
    // Parameter messages go on to the other parts of the instrument as well.
    if (const std::optional<int> channel = SimAddress::ControllerChannel(m)) {
        SimAddress &a = address_[size_t(*channel)];
        if (const std::optional<int> value = a.Take(byteAt(m, 1), byteAt(m, 2)))
            parameter(a, *value);
        return false;
    }
    if (m.size() < 8 || byteAt(m, 0) != 0xF0 || byteAt(m, 1) != 0x07)
        return false;
    if (m.size() < 12)
        return command(m, sim);
    if (byteAt(m, 4) != kFXChainType || !chains.contains(byteAt(m, 9)))
        return false;
    return m.size() == 12 ? request(m, sim) : write(m, sim);
}

void SimFXChain::parameter(const SimAddress &a, int value)
{
    constexpr int kProgramChains = 7, kLayerChains = 8, kBoxParameters = 4;
    if ((a.dom != kProgramChains && a.dom != kLayerChains) || a.seg != kBoxParameters)
        return;
    // With lay 1, domain 7 gives context 33 and domain 8 gives context 1.
    const int context = a.dom == kProgramChains ? 32 + a.lay : a.lay;
    if (!chains.contains(context) || a.ins >= count(chains[context]))
        return;
    QByteArray &box = chains[context].boxes[a.ins];
    if (box.size() < 6)
        return;
    const int algorithm = (byteAt(box, 2) << 8) + byteAt(box, 3);
    // With a first word of 10 and pag 3 the value goes to bytes 32 and 33. For an algorithm
    // without an entry the result means nothing, and the next check returns before it is used.
    const int at = 6 + 2 * (paramWords.value(algorithm, -1) + a.pag);
    if (!paramWords.contains(algorithm) || at + 1 >= box.size())
        return;
    // Negative values become 16-bit two's complement: -2 turns into 65534, stored as FF FE.
    const int raw = value < 0 ? value + 65536 : value;
    box[at] = char((raw >> 8) & 0xFF);
    box[at + 1] = char(raw & 0xFF);
}

bool SimFXChain::request(const QByteArray &m, SimInstrument &sim)
{
    const Chain &c = chains[byteAt(m, 9)];
    const int sub = byteAt(m, 8);
    if (sub == 0) {
        sim.reply(sim.dataReply(m, c.name + MIDI_codec_Module::Data_Pack(c.base).chopped(1)));
        // The instrument closes the chain's dump with code 24h.
        sim.reply(sim.ackReply(m, kDumpEnd));
        return true;
    }
    // Sub-block 18 asks for box 2. Sub-blocks 1 to 15 come out negative and are not answered.
    const int box = sub - kBoxSub;
    if (box < 0 || box >= count(c))
        return false;
    sim.reply(sim.dataReply(m, MIDI_codec_Module::Data_Pack(c.boxes[box]).chopped(1)));
    return true;
}

bool SimFXChain::write(const QByteArray &m, SimInstrument &sim)
{
    // Operation 1 writes a box or the base, 5 the base of a move, 3 a box of a chain sent whole.
    const int op = byteAt(m, 10), sub = byteAt(m, 8);
    if (op != 1 && op != 5 && op != 3)
        return false;
    // The last entry of sim.writes is taken to be this message, and its index is what nackWrite is
    // compared with.
    const int index = int(sim.writes.size()) - 1;
    const auto &f = sim.faults;
    // A negative nackWrite refuses every write while nackCode is set; otherwise just the write of
    // that index is refused.
    const bool refuse = f.nackCode != 0 && (f.nackWrite < 0 || f.nackWrite == index);
    Chain &c = chains[byteAt(m, 9)];
    const QByteArray payload = m.mid(11).chopped(1);
    // A refused write changes neither the chain nor the list of writes, but still gets its reply.
    if (!refuse) {
        writes << qMakePair(sub, op);
        if (sub == 0 && payload.size() > 20) {
            c.name = payload.left(20);
            c.base = MIDI_codec_Module::Data_Unpack(payload.mid(20) + char(0xF7));
            // A base of another box count makes room for its boxes, or drops those beyond it.
            const int declared = qMin(byteAt(c.base, kBoxCount), kMaxBoxes);
            while (count(c) < declared) {
                c.boxes << QByteArray(12, '\0');
                c.bypassed << false;
            }
            // Both lists keep the same length, since the commands use one position for both.
            c.boxes.resize(declared);
            c.bypassed.resize(declared);
        } else if (sub >= kBoxSub && sub - kBoxSub < count(c)) {
            c.boxes[sub - kBoxSub] = MIDI_codec_Module::Data_Unpack(payload + char(0xF7));
        }
    }
    sim.reply(sim.ackReply(m, refuse ? f.nackCode : 0));
    return true;
}

bool SimFXChain::command(const QByteArray &m, SimInstrument &sim)
{
    const int code = byteAt(m, 4);
    if (code < kInsert || code > kUnbypass || m.size() < 9 || !chains.contains(byteAt(m, 6)))
        return false;
    Chain &c = chains[byteAt(m, 6)];
    const int pos = byteAt(m, 7);
    const int refused = sim.faults.nackCode;
    if (refused == 0) {
        // The IDs are read while list and base still agree; after an insert the list would be one
        // longer than the IDs in the base.
        QList<int> boxIds = ids(c);
        // A position equal to the count appends a box.
        if (code == kInsert && count(c) < kMaxBoxes && pos <= count(c)) {
            c.boxes.insert(pos, QByteArray(12, '\0'));
            c.bypassed.insert(pos, false);
            boxIds.insert(pos, 0);
            followBoxes(c, pos, 1);
            shiftIds(c, boxIds);
        } else if (code == kDelete && count(c) > 1 && pos < count(c)) {
            c.boxes.removeAt(pos);
            c.bypassed.removeAt(pos);
            boxIds.removeAt(pos);
            followBoxes(c, pos, -1);
            shiftIds(c, boxIds);
        } else if ((code == kBypass || code == kUnbypass) && pos < count(c)) {
            c.bypassed[pos] = code == kBypass;
        }
    }
    // A command that fits no case above, such as deleting the one remaining box, changes nothing
    // and is still acknowledged with code 0.
    sim.reply(sim.ackReply(m.left(5) + QByteArray(6, '\0'), refused));
    return true;
}
