/*
 * Reads and edits a setup image whose zones lie one behind another with no table of offsets. A
 * zone's length depends on its eight pads and its extension count, so a zone is found by walking
 * all those before it. ZoneLengthAt measures one zone, and OF_Zone and ZonesEnd_STP add up such
 * lengths from the start of the zone area. The program, status and channel accessors start from
 * OF_Zone, so a wrong pad type or count in one zone misplaces every later one.
 */
#include "ObjSetupClass.h"

#include "ImageBytes.h"

using namespace ImageBytes;

namespace {

qint64 padLength(int type)
{
    static constexpr qint64 kLengths[] = {10, 12, 19, 39, 9};
    return type >= 0 && type < 5 ? kLengths[type] : 0;
}

// The pad block at off: 8 pads, each as long as its type (pad byte 5) says; a pad of an unknown
// type has length 0, so the walk stays on it and every later pad adds 0 as well.
qint64 padBlockLength(const QByteArray &bytes, qint64 off)
{
    // The walk goes from type byte to type byte: a first pad of type 1 is 12 long, so the next
    // type is read at off + 17.
    qint64 position = off + 5;
    qint64 sum = 0;
    for (int pad = 0; pad < 8; ++pad) {
        const qint64 length = padLength(at(bytes, position));
        sum += length;
        position += length;
    }
    return sum;
}

constexpr qint64 kProgramInTail = 1128;   // zone offset of the program ID, after the pads
constexpr qint64 kExtensionCount = 1135;  // zone offset of the extension count, after the pads

}  // namespace

qint64 ObjSetupClass::ZoneLengthAt(const QByteArray &bytes, qint64 start)
{
    const qint64 pads = padBlockLength(bytes, start + kPadBlock);
    // The extension count lies behind the pads, so they are measured first. Eight pads of type 0
    // take 80 bytes, which puts the count at start + 1215; a count of 2 then adds 8 bytes.
    return kZoneFixedLength + pads + 4 * at(bytes, start + kExtensionCount + pads);
}

qint64 ObjSetupClass::ZonesEnd_STP(QByteArrayView image, qint64 *zones)
{
    // Wraps the caller's bytes without copying them, so they must stay alive and unchanged during
    // the call.
    const QByteArray bytes = QByteArray::fromRawData(image.data(), image.size());
    const qint64 n = qMin<qint64>(at(bytes, kZoneCountByte), kMaxZones);
    if (zones)
        *zones = n;
    qint64 end = kZoneArea;
    for (qint64 z = 0; z < n; ++z)
        end += ZoneLengthAt(bytes, end);
    return end;
}

QByteArray ObjSetupClass::Name() const { return nameOf(DATA, 0); }

void ObjSetupClass::ReName(const QByteArray &name)
{
    if (OK())
        overwrite(DATA, 0, nameField(name), 20);
}

qint64 ObjSetupClass::CatM() const { return at(DATA, kCategoryByte); }
qint64 ObjSetupClass::FUN_Zone_Count() const { return at(DATA, kZoneCountByte); }

void ObjSetupClass::Change_Zone_Count(qint64 count)
{
    if (OK())
        put(DATA, kZoneCountByte, count);
}

qint64 ObjSetupClass::OF_Zone(qint64 zone) const
{
    qint64 offset = kZoneArea;
    for (qint64 i = 0; i < zone; ++i)
        offset += ZoneLengthAt(DATA, offset);
    return offset;
}

// The zone number is ignored; the offset must already point at the pad block.
qint64 ObjSetupClass::Len_Zn_Pad(qint64, qint64 padBlockOffset) const { return padBlockLength(DATA, padBlockOffset); }

qint64 ObjSetupClass::Of_Zone_Program(qint64 zone) const
{
    const qint64 start = OF_Zone(zone);
    // With 80 bytes of pads the program ID sits at start + 1208.
    return start + padBlockLength(DATA, start + kPadBlock) + kProgramInTail;
}

qint64 ObjSetupClass::FUN_Zone_Program(qint64 zone) const { return word(DATA, Of_Zone_Program(zone)); }

void ObjSetupClass::Change_Zone_Prg(qint64 zone, qint64 program) { putWord(DATA, Of_Zone_Program(zone), program); }

qint64 ObjSetupClass::FUN_Zone_Status(qint64 zone) const { return at(DATA, OF_Zone(zone) + 2); }
qint64 ObjSetupClass::FUN_Zone_Channel(qint64 zone) const { return at(DATA, OF_Zone(zone) + 3); }

void ObjSetupClass::z_Change_Zone_Channel(qint64 zone, qint64 channel) { put(DATA, OF_Zone(zone) + 3, channel); }

QList<qint64> ObjSetupClass::Get_ObjDep_Setup() const
{
    QList<qint64> programs;
    const qint64 zones = qMin(FUN_Zone_Count(), kMaxZones);
    for (qint64 i = 0; i < zones; ++i)
        programs.append(FUN_Zone_Program(i));
    return programs;
}

std::array<qint64, 5> ObjSetupClass::ZoneSumValues(qint64 zone) const
{
    const qint64 p = Of_Zone_Program(zone);
    const qint64 z = OF_Zone(zone);
    // The first two values are the separate bytes of the program ID, the last is the zone's
    // channel.
    return {at(DATA, p), at(DATA, p + 1), at(DATA, z + 18), at(DATA, z + 19), at(DATA, z + 3)};
}

QByteArray ObjSetupClass::BlankSetup()
{
    QByteArray image(kZoneArea, '\0');
    // Both replacements are as long as what they replace, so the image keeps its size and ends
    // where the first zone would begin.
    image.replace(0, 7, "INITIAL");
    image.replace(20, 5, QByteArray("Vyx\x03\x09", 5));
    image[kFXOffset] = 1;
    image[kFXOffset + 1] = 5;
    return image;
}
