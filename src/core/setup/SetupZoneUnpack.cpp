/*
 * Turns received setup blocks into cells of the value store. A zone block has fixed regions up to
 * the drum pads, whose records vary in length, so APL_Setup_Zone first walks the pads to locate
 * the rest, checks the total length and only then hands a slice to each region decoder. The riff
 * decoder must run before the program decoder, which derives bar, beat and tick from the positions
 * just stored. The setup-wide base block takes a separate, simpler path into row 0.
 */
#include "SetupZoneUnpack.h"

#include <span>
#include <vector>

#include "New_SetupModule.h"
#include "SetupZoneLayout.h"
#include "app/Diagnostics.h"

namespace New_SetupModule {

namespace {

constexpr int kKeys = 128;
constexpr int kKeyTriggerDestination = 5000, kKeyTriggerValue = 5200;
constexpr int kPadFirst = 4000, kPadFields = 20;
constexpr int kRiffStart = 281, kRiffStop = 285, kRiffStartBar = 250, kRiffStopBar = 253;
constexpr int kRiffTempo = 276, kRiffBpm = 292, kKeyTriggerCount = 39;
// Where the base block carries each setup-wide value. Arp Sync (1021) is not among them, and the
// two channels lie one byte past the bytes their messages address.
struct BaseCell
{
    int byte, parameter;
};
constexpr BaseCell kBaseCells[]
    = { { 15, 1015 }, { 3, 1003 }, { 4, 1004 }, { 5, 1005 }, { 7, 1007 }, { 8, 1008 }, { 9, 1009 },
          { 11, 1011 }, { 12, 1012 }, { 13, 1013 }, { 16, 1016 }, { 20, 1020 }, { 25, 1024 }, { 23, 1022 } };
// Must stay the highest byte named in kBaseCells, since the block size is checked against this
// alone.
constexpr int kBaseLastByte = 25;

// Reads without a bounds check, so the caller must know that the field's whole width lies inside
// r.
qint64 decode(const QByteArray &r, int at, ZoneField f)
{
    // Going through uchar keeps a byte of 128 or more from being sign-extended where char is
    // signed, which would spoil the shifted sums.
    const auto u = [&](int i) { return qint64(uchar(r[at + i])); };
    switch (f) {
    case ZoneField::S8:
        return qint8(r[at]);
    case ZoneField::S8Positive:
        return std::max<qint64>(0, qint8(r[at]));
    case ZoneField::U8:
        return u(0);
    case ZoneField::S16:
        // The cast to 16 bits signed restores the sign: bytes 255 and 56 make 65336, which becomes
        // -200.
        return qint16(quint16(u(0) << 8 | u(1)));
    case ZoneField::U24:
        return u(0) << 16 | u(1) << 8 | u(2);
    case ZoneField::U32:
        return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
    }
    return 0;
}

// Gives a writable reference into the store and checks neither index; callers test the zone first.
qint64 &cell(int zone, int p)
{
    return STP_PAR[size_t(zone)][size_t(p)];
}

bool refused(int zone, const QString &why)
{
    Diagnostics::log(QStringLiteral("setup zone %1: %2; not unpacked further").arg(zone + 1).arg(why));
    return false;
}

// Every field is read before any is kept, so a short region leaves the zone's cells as they were.
bool decodeRegion(
    const char *what, int zone, int first, const QByteArray &region, std::span<const ZoneFieldRow> rows)
{
    if (zone < 0 || zone >= kZones)
        return refused(zone, QStringLiteral("no such zone"));
    std::vector<qint64> values;
    values.reserve(rows.size());
    for (const ZoneFieldRow &f : rows) {
        // Rows with parameter -1 count here too: the common region's last row, one byte at offset
        // 38, is what demands all 39 bytes.
        if (f.offset + ZoneFieldWidth(f.encoding) > region.size())
            return refused(zone,
                QStringLiteral("%1 region of %2 bytes is short").arg(QLatin1String(what)).arg(region.size()));
        values.push_back(decode(region, f.offset, f.encoding));
    }
    // The group's first parameter shifts each row: for controller group 3, first is 430, so the
    // row with parameter 2 fills cell 432.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].parameter >= 0)
            cell(zone, first + rows[i].parameter) = values[i];
    return true;
}

}  // namespace

bool Zone_Group_Common(int zone, const QByteArray &region)
{
    return decodeRegion("common", zone, 0, region, kZoneCommonFields);
}

bool Zone_Group_Controls(int zone, int first, const QByteArray &region)
{
    return decodeRegion("controller", zone, first, region, kZoneControllerFields);
}

bool Zone_Group_Switches(int zone, int first, const QByteArray &region)
{
    return decodeRegion("switch", zone, first, region, kZoneSwitchFields);
}

bool Zone_Group_Arp(int zone, const QByteArray &region)
{
    return decodeRegion("arpeggiator", zone, 0, region, kZoneArpFields);
}

bool Zone_Group_Riff(int zone, const QByteArray &region)
{
    if (!decodeRegion("riff", zone, 0, region, kZoneRiffFields))
        return false;
    // Bytes 255, x, x, 254 give 254 - 256 = -2, while 0, x, 46, 224 give 46 * 256 + 224 = 12000,
    // or 120 BPM.
    const auto b = [&](int i) { return qint64(uchar(region[kZoneRiffTempoAt + i])); };
    // 255 in the first byte marks the negative tempo codes, carried in the last byte alone; any
    // other word is a tempo in hundredths of a beat per minute (byte 20 is not part of it).
    const qint64 tempo = b(0) == 255 ? b(3) - 256 : b(2) * 256 + b(3);
    cell(zone, kRiffTempo) = tempo;
    // The codes -2, -1 and 0 carry no BPM, so the BPM cell gets 120 for them; 9550 gives 95, the
    // hundredths being dropped.
    cell(zone, kRiffBpm) = tempo <= 19 ? 120 : tempo / 100;
    return true;
}

bool Zone_Group_Program(int zone, const QByteArray &region)
{
    if (zone < 0 || zone >= kZones)
        return refused(zone, QStringLiteral("no such zone"));
    if (region.size() < kZoneProgramLength)
        return refused(zone, QStringLiteral("program region of %1 bytes").arg(region.size()));
    cell(zone, 93) = decode(region, 0, ZoneField::S16);
    cell(zone, 95) = decode(region, 2, ZoneField::S8);
    cell(zone, 96) = decode(region, 3, ZoneField::S8);
    // Reads the positions from the store, not from this region. Position 9120 is two whole bars
    // (7680) plus 1440 ticks, so bar 3, beat 2, tick 480 go to three consecutive cells.
    for (const auto &[position, bar] :
        { std::pair { kRiffStart, kRiffStartBar }, std::pair { kRiffStop, kRiffStopBar } }) {
        const RiffPlace place = RiffPlaceOf(cell(zone, position));
        cell(zone, bar) = place.bar;
        cell(zone, bar + 1) = place.beat;
        cell(zone, bar + 2) = place.tick;
    }
    const int n = uchar(region[7]);
    cell(zone, kKeyTriggerCount) = n;
    auto &flags = Stp_Key_Trig[size_t(zone)];
    // Flags and cells of all 128 keys are cleared first, or triggers from an earlier block would
    // survive for keys this block does not name.
    flags.fill(false);
    for (int key = 0; key < kKeys; ++key) {
        cell(zone, kKeyTriggerDestination + key) = -1;
        cell(zone, kKeyTriggerValue + key) = 0;
    }
    // Each entry is four bytes: key, two-byte destination, value. When a key appears twice the
    // later entry wins, and entries stored before a refusal stay.
    for (int j = 0; j < n; ++j) {
        const int at = kZoneProgramLength + 4 * j;
        if (at + 4 > region.size())
            return refused(zone, QStringLiteral("key trigger %1 of %2 missing").arg(j + 1).arg(n));
        const int key = uchar(region[at]);
        if (key >= kKeys)
            return refused(zone, QStringLiteral("key trigger for key %1").arg(key));
        flags[size_t(key)] = true;
        cell(zone, kKeyTriggerDestination + key) = decode(region, at + 1, ZoneField::S16);
        cell(zone, kKeyTriggerValue + key) = decode(region, at + 3, ZoneField::U8);
    }
    return true;
}

bool APL_Setup_Zone(int zone, const QByteArray &block)
{
    if (zone < 0 || zone >= kZones)
        return refused(zone, QStringLiteral("no such zone"));
    // The pad records decide where everything behind them lies: walk them before storing anything.
    std::array<int, kZonePads> modes {};
    int pads = 0;
    for (int pad = 0; pad < kZonePads; ++pad) {
        // The mode sits at byte 5 of each record, and each record starts where the last one ended:
        // if pad 1 has mode 2 (19 bytes), pad 2's mode is at 1050 + 19 + 5 = 1074.
        const int at = kZonePadsAt + pads + kZonePadModeByte;
        if (at >= block.size())
            return refused(
                zone, QStringLiteral("block of %1 bytes ends in pad %2").arg(block.size()).arg(pad + 1));
        modes[size_t(pad)] = uchar(block[at]);
        // Without a known length the next record cannot be found, so an unknown mode ends the
        // walk.
        if (PadRecordLength(modes[size_t(pad)]) == 0)
            return refused(zone, QStringLiteral("pad %1 has mode %2").arg(pad + 1).arg(modes[size_t(pad)]));
        pads += PadRecordLength(modes[size_t(pad)]);
    }
    // With all pads in mode 0 the records take 80 bytes, so the program region starts at 1050 + 80
    // + 4 + 34 + 40 = 1208 and the block needs at least 1216.
    const int programAt = kZonePadsAt + pads + kZoneEffectLength + kZoneArpLength + kZoneRiffLength;
    if (block.size() < programAt + kZoneProgramLength)
        return refused(zone,
            QStringLiteral("block of %1 bytes, %2 expected")
                .arg(block.size())
                .arg(programAt + kZoneProgramLength));

    // Cells the block does not carry (the pad fields, switch group 880-887, the halves 282 and 286)
    // keep what they held. The pad fields are not in the block; their modes are, and the drum-pad
    // page builds from them.
    for (int pad = 0; pad < kZonePads; ++pad)
        cell(zone, kPadFirst + kPadFields * pad) = modes[size_t(pad)];

    // The length check above covers the fixed regions, so the results of their decoders are not
    // tested; only the program region, with its variable tail of key triggers, can still fail.
    Zone_Group_Common(zone, block.first(kZoneCommonLength));
    for (int k = 0; k < kZoneControllerGroups; ++k)
        Zone_Group_Controls(zone, 400 + 10 * k,
            block.mid(kZoneControllersAt + kZoneControllerLength * k, kZoneControllerLength));
    for (int k = 0; k < kZoneSwitchGroups; ++k)
        Zone_Group_Switches(
            zone, 700 + 10 * k, block.mid(kZoneSwitchesAt + kZoneSwitchLength * k, kZoneSwitchLength));
    const int arpAt = kZonePadsAt + pads + kZoneEffectLength;
    Zone_Group_Arp(zone, block.mid(arpAt, kZoneArpLength));
    Zone_Group_Riff(zone, block.mid(arpAt + kZoneArpLength, kZoneRiffLength));
    return Zone_Group_Program(zone, block.mid(programAt));
}

bool APL_SetupBase(const QByteArray &block)
{
    if (block.size() <= kBaseLastByte) {
        Diagnostics::log(
            QStringLiteral("setup base block of %1 bytes: setup-wide values not read").arg(block.size()));
        return false;
    }
    for (const BaseCell &c : kBaseCells)
        cell(0, c.parameter) = uchar(block[c.byte]);
    return true;
}

}  // namespace New_SetupModule
