/*
 * Holds the stored programs and brings them into the channel edit buffers when a program change
 * arrives. A change reaches load, which looks the program up through stored and copies name,
 * common and layers into SimParameters, while info, table and organ blocks stay in this class's
 * own per-channel arrays. Requests for info and table blocks are answered from those arrays, and
 * requests for stored programs go through stored again. Programs written over SysEx take
 * precedence over those in the programs map.
 */
#include "SimProgramStore.h"

#include "SimEditBuffers.h"
#include "SimInstrument.h"
#include "SimParameters.h"
#include "model/LayerIntClass.h"
#include "model/MIDI_codec_Module.h"

namespace {

constexpr int kChangeProgram = 0x20;
constexpr int kProgramDomain = 2;
constexpr int kInfoBlock = 4;
constexpr int kTableBlock = 5;
constexpr int kStoredWhere = 0x20;
constexpr int kCommonSize = 133;
constexpr int kLayerCountAt = 35;

// A block behind its transfer head: 00, 00, then its size.
QByteArray segment(const QByteArray &block)
{
    // The size is high byte first and leaves out the head: a block of 28 bytes starts 00 00 00 1C.
    return QByteArray(2, '\0') + char(block.size() / 256) + char(block.size() % 256) + block;
}

bool isChangeProgram(const QByteArray &m)
{
    return m.size() == 9 && uchar(m[1]) == 0x07 && uchar(m[4]) == kChangeProgram && uchar(m[5]) < 16;
}

}  // namespace

SimProgramStore::SimProgramStore(SimInstrument &sim, SimParameters &buffers, const SimEditBuffers *written)
    : buffers_(buffers), written_(written)
{
    // The handler uses this, buffers_ and written_, so all of them must outlive its last call;
    // written may be null, and then only the programs map is searched.
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

SimProgramStore::Program SimProgramStore::factoryProgram(int id, int layerCount)
{
    Program p;
    p.name = QByteArray("Factory ") + QByteArray::number(id);
    p.common = QByteArray(kCommonSize, '\0');
    // The pattern depends on the ID, so commons of different programs can be told apart, and for
    // IDs from 0 up it stays below 100. The last byte therefore can't be 78h, the organ mark,
    // unless someone sets it afterwards.
    for (int i = 0; i < kCommonSize; ++i)
        p.common[i] = char((i * 7 + id) % 100);
    // Must follow the fill, which would otherwise leave a pattern byte as the layer count: for ID
    // 5 that is (245 + 5) % 100 = 50 layers.
    p.common[kLayerCountAt] = char(layerCount);
    for (int l = 0; l < layerCount; ++l) {
        LayerIntClass layer;
        layer.SETLayer(l, QByteArray(LayerIntClass::kImageSize, '\0'));
        // The minus applies before the remainder, which keeps its sign, so levels run from 0 down
        // to -23: ID 30 gives -6 for its first layer.
        layer.SetValue(76, -(id + l) % 24);       // level
        layer.SetValue(106, 12 + l);               // low key
        layer.SetValue(107, 96 + (id % 20));       // high key
        layer.RenameLayer(QByteArray("Layer ") + QByteArray::number(l + 1) + " of " + QByteArray::number(id));
        p.layers.append(layer.Collect_Layer(l));
    }
    // One info entry describing control 13, and a table of six rows (subsystem, control, value,
    // controller): slider B on the synth, the mod wheel on aux 1 with controller 74, sliders C-E,
    // and slider F on the program insert.
    const QByteArray text = QByteArray("info ") + QByteArray::number(id);
    // The entry's last two header bytes are the text length, here with a high byte of 0, so the
    // text must stay below 256 bytes.
    QByteArray entry = QByteArray::fromHex("0000000d0000") + char(0) + char(text.size()) + text;
    p.info = segment(QByteArray::fromHex("00010001") + entry);
    QByteArray rows = QByteArray::fromHex("010d4000") + char(2) + char(1) + char(id % 128) + char(74);
    rows += QByteArray::fromHex("011600000117000001180000") + QByteArray::fromHex("04190a00");
    p.table = segment(QByteArray::fromHex("00030006") + rows);
    return p;
}

std::optional<SimProgramStore::Program> SimProgramStore::stored(int id) const
{
    using MIDI_codec_Module::Data_Unpack;
    if (written_ && written_->storedPrograms.contains(id)) {
        const SimEditBuffers::Blocks &blocks = written_->storedPrograms[id];
        const QByteArray common = blocks.value({0, 0});
        // The block starts with a 20-byte unpacked name, followed by the packed common. If nothing
        // follows the name, the lookup falls through to the programs map.
        if (common.size() > 20) {
            Program p;
            p.name = common.left(20);
            // The name field may be padded with zeros; cutting at the first one gives the bare
            // name, and a name filling all 20 bytes is kept whole.
            p.name.truncate(p.name.indexOf('\0') < 0 ? p.name.size() : p.name.indexOf('\0'));
            p.common = Data_Unpack(common.mid(20));
            const int layers = p.common.size() > kLayerCountAt ? uchar(p.common[kLayerCountAt]) : 0;
            for (int l = 0; l < layers; ++l)
                p.layers.append(Data_Unpack(blocks.value({1, l})));
            if (blocks.contains({4, 0}))
                p.info = Data_Unpack(blocks.value({4, 0}));
            if (blocks.contains({ 5, 0 }))
                p.table = Data_Unpack(blocks.value({ 5, 0 }));
            if (blocks.contains({ 2, 0 }))
                p.organ = Data_Unpack(blocks.value({ 2, 0 }));
            return p;
        }
    }
    const auto found = programs.constFind(id);
    if (found == programs.cend())
        return std::nullopt;
    return *found;
}

void SimProgramStore::load(int channel, int id)
{
    // Recorded before the lookup, so changes also lists requests for programs that don't exist.
    changes.append({channel, id});
    const std::optional<Program> found = stored(id);
    if (!found)
        return;  // the instrument keeps what the channel had
    buffers_.names[size_t(channel)] = found->name;
    buffers_.common[size_t(channel)] = found->common;
    // Goes through all layer slots, not just the new program's, so that going from three layers to
    // one empties the second and third instead of leaving them behind.
    for (int l = 0; l < SimParameters::kLayers; ++l)
        buffers_.layers[size_t(channel)][size_t(l)] = l < found->layers.size() ? found->layers[l] : QByteArray();
    info[size_t(channel)] = found->info;
    table[size_t(channel)] = found->table;
    // A program without an organ block empties this, which stops SimOrgan from answering for the
    // channel or applying messages to it.
    organ[size_t(channel)] = found->organ;
}

bool SimProgramStore::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (isChangeProgram(m)) {
        // The ID comes as two 7-bit halves: bytes 01 and 05 give 1 * 128 + 5 = 133.
        load(uchar(m[5]), uchar(m[6]) * 128 + uchar(m[7]));
        return false;  // acknowledged by the command answers
    }
    // Bank select (controller 32) and program change on a channel, as a keyboard sends them.
    if (m.size() == 3 && (uchar(m[0]) & 0xF0) == 0xB0 && uchar(m[1]) == 32) {
        // The bank stays in force for later program changes on this channel: bank 3 with program 5
        // loads 389. Selecting it loads nothing by itself.
        bank_[uchar(m[0]) & 0x0F] = uchar(m[2]);
        return false;
    }
    if (m.size() == 2 && (uchar(m[0]) & 0xF0) == 0xC0) {
        const int ch = uchar(m[0]) & 0x0F;
        load(ch, bank_[size_t(ch)] * 128 + uchar(m[1]));
        return true;
    }
    // The info and table blocks of a channel's edit buffer.
    if (m.size() == 12 && uchar(m[1]) == 0x07 && uchar(m[4]) == kProgramDomain && uchar(m[7]) < 16
        && (uchar(m[8]) == kInfoBlock || uchar(m[8]) == kTableBlock) && uchar(m[10]) == 0) {
        const QByteArray &block = (uchar(m[8]) == kInfoBlock ? info : table)[uchar(m[7])];
        // An empty block, as before the first load, leaves the request to other handlers.
        if (block.isEmpty())
            return false;
        sim.reply(sim.dataReply(m, MIDI_codec_Module::Data_Pack(block).chopped(1)));
        return true;
    }
    // The common, info and table blocks of a stored program.
    if (m.size() == 12 && uchar(m[1]) == 0x07 && uchar(m[4]) == kProgramDomain && uchar(m[7]) == kStoredWhere
        && uchar(m[10]) == 0) {
        const int sub = uchar(m[8]);
        // Here the ID sits in bytes 5 and 6, not 6 and 7 as in a program change, because byte 7
        // says where to look.
        const std::optional<Program> p = stored(uchar(m[5]) * 128 + uchar(m[6]));
        if (!p || (sub != 0 && sub != kInfoBlock && sub != kTableBlock))
            return false;
        QByteArray payload = sub == 0
            ? p->name.leftJustified(20, '\0', true) + MIDI_codec_Module::Data_Pack(p->common)
            : MIDI_codec_Module::Data_Pack(sub == kInfoBlock ? p->info : p->table);
        payload.chop(1);  // dataReply closes the message itself
        sim.reply(sim.dataReply(m, payload));
        return true;
    }
    return false;
}
