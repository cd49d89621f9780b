/*
 * Plays the far end of a lossy MIDI line in memory: it holds eight edit blocks, changes them as
 * messages come in, and schedules its answers on a virtual clock. Controllers gather per channel
 * until a value completes a parameter message, while SysEx goes from receive through take to
 * request, write or command. SettingOf is the one place that turns a message into byte offsets and
 * values, and write, apply and target all rely on it. Chance is drawn from one shared generator,
 * so adding, dropping or reordering a draw changes the rest of a seeded run.
 */
#include "EditRoadWorld.h"

#include <map>
#include <tuple>
#include <utility>

#include "midi/VirtualMidiBackend.h"
#include "model/FXParameterBlock.h"
#include "model/LayerIntClass.h"
#include "model/LayerMap.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/NRPN_Module.h"

namespace EditRoad {

namespace {

constexpr int kHeader = 11;
constexpr int kStoredWhere = 0x20;
constexpr int kSetupType = 11, kMasterType = 4, kProgramType = 2, kChainType = 13;
constexpr int kSetupCommand = 0x11, kProgramCommand = 0x20;
constexpr int kSetupFXSize = 319, kSetupBaseSize = 27, kMasterFXSize = 500, kEditBaseSize = 500;
constexpr int kMarkerFirst = 2, kMarkerCount = 16;  // setup FX: the channels' FX allocations
constexpr int kBaseMarkers = 10;  // chain base: bytes 10-20
constexpr int kFirstBoxSub = 16;

int at(const QByteArray &m, int i)
{
    return uchar(m.at(i));
}

// Always exactly 20 bytes, cut or zero-filled, because the offsets into a named block count on the
// name's fixed length.
QByteArray name20(const QByteArray &name)
{
    return name.left(20).leftJustified(20, '\0');
}

// High byte first: 300 becomes 0x01, 0x2C. The array must already reach at + 1.
void putWord(QByteArray &b, int at, int v)
{
    b[at] = char((v >> 8) & 0xFF);
    b[at + 1] = char(v & 0xFF);
}

// The address of a chain's base byte, as the chain's parameter message carries it.
constexpr int kChainSeg = 0, kChainIns = 0, kChainPag = 4;
constexpr int kBoxSeg = 4;
constexpr int kProgramChains = 7;  // the domain of the program's chains; LAY 0 insert, 1 aux 1

std::optional<int> setupByte(const SimAddress &a)
{
    // The effect block's bytes by their message address (the first byte of each), made once.
    static const std::map<std::tuple<int, int, int>, int> bytes = [] {
        std::map<std::tuple<int, int, int>, int> made;
        // Counting down lets the lowest offset win where bytes share an address, since each later
        // assignment overwrites the earlier one.
        for (int p = kSetupFXSize - 1; p >= 0; --p)
            if (const auto fx = FXParameterBlock::AddressOf(p))
                made[{ fx->seg, fx->ins, fx->pag }] = p;
        return made;
    }();
    const auto it = bytes.find({ a.seg, a.ins, a.pag });
    return it == bytes.end() ? std::nullopt : std::optional<int>(it->second);
}

}  // namespace

const char *Name(int block)
{
    // The names stand in the order of the Block enum and must be moved with it. Numbers out of
    // range, such as the -1 of a Landing, give "nothing".
    static const char *kNames[] = { "the setup FX block", "the setup base", "the master FX block", "layer 1",
        "the insert chain's base", "the insert chain's box 1", "the aux 1 chain's base",
        "the aux 1 chain's box 1" };
    return block >= 0 && block < kBlocks ? kNames[block] : "nothing";
}

bool IsChainBlock(int block)
{
    return block >= Base32 && block <= Box33;
}

int ContextOf(int block)
{
    return block == Base33 || block == Box33 ? 33 : 32;
}

int BaseOf(int context)
{
    return context == 33 ? Base33 : Base32;
}

int BoxOf(int context)
{
    return context == 33 ? Box33 : Box32;
}

int AuxSend1(const QByteArray &block)
{
    return block.size() > kAuxSend1 + 1 ? at(block, kAuxSend1 + 1) : -1;
}

// Each match needs location byte 7 to be zero. Traced: F0 07 0F 00 0D 00 00 00 10 21 00 F7 has
// type 13, sub 16 and index 33, which is Box33; with sub 0 it would be Base33. Byte 10, which
// tells a request from data, is left to the callers.
std::optional<int> BlockOf(const QByteArray &m)
{
    if (m.size() < 12 || at(m, 0) != 0xF0 || at(m, 1) != 0x07 || at(m, 5) != 0 || at(m, 6) != 0
        || at(m, 7) == kStoredWhere)
        return std::nullopt;
    const int type = at(m, 4), where = at(m, 7), sub = at(m, 8), idx = at(m, 9);
    if (type == kSetupType && where == 0 && sub == 1)
        return SetupFX;
    if (type == kSetupType && where == 0 && sub == 0)
        return SetupBase;
    if (type == kMasterType && where == 0 && sub == 1)
        return MasterFX;
    if (type == kProgramType && where == 0 && sub == 1 && idx == 0)
        return Layer;
    if (type == kChainType && where == 0 && (idx == 32 || idx == 33)) {
        if (sub == 0)
            return BaseOf(idx);
        if (sub == kFirstBoxSub)
            return BoxOf(idx);
    }
    return std::nullopt;
}

// A silence loses the message whatever p is and draws no random number, and neither does a time
// outside the active windows. The first window that holds the time decides, so overlapping windows
// do not raise the chance.
bool Line::loses(qint64 ms, double p, std::mt19937 &random) const
{
    if (silentAt(ms))
        return true;
    for (const auto &[begin, end] : active)
        if (ms >= begin && ms < end)
            return std::bernoulli_distribution(p)(random);
    return false;
}

bool Line::silentAt(qint64 ms) const
{
    for (const auto &[from, to] : silences)
        if (ms >= from && ms < to)
            return true;
    return false;
}

// --- The stored blocks

QByteArray Instrument::StoredSetupFX(int setup)
{
    QByteArray fx(kSetupFXSize, '\0');
    // The markers cycle through 0, 1 and 2, starting from the setup number: setup 1 begins 1, 2, 0
    // and setup 2 begins 2, 0, 1, so neighbouring setups differ in every marker byte.
    for (int i = 0; i < kMarkerCount; ++i)
        fx[kMarkerFirst + i] = char((setup + i) % 3);
    FXParameterBlock::Store(fx, kAuxSend1, 10 * setup);
    FXParameterBlock::Store(fx, kAuxSend2, 5 * setup);
    FXParameterBlock::Store(fx, kOutGain, -10 * setup);
    return fx;
}

QByteArray Instrument::StoredSetupBase(int setup)
{
    return name20(QStringLiteral("Setup %1").arg(setup).toLatin1()) + QByteArray(kSetupBaseSize, '\0');
}

QByteArray Instrument::StoredMasterFX()
{
    QByteArray fx(kMasterFXSize, '\0');
    FXParameterBlock::Store(fx, kAuxSend1, 20);
    return fx;
}

QByteArray Instrument::StoredLayer(int program)
{
    LayerIntClass layer;
    layer.SETLayer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
    layer.SetValue(kKeyTrack, 10 * program);
    return layer.Collect_Layer(0);
}

// Offsets here count from the end of the name. In the finished 520 bytes everything sits 20
// further on, which is why Set and Markers add 20 for a chain base.
QByteArray Instrument::StoredBase(int program, int context)
{
    QByteArray base(kEditBaseSize, '\0');
    for (int n = 0; n < 15; ++n) {
        base[50 + 10 * n] = char(0xFF);  // every modulation slot empty
        base[51 + 10 * n] = char(0xFF);
    }
    // Doubling the program leaves room for the context's parity: program 1 starts at 2 for context
    // 32 and at 3 for context 33, and program 2 starts at 4.
    for (int i = 0; i < 11; ++i)
        base[kBaseMarkers + i] = char((program * 2 + context % 2 + i) % 100);
    base[kChainByte] = char(program);
    base[201] = 1;  // one box
    putWord(base, 202, 1);  // its FX preset
    return name20(QStringLiteral("Chain P%1 C%2").arg(program).arg(context).toLatin1()) + base;
}

// Three header words, then six parameter words. The first three parameters are markers and the
// fourth, at byte 12, is the first one the runs edit. Program 1 in context 33 gets the markers 20,
// 21, 22; k stays below 4, so the two contexts of a program never share a value.
QByteArray Instrument::StoredBox(int program, int context)
{
    QByteArray box(6 + 2 * 6, '\0');
    putWord(box, 0, 0xABCD);
    putWord(box, 2, kBoxAlgorithm);
    putWord(box, 4, 6);  // six words
    for (int k = 0; k < kBoxParameters; ++k)
        putWord(box, 6 + 2 * k, program * 16 + (context % 2) * 4 + k);
    putWord(box, 6 + 2 * kBoxParameters, 10 * program);
    return box;
}

// Offsets into the block as held, name included: a chain base gives 30 to 40, a box 6 to 11. The
// setup base, the master FX block and the layer give an empty list, so write has nothing to
// compare for them.
std::vector<int> Instrument::Markers(int block)
{
    std::vector<int> bytes;
    if (block == SetupFX)
        for (int i = 0; i < kMarkerCount; ++i)
            bytes.push_back(kMarkerFirst + i);
    if (block == Base32 || block == Base33)
        for (int i = 0; i < 11; ++i)
            bytes.push_back(20 + kBaseMarkers + i);
    if (block == Box32 || block == Box33)
        for (int i = 0; i < 2 * kBoxParameters; ++i)
            bytes.push_back(6 + i);
    return bytes;
}

// --- The blocks as they stand

Instrument::Instrument(VirtualClock &clock, VirtualMidiPeer &peer, std::mt19937 &random, Line line)
    : clock_(clock)
    , peer_(peer)
    , random_(random)
    , line_(std::move(line))
{
    // The blocks are filled before the responder is set, so the first message already finds
    // complete contents. No command brings the master FX block back later; only edits change it.
    blocks_[MasterFX] = StoredMasterFX();
    bringSetup(1);
    bringProgram(1);
    peer_.setResponder([this](const QByteArray &m) { receive(m); });
}

Instrument::~Instrument()
{
    // The responder holds a pointer to this object, so it must be gone before the object is.
    peer_.setResponder({});
}

// Both setup blocks are replaced together, which discards every edit made to them; the program's
// blocks stay as they are.
void Instrument::bringSetup(int setup)
{
    setup_ = setup;
    blocks_[SetupFX] = StoredSetupFX(setup);
    blocks_[SetupBase] = StoredSetupBase(setup);
}

void Instrument::bringProgram(int program)
{
    program_ = program;
    blocks_[Layer] = StoredLayer(program);
    for (int context : { 32, 33 }) {
        blocks_[BaseOf(context)] = StoredBase(program, context);
        blocks_[BoxOf(context)] = StoredBox(program, context);
    }
}

QByteArray Instrument::Holds(int block) const
{
    return blocks_[size_t(block)];
}

QByteArray &Instrument::held(int block)
{
    return blocks_[size_t(block)];
}

// Gives the bytes without touching any held block, so it serves the panel, the line and the checks
// alike. The setup base has no parameter here and yields an empty list.
Setting Instrument::Set(int block, qint64 value, int which)
{
    Setting s { block, {} };
    QByteArray bytes;
    int first = 0;
    switch (block) {
    case SetupFX:
    case MasterFX: {
        const int p = block == MasterFX ? kAuxSend1
            : which == 0                ? kAuxSend1
            : which == 1                ? kAuxSend2
                                        : kOutGain;
        // A scratch block of the larger size takes the value in either case; only the parameter's
        // two bytes are cut out, and their offsets are the same in both blocks.
        bytes = QByteArray(kMasterFXSize, '\0');
        FXParameterBlock::Store(bytes, p, value);
        // The out gain is named by its second byte, 237, so its pair starts at 236; the sends are
        // named by their first.
        first = p == kOutGain ? p - 1 : p;
        bytes = bytes.mid(first, 2);
        break;
    }
    case Layer: {
        // The layer's own codec puts the value into its byte.
        LayerIntClass layer;
        layer.SETLayer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
        layer.SetValue(kKeyTrack, value);
        const int byte = LayerMap::RowOf(kKeyTrack)->byte;
        s.bytes.emplace_back(byte, layer.Collect_Layer(0)[byte]);
        return s;
    }
    case Base32:
    case Base33:
        s.bytes.emplace_back(20 + kChainByte, char(value & 0xFF));
        return s;
    case Box32:
    case Box33: {
        // Negative values are kept as 16-bit two's complement: -5 becomes 65531, stored as 0xFF,
        // 0xFB.
        const int raw = value < 0 ? int(value) + 65536 : int(value);
        const int word = 6 + 2 * (kBoxParameters + which);
        s.bytes.emplace_back(word, char((raw >> 8) & 0xFF));
        s.bytes.emplace_back(word + 1, char(raw & 0xFF));
        return s;
    }
    default:
        return s;
    }
    for (int i = 0; i < bytes.size(); ++i)
        s.bytes.emplace_back(first + i, bytes[i]);
    return s;
}

void Instrument::Panel(int block, qint64 value, int which)
{
    // Only the setup FX block has several parameters to pick from at random; for the others an
    // unnamed parameter is the first, and no number is drawn.
    if (which < 0)
        which = block == SetupFX ? int(random_() % 3) : 0;
    const Setting s = Set(block, value, which);
    QByteArray &b = held(block);
    PanelChange change { clock_.ms(), block, {} };
    // Offsets beyond the block are skipped and left out of the record, so the change lists just
    // the bytes really set.
    for (const auto &[i, v] : s.bytes)
        if (i < b.size()) {
            b[i] = v;
            change.bytes.push_back(i);
        }
    panelChanges.push_back(change);
}

// --- What the editor sends

std::optional<Setting> Instrument::SettingOf(const Sent &sent)
{
    if (sent.parameter) {
        const Parameter &p = *sent.parameter;
        const SimAddress &a = p.to;
        if (p.channel != 0)
            return std::nullopt;
        if (a.dom == 6 || a.dom == 15) {
            const std::optional<int> byte = setupByte(a);
            if (!byte)
                return std::nullopt;
            const int block = a.dom == 6 ? SetupFX : MasterFX;
            // Any byte that is not one of the two sends falls to 2 and is turned away below, as is
            // everything but aux 1 send in the master block.
            const int which = *byte == kAuxSend1 ? 0 : *byte == kAuxSend2 ? 1 : 2;
            if (block == MasterFX && *byte != kAuxSend1)
                return std::nullopt;
            if (block == SetupFX && which == 2)
                return std::nullopt;
            return Set(block, p.value, which);
        }
        const auto layer = NRPN_Module::Get_Layer_NRPN(kKeyTrack);
        if (a.dom == 2 && a.lay == 0 && a.seg == layer[0] && a.ins == layer[1] && a.pag == layer[2])
            return Set(Layer, p.value);
        // The layer number picks the chain, and for a box the last address part picks the
        // parameter: layer 1, segment 4, page 0 sets bytes 12 and 13 of Box33.
        if (a.dom == kProgramChains && (a.lay == 0 || a.lay == 1)) {
            const int context = a.lay == 0 ? 32 : 33;
            if (a.seg == kChainSeg && a.ins == kChainIns && a.pag == kChainPag)
                return Set(BaseOf(context), p.value);
            if (a.seg == kBoxSeg && a.ins == 0)
                return Set(BoxOf(context), p.value, a.pag);
        }
        return std::nullopt;
    }
    const QByteArray &m = sent.bytes;
    const std::optional<int> block = BlockOf(m);
    if (!block || m.size() <= 12 || at(m, 10) != 1)
        return std::nullopt;
    QByteArray whole;
    // The 20 name bytes travel unpacked, so only what follows them goes through the codec.
    // Unpacking the name too would shift every later byte.
    if (*block == SetupBase || (IsChainBlock(*block) && at(m, 8) == 0))
        whole = m.mid(kHeader, 20) + MIDI_codec_Module::Data_Unpack(m.mid(kHeader + 20));
    else
        whole = MIDI_codec_Module::Data_Unpack(m.mid(kHeader));
    Setting s { *block, {} };
    for (int i = 0; i < whole.size(); ++i)
        s.bytes.emplace_back(i, whole[i]);
    return s;
}

void Instrument::receive(const QByteArray &m)
{
    const qint64 now = clock_.ms();
    if (SimAddress::ControllerChannel(m)) {
        controller(m);
        return;
    }
    // The line's draw comes before the forced loss, so setting loseNextRequest does not alter the
    // random sequence. The flag is used up by the next request of its block even if the line had
    // already lost that one.
    bool lost = line_.loses(now, line_.lossOut, random_);
    if (m.size() == 12 && at(m, 10) == 0)
        if (const std::optional<int> block = BlockOf(m); block && loseNextRequest[size_t(*block)]) {
            loseNextRequest[size_t(*block)] = false;
            lost = true;
        }
    // Recorded before the loss takes effect: a lost request stays in the lists with heard still
    // false.
    sent.push_back({ now, ++order_, m, std::nullopt, lost });
    int index = -1;
    if (m.size() == 12 && at(m, 10) == 0)
        if (const std::optional<int> block = BlockOf(m)) {
            Request request;
            request.block = *block;
            request.sent = now;
            request.order = order_;
            requests.push_back(request);
            // An index is passed on, not a pointer, because requests may grow and move before the
            // answer is due.
            index = int(requests.size()) - 1;
        }
    if (!lost)
        take(m, index);
}

// The controllers of one parameter message arrive one by one; the message is whole at 119.
void Instrument::controller(const QByteArray &m)
{
    const int channel = uchar(m[0]) & 0x0F, cc = uchar(m[1]), v = uchar(m[2]);
    pending_[size_t(channel)] += m;
    if (cc >= 110 && cc <= 113)
        addressed_[size_t(channel)] |= 1 << (cc - 110);
    // meant_ follows every controller, lost or not, while registers_ further down sees only
    // messages that arrive. The gap between them is what reveals a misdirected value.
    const std::optional<int> value = meant_[size_t(channel)].Take(cc, v);
    if (!value)
        return;
    const QByteArray stream = std::exchange(pending_[size_t(channel)], {});
    const bool full = addressed_[size_t(channel)] == 0xF;
    addressed_[size_t(channel)] = 0;
    const qint64 now = clock_.ms();
    // Loss is decided once for the whole stream, so a parameter message arrives complete or not at
    // all.
    const bool lost = line_.loses(now, line_.lossOut, random_);
    sent.push_back(
        { now, ++order_, stream, Parameter { channel, meant_[size_t(channel)], *value, full }, lost });
    if (lost)
        return;
    SimAddress &r = registers_[size_t(channel)];
    std::optional<int> landed;
    for (int i = 0; i + 2 < stream.size(); i += 3)
        landed = r.Take(uchar(stream[i + 1]), uchar(stream[i + 2]));
    if (!landed)
        return;
    // Example: a message with a new address is lost, and the next carries only a value. The
    // registers still hold the old address, so the value is recorded as misdirected and then
    // applied there, not where it was meant.
    const SimAddress &meant = meant_[size_t(channel)];
    if (r.dom != meant.dom || r.lay != meant.lay || r.seg != meant.seg || r.ins != meant.ins
        || r.pag != meant.pag)
        misdirected.push_back({ now, target(channel, r).value_or(-1), target(channel, meant).value_or(-1) });
    apply(channel, r, *landed);
}

std::optional<int> Instrument::target(int channel, const SimAddress &to) const
{
    // Only the address matters here, so the probe's value of 0 is arbitrary.
    Sent probe { 0, 0, {}, Parameter { channel, to, 0, false }, false };
    const std::optional<Setting> s = SettingOf(probe);
    return s ? std::optional<int>(s->block) : std::nullopt;
}

void Instrument::apply(int channel, const SimAddress &to, int value)
{
    // An address outside the kept blocks, or a channel other than 0, gives no setting and changes
    // nothing.
    const std::optional<Setting> s = SettingOf({ 0, 0, {}, Parameter { channel, to, value, false }, false });
    if (!s)
        return;
    QByteArray &b = held(s->block);
    for (const auto &[i, v] : s->bytes)
        if (i < b.size())
            b[i] = v;
}

void Instrument::take(const QByteArray &m, int request)
{
    // The length is tested before byte 10 is read, as commands are shorter than that. A request
    // for a block not kept here comes with index -1 and gets no answer.
    if (m.size() == 12 && at(m, 10) == 0) {
        if (request >= 0)
            this->request(m, request);
    } else if (m.size() > 12 && at(m, 10) == 1)
        write(m);
    else if (m.size() >= 8 && m.size() < 12 && at(m, 1) == 0x07)
        command(m);
}

QByteArray Instrument::payload(int block) const
{
    const QByteArray &b = blocks_[size_t(block)];
    if (block == SetupBase || block == Base32 || block == Base33)
        return b.left(20) + MIDI_codec_Module::Data_Pack_NoF7(b.mid(20));
    return MIDI_codec_Module::Data_Pack_NoF7(b);
}

void Instrument::request(const QByteArray &m, int r)
{
    Request &req = requests[size_t(r)];
    const std::optional<int> block = req.block;
    // Reaching this point means the request was not lost; its answer still can be, and then
    // answered stays empty.
    req.heard = true;
    req.processed = clock_.ms();
    req.choice = *block == SetupFX || *block == SetupBase ? setup_ : program_;
    // The reply repeats the request's first 11 bytes with byte 10 turned from 0 to 1, so the same
    // address fields identify it.
    QByteArray reply = m.left(kHeader);
    reply[10] = 0x01;
    // The contents are taken now, not when the answer leaves. An edit that arrives while a late
    // answer is waiting is therefore missing from it.
    QByteArray data = payload(*block);
    // A reply of the wrong size only for the blocks whose size the editor checks.
    if ((*block == SetupFX || *block == Layer)
        && (std::exchange(shortNextAnswer[size_t(*block)], false)
            || (line_.loses(clock_.ms(), line_.wrongSize, random_) && !line_.silentAt(clock_.ms())))) {
        // A forced short answer is tested first and needs no draw. Since loses is also true
        // throughout a silence, the silentAt test keeps a silence from counting as a wrong size.
        data.chop(1);
        ++wrongSizes;
        req.wrongSize = true;
    }
    reply += data;
    reply += char(0xF7);
    answer(reply, r);
}

void Instrument::write(const QByteArray &m)
{
    const std::optional<int> block = BlockOf(m);
    if (block) {
        // Always holds a value here: take has checked the length and byte 10, and BlockOf has just
        // matched, which is all SettingOf asks of a SysEx message.
        const std::optional<Setting> s = SettingOf({ 0, 0, m, std::nullopt, false });
        QByteArray whole;
        for (const auto &[i, v] : s->bytes)
            whole.append(v);
        // A block written whole holds this setup's or chain's own bytes where no edit reaches.
        const QByteArray &before = held(*block);
        // The comparison has to come before the block is replaced. The first differing marker is
        // enough for one report, and the block is stored all the same.
        for (int i : Markers(*block))
            if (i < whole.size() && i < before.size() && whole[i] != before[i]) {
                wholeBlockFaults << QStringLiteral(
                    "%1 ms: %2 written whole with another's byte %3 (%4, not %5)")
                                        .arg(clock_.ms())
                                        .arg(QLatin1String(Name(*block)))
                                        .arg(i)
                                        .arg(int(uchar(whole[i])))
                                        .arg(int(uchar(before[i])));
                break;
            }
        // Cut or zero-filled to the old length, so the offsets of later edits still fit. The setup
        // base and the layer keep the length that arrived.
        if (*block == SetupFX || *block == MasterFX || IsChainBlock(*block))
            whole = whole.leftJustified(before.size(), '\0', true);
        held(*block) = whole;
    }
    // Data for a block not kept here is acknowledged too, in the 12-byte form of a request with
    // byte 10 at 0.
    QByteArray ack = m.left(kHeader);
    ack[10] = 0;
    answer(ack + char(0xF7), std::nullopt);
}

void Instrument::command(const QByteArray &m)
{
    const int code = at(m, 4);
    if (code == kSetupCommand && m.size() == 8) {
        // The number comes as two 7-bit halves, high first: bytes 1 and 2 mean setup 130.
        bringSetup(at(m, 5) * 128 + at(m, 6));
        choices.push_back({ clock_.ms(), true, setup_ });
    } else if (code == kProgramCommand && m.size() == 9 && at(m, 5) == 0) {
        bringProgram(at(m, 6) * 128 + at(m, 7));
        choices.push_back({ clock_.ms(), false, program_ });
    } else {
        return;
    }
    // Five bytes of the command, six zeros and the end byte make 12 bytes. Commands not recognised
    // above returned without an acknowledgement.
    QByteArray ack = m.left(5) + QByteArray(6, '\0');
    answer(ack + char(0xF7), std::nullopt);
}

// Even an answer "at once" takes 0 to 19 ms, and a late one 0 to 4000 ms. Before line_.from the
// chosen mode has no effect.
qint64 Instrument::lateness()
{
    const auto soon = [this] { return qint64(random_() % 20); };
    if (clock_.ms() < line_.from)
        return soon();
    const auto late = [this] { return qint64(random_() % 4001); };
    switch (line_.lateness) {
    case 1:
        return late();
    case 2:
        return random_() % 7 == 0 ? late() : soon();
    case 3:
        return line_.lateBy_ms;
    default:
        return soon();
    }
}

// The answers leave in the order of what they answer, each within four reply waits.
void Instrument::answer(QByteArray reply, std::optional<int> request)
{
    // An answer never overtakes an earlier one: if one is due at 3100 ms and the next would be
    // ready at 205 ms, the second waits until 3100 as well.
    const qint64 due = std::max(lastAnswer_, clock_.ms() + lateness());
    lastAnswer_ = due;
    // Judged at the time the answer leaves, so a silence that begins meanwhile swallows it. A lost
    // answer has already moved lastAnswer_ and still holds back those after it.
    const bool lost = line_.loses(due, line_.lossBack, random_);
    if (lost)
        return;
    clock_.schedule(due, [this, reply, request] {
        peer_.send(reply);
        if (request)
            requests[size_t(*request)].answered = clock_.ms();
    });
    // Scheduled second for the same time, so it relies on the clock running equal times in the
    // order they were scheduled; the callback then finds the answered time set. Acknowledgements
    // carry no request and trigger no callback.
    if (request)
        clock_.schedule(due, [this, reply, request] {
            if (answered)
                answered(requests[size_t(*request)], reply);
        });
}

}  // namespace EditRoad
