/*
 * Keeps a setup edit buffer in memory, changes it as messages arrive and answers requests for its
 * blocks. Controller messages feed one address per channel; once Take yields a value, the domain
 * picks applyBase, applyZone or applyFX, and a message none of them can place is counted in
 * unknown. Other messages go to answer, which brings in a stored setup, takes a whole FX block or
 * replies with a packed block. Offsets behind the pads vary with the pad modes, so applyZone works
 * them out afresh for each parameter.
 */
#include "SimSetup.h"

#include <span>

#include "SimInstrument.h"
#include "model/FXParameterBlock.h"
#include "model/MIDI_codec_Module.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupZoneLayout.h"

using namespace New_SetupModule;

namespace {

constexpr int kSetupType = 11;
constexpr int kChangeSetup = 0x11;
constexpr int kBaseMessages = 4, kZoneMessages = 5, kFXMessages = 6;
constexpr int kBaseZoneCount = 26;

// The setup parameter a zone message addresses; -1 for none.
int zoneParameter(int seg, int ins, int pag)
{
    // The first row with the same address wins. Rows without an address are skipped, and number
    // 292 is passed over even when its address matches, so the search goes on to later rows.
    for (std::span<const ParamDef> table : kSetupTables)
        for (const ParamDef &row : table)
            if (row.address.isSet() && row.address.seg == seg && row.address.ins == ins
                && row.address.pag == pag && row.number != 292)
                return row.number;
    return -1;
}

void put(QByteArray &block, int at, ZoneField f, qint64 v)
{
    // Fills the field from its last byte back, high byte first: 300 in a two-byte field becomes 01
    // 2C. A field that does not fit wholly inside the block is left unwritten.
    const int width = ZoneFieldWidth(f);
    if (at < 0 || at + width > block.size())
        return;
    for (int i = width - 1; i >= 0; --i, v >>= 8)
        block[at + i] = char(v & 0xFF);
}

// Writes parameter p into its field among the rows of a region; false when the region has none.
bool putField(QByteArray &block, int regionAt, int first, std::span<const ZoneFieldRow> rows, int p, qint64 v)
{
    for (const ZoneFieldRow &row : rows)
        if (row.parameter >= 0 && first + row.parameter == p) {
            put(block, regionAt + row.offset, row.encoding, v);
            return true;
        }
    return false;
}

int padsLength(const QByteArray &zone)
{
    int pads = 0;
    // A record's length follows from its mode byte, so a pad is found only by adding up the
    // records before it. A pad whose mode byte lies past the end adds nothing.
    for (int pad = 0; pad < kZonePads; ++pad) {
        const int at = kZonePadsAt + pads + kZonePadModeByte;
        pads += at < zone.size() ? PadRecordLength(uchar(zone[at])) : 0;
    }
    return pads;
}

}  // namespace

SimSetup::SimSetup(SimInstrument &sim)
{
    // The handler captures this, so the object must stay alive and in place for as long as the
    // instrument can deliver messages.
    sim.addHandler([this](const QByteArray &m, SimInstrument &s) { return onMessage(m, s); });
}

QByteArray SimSetup::Zone(int channel, int lowKey, int highKey, int program)
{
    QByteArray zone(kZonePadsAt + kZonePads * PadRecordLength(0) + kZoneEffectLength + kZoneArpLength
            + kZoneRiffLength + kZoneProgramLength,
        '\0');
    zone[2] = 2;  // active
    zone[3] = char(channel);
    zone[18] = char(lowKey);
    zone[19] = char(highKey);
    put(zone, zone.size() - kZoneProgramLength, ZoneField::S16, program);
    return zone;
}

int SimSetup::ZoneCount() const
{
    // Zones behind a gap are not counted: with 0, 1 and 3 filled the count is 2.
    int n = 0;
    while (n < int(zones.size()) && !zones[size_t(n)].isEmpty())
        ++n;
    return n;
}

QByteArray SimSetup::Base() const
{
    // The count goes into a copy, so the stored base keeps its own byte 26. The name goes out as
    // 20 plain bytes, cut or zero-padded; only the block is packed.
    QByteArray block = base;
    if (block.size() > kBaseZoneCount)
        block[kBaseZoneCount] = char(ZoneCount());
    return name.leftJustified(20, '\0', true) + MIDI_codec_Module::Data_Pack_NoF7(block);
}

QByteArray SimSetup::Summary() const
{
    // Per zone: program ID (2 bytes), key range, channel.
    QByteArray records;
    for (int z = 0; z < ZoneCount(); ++z) {
        const QByteArray &zone = zones[size_t(z)];
        // The program region is measured from the end of the zone, which holds whatever the pad
        // records before it add up to.
        const int program = int(zone.size()) - kZoneProgramLength;
        records.append(zone.mid(program, 2));
        records.append(zone.at(18));
        records.append(zone.at(19));
        records.append(zone.at(3));
    }
    return QByteArray(1, char(ZoneCount())) + MIDI_codec_Module::Data_Pack_NoF7(records);
}

bool SimSetup::onMessage(const QByteArray &m, SimInstrument &sim)
{
    if (const std::optional<int> channel = SimAddress::ControllerChannel(m)) {
        // A reference to the entry Take works on, so the fields read below are those after this
        // controller has been taken in.
        const SimAddress &a = address_[size_t(*channel)];
        const std::optional<int> value = address_[size_t(*channel)].Take(uchar(m[1]), uchar(m[2]));
        if (value && (a.dom == kBaseMessages || a.dom == kZoneMessages || a.dom == kFXMessages)) {
            messages << QStringLiteral("DOM %1 LAY %2 SEG %3 INS %4 PAG %5 = %6")
                            .arg(a.dom)
                            .arg(a.lay)
                            .arg(a.seg)
                            .arg(a.ins)
                            .arg(a.pag)
                            .arg(*value);
            const bool known = a.dom == kBaseMessages ? applyBase(a, *value)
                : a.dom == kZoneMessages              ? applyZone(a, *value)
                                                      : applyFX(a, *value);
            if (!known)
                ++unknown;
        }
        return false;  // the other parts of the instrument follow the controllers too
    }
    return answer(m, sim);
}

bool SimSetup::answer(const QByteArray &m, SimInstrument &sim)
{
    if (m.size() == 8 && uchar(m[1]) == 0x07 && uchar(m[4]) == kChangeSetup) {
        // Two 7-bit halves: bytes 1 and 5 give ID 133. The zones are not part of a stored setup
        // and stay as they were.
        const int id = uchar(m[5]) * 128 + uchar(m[6]);
        if (const auto it = stored.find(id); it != stored.end()) {
            current = id;
            name = it->second.name;
            base = it->second.base;
            fx = it->second.fx;
        }
        return false;  // acknowledged where the commands are
    }
    // An FX block written into the edit buffer replaces the FX block; the edit buffers
    // acknowledge it.
    if (m.size() > 12 && uchar(m[1]) == 0x07 && uchar(m[4]) == kSetupType && uchar(m[7]) == 0
        && uchar(m[8]) == 1 && uchar(m[10]) != 0) {
        // Cutting or padding to 319 bytes keeps the block long enough for the fixed offsets
        // applyFX writes, the highest being 316.
        fx = MIDI_codec_Module::Data_Unpack(m.mid(11)).leftJustified(319, '\0', true);
        fxWritten << fx;
        return false;
    }
    // Requests (12 bytes, op 0) for the setup edit buffer's base, FX block and zones.
    if (m.size() != 12 || uchar(m[1]) != 0x07 || uchar(m[4]) != kSetupType || uchar(m[7]) != 0
        || uchar(m[10]) != 0)
        return false;
    // An index past 15 or an empty zone falls through to false, and no reply is sent.
    const int sub = uchar(m[8]), index = uchar(m[9]);
    QByteArray payload;
    if (sub == 0)
        payload = Base();
    else if (sub == 1)
        payload = MIDI_codec_Module::Data_Pack_NoF7(fx);
    else if (sub == 2 && index < 16 && !zones[size_t(index)].isEmpty())
        payload = MIDI_codec_Module::Data_Pack_NoF7(zones[size_t(index)]);
    else if (sub == 3)
        payload = Summary();
    else
        return false;
    sim.reply(sim.dataReply(m, payload));
    return true;
}

bool SimSetup::applyBase(const SimAddress &a, int value)
{
    // The base byte each address names: the ribbon sections (SEG 1, INS 0-2), then the settings;
    // the AUX FX channel (PAG 9) and the Qrn channel (PAG 10) are kept at bytes 23 and 25.
    int byte = -1;
    // Each ribbon section takes four bytes from byte 3 on, of which three are addressed: INS 2 PAG
    // 1 is 3 + 8 + 1 = 12. PAG 3 to 8 of the settings land on bytes 16 to 21.
    if (a.seg == 1 && a.ins <= 2 && a.pag <= 2)
        byte = 3 + 4 * a.ins + a.pag;
    else if (a.seg == 0 && a.ins == 0 && a.pag == 2)
        byte = 15;
    else if (a.seg == 0 && a.ins == 0 && a.pag >= 3 && a.pag <= 8)
        byte = 13 + a.pag;
    else if (a.seg == 0 && a.ins == 0 && a.pag == 9)
        byte = 23;
    else if (a.seg == 0 && a.ins == 0 && a.pag == 10)
        byte = 25;
    // The base can be replaced by a stored one of another length, so the byte is checked against
    // the size it has now.
    if (byte < 0 || byte >= base.size())
        return false;
    base[byte] = char(value & 0xFF);
    return true;
}

bool SimSetup::applyZone(const SimAddress &a, int value)
{
    if (a.lay >= 16 || zones[size_t(a.lay)].isEmpty())
        return false;
    QByteArray &zone = zones[size_t(a.lay)];
    const int p = zoneParameter(a.seg, a.ins, a.pag);
    if (p < 0)
        return false;
    const int pads = padsLength(zone);
    // The regions follow one another behind the pads: effect, arpeggiator, riff, program. Each
    // offset builds on the one before.
    const int arpAt = kZonePadsAt + pads + kZoneEffectLength, riffAt = arpAt + kZoneArpLength;
    const int programAt = riffAt + kZoneRiffLength;
    switch (p) {
    case 276:  // the riff tempo: a negative code, or whole BPM kept in hundredths
        if (value <= 0) {
            put(zone, riffAt + kZoneRiffTempoAt, ZoneField::U32, 0xFF000000LL | (value & 0xFF));
        } else {
            // 120 BPM is stored as 12000, which also clears the hundredths, so parameter 277 has
            // to come after 276.
            put(zone, riffAt + kZoneRiffTempoAt, ZoneField::U32, qint64(value) * 100);
        }
        return true;
    case 277: {
        // Only the low two bytes of the tempo are read. The old hundredths are dropped and the new
        // ones added: 12000 with value 50 becomes 12050.
        const qint64 word
            = uchar(zone[riffAt + kZoneRiffTempoAt + 2]) * 256 + uchar(zone[riffAt + kZoneRiffTempoAt + 3]);
        put(zone, riffAt + kZoneRiffTempoAt, ZoneField::U32, word / 100 * 100 + value);
        return true;
    }
    case 281:
    // The high part is only remembered, per zone; the zone block changes when the low part
    // arrives.
    case 285:
        (p == 281 ? startHigh_ : stopHigh_)[size_t(a.lay)] = value;
        return true;
    case 282:
    case 286:
        // High part 2 and low part 5 give 2 * 8192 + 5 = 16389. The high part is kept, so a later
        // low part alone combines with it again.
        put(zone, riffAt + (p == 282 ? 24 : 28), ZoneField::U32,
            (p == 282 ? startHigh_ : stopHigh_)[size_t(a.lay)] * 8192 + value);
        return true;
    case 93:
        put(zone, programAt, ZoneField::S16, value);
        return true;
    case 95:
    case 96:
        put(zone, programAt + (p == 95 ? 2 : 3), ZoneField::S8, value);
        return true;
    default:
        break;
    }
    // The first region with a row for the parameter takes the value, and the later ones are not
    // tried.
    if (putField(zone, 0, 0, kZoneCommonFields, p, value)
        || putField(zone, arpAt, 0, kZoneArpFields, p, value)
        || putField(zone, riffAt, 0, kZoneRiffFields, p, value))
        return true;
    // Parameters come in tens per controller group: 423 belongs to group 2, whose first number is
    // 420, and matches the row with parameter 3. The switches from 700 on work the same way.
    if (p >= 400 && p < 400 + 10 * kZoneControllerGroups)
        return putField(zone, kZoneControllersAt + kZoneControllerLength * ((p - 400) / 10),
            400 + (p - 400) / 10 * 10, kZoneControllerFields, p, value);
    if (p >= 700 && p < 700 + 10 * kZoneSwitchGroups)
        return putField(zone, kZoneSwitchesAt + kZoneSwitchLength * ((p - 700) / 10),
            700 + (p - 700) / 10 * 10, kZoneSwitchFields, p, value);
    return false;
}

bool SimSetup::applyFX(const SimAddress &a, int value)
{
    // The channel outputs (segment 1, page 6) sit at 286 + 2 x channel.
    if (a.seg == 1 && a.pag == 6) {
        if (a.ins < 0 || a.ins >= 16)
            return false;
        fx[286 + 2 * a.ins] = char(value & 0xFF);
        return true;
    }
    // Where several bytes share an address, the first one is handed to Store, whose result decides
    // whether the message counts as known.
    for (int p = 0; p < fx.size(); ++p) {
        const std::optional<FXParameterBlock::Address> at = FXParameterBlock::AddressOf(p);
        if (at && at->seg == a.seg && at->ins == a.ins && at->pag == a.pag)
            return FXParameterBlock::Store(fx, p, value);
    }
    return false;
}
