/*
 * Builds summary replies for the layers of a channel's edit buffer and the zones of a stored
 * setup. Both kinds of request reach answer, which tells them apart by type and location, and both
 * replies are a plain count byte followed by packed records. The layers are read from
 * SimParameters at each request, so edits made since show up.
 */
#include "SimSummaries.h"

#include "SimInstrument.h"
#include "SimParameters.h"
#include "model/LayerIntClass.h"
#include "model/MIDI_codec_Module.h"

namespace {

constexpr int kProgramType = 2;
constexpr int kSetupType = 11;
constexpr int kSummary = 3;
constexpr int kStored = 0x20;
constexpr int kLayerRecord = 52;
constexpr int kLayerNameAt = 290;  // the name field of a layer image

}  // namespace

// The parameters are held by reference and must outlive this object.
SimSummaries::SimSummaries(SimInstrument &sim, const SimParameters &programs)
    : programs_(programs)
{
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return answer(m, s); });
}

QByteArray SimSummaries::LayerSummary(int channel) const
{
    QByteArray records;
    int count = 0;
    for (const QByteArray &image : programs_.layers[size_t(channel)]) {
        // The first empty image ends the program, so count is both the number of records and the
        // index of the next layer.
        if (image.isEmpty())
            break;
        LayerIntClass layer;
        layer.SETLayer(count, image);
        QByteArray r(kLayerRecord, '\0');
        // The name is brought to exactly 20 bytes, because another length would shift the fields
        // behind it and change the record size. Bytes not set below stay zero.
        r.replace(2, 20, image.mid(kLayerNameAt, 20).leftJustified(20, '\0', true));
        r[22] = char(layer.Value(107));
        r[23] = char(layer.Value(106));
        r[28] = char(layer.Value(88));
        r[29] = char(layer.Value(89));
        r[31] = char(layer.Value(90));
        r[36] = char(layer.Value(93));
        r[37] = char(layer.Value(94));
        r[38] = char(layer.Value(95));
        r[40] = char(layer.Value(76) & 0xFF);
        r[44] = char(layer.Value(0) / 256);
        r[45] = char(layer.Value(0) % 256);
        records.append(r);
        ++count;
    }
    return QByteArray(1, char(count)) + MIDI_codec_Module::Data_Pack_NoF7(records);
}

QByteArray SimSummaries::SetupSummary(int id) const
{
    // An unknown ID gives an empty list and so a count of 0; answer checks for the ID first and
    // leaves such a request unanswered.
    const QList<Zone> zones = storedSetups.value(id);
    QByteArray records;
    for (const Zone &z : zones)
        records.append(char(z.program / 256))
            .append(char(z.program % 256))
            .append(char(z.lowKey))
            .append(char(z.highKey))
            .append(char(z.channel));
    return QByteArray(1, char(zones.size())) + MIDI_codec_Module::Data_Pack_NoF7(records);
}

bool SimSummaries::answer(const QByteArray &m, SimInstrument &sim)
{
    if (m.size() != 12 || uchar(m[1]) != 0x07 || uchar(m[8]) != kSummary || uchar(m[10]) != 0)
        return false;
    // The location byte is a channel from 0 to 15 for programs but must be 20h for setups. Only
    // setups use the ID: bytes 2 and 3 give 259.
    const int type = uchar(m[4]), where = uchar(m[7]), id = uchar(m[5]) * 128 + uchar(m[6]);
    if (type == kProgramType && where < 16)
        sim.reply(sim.dataReply(m, LayerSummary(where)));
    else if (type == kSetupType && where == kStored && storedSetups.contains(id))
        sim.reply(sim.dataReply(m, SetupSummary(id)));
    else
        return false;
    return true;
}
