/*
 * Builds setup and zone images in memory, with header fields at fixed offsets, and derives
 * objects, segmented records and filled edit buffers from them. A test renders zones with zone(),
 * hands them to setup(), and loads the result with make(). The record builder and loadInto() then
 * walk that object by its own zone count.
 */
#pragma once
#include <QByteArray>
#include <array>

#include "model/ObjSetupClass.h"
#include "model/VyxSetupClass.h"
#include "model/MIDI_codec_Module.h"

// Small synthetic setup images and records for the setup image tests.
namespace ObjSetupTestImages {

inline int padLength(int type)
{
    // The index is the pad type, so type 3 takes 39 bytes. A type outside 0 to 4 has length 0,
    // which zone() treats as the end of the pads.
    static constexpr int kLengths[] = {10, 12, 19, 39, 9};
    return type >= 0 && type < 5 ? kLengths[type] : 0;
}

struct Zone
{
    std::array<int, 8> pads{0, 0, 0, 0, 0, 0, 0, 0};
    int extensions = 0;
    int program = 0;
    int channel = 0;
    char fill = 0x11;
};

inline QByteArray zone(const Zone &z)
{
    int p = 0;
    for (int pad = 0; pad < 8 && padLength(z.pads[pad]) > 0; ++pad)
        p += padLength(z.pads[pad]);
    // What follows the pads shifts by p: eight pads of type 0 give p = 80, so the block has 1216
    // bytes without extensions and the program number starts at 1208.
    QByteArray b(1136 + p + 4 * z.extensions, z.fill);
    b[0] = 3;
    b[1] = 12;
    b[2] = 1;
    b[3] = char(z.channel);
    b[18] = 36;
    b[19] = 96;
    int pos = 1050;
    for (int pad = 0; pad < 8; ++pad) {
        // The type byte is written before the length test, so a type of length 0 still lands in
        // the block and closes the list.
        b[pos + 5] = char(z.pads[pad]);
        if (padLength(z.pads[pad]) == 0)
            break;
        pos += padLength(z.pads[pad]);
    }
    b[1128 + p] = char(z.program / 256);
    b[1129 + p] = char(z.program % 256);
    b[1135 + p] = char(z.extensions);
    return b;
}

inline QByteArray setup(const QList<QByteArray> &zones, const QByteArray &name = "Stage", int category = 4)
{
    QByteArray image(ObjSetupClass::kZoneArea, '\0');
    image.replace(0, name.size(), name);
    image.replace(20, 5, QByteArray("Vyx\x03\x09", 5));
    for (int i = 25; i < 49; ++i)
        image[i] = char(i);
    // The loop above fills this offset too, so the category must be written after it.
    image[25] = char(category);
    image[49] = char(zones.size());
    for (int i = 50; i < 369; ++i)
        image[i] = char((i * 3) & 0x7F);
    image[50] = 1;
    image[51] = 5;
    for (const QByteArray &z : zones)
        image += z;
    return image;
}

inline ObjSetupClass make(const QByteArray &image)
{
    ObjSetupClass s;
    s.CopyFrom(image);
    return s;
}

// The segmented record as the setup edit buffer writes it, from an image's own segments.
inline QByteArray segmentedRecord(const ObjSetupClass &s, int id, bool withFX = true)
{
    const QByteArray n = QByteArray::number(id).rightJustified(4, '0');
    QByteArray r = "Set**Dat*>" + n + "Set**BASE>" + s.PACK_Base() + "<Set**BASE";
    if (withFX)
        r += "Set****FX>" + s.PACK_FX() + "<Set****FX";
    for (int i = 0; i < s.FUN_Zone_Count(); ++i) {
        const QByteArray i3 = QByteArray::number(i).rightJustified(3, '0');
        r += "Set**Zone>" + i3 + s.PACK_Zone(i) + "<Set**Zone" + i3;
    }
    return r + "<Set**Dat*" + n;
}

// Puts a whole setup into the setup edit buffer, block by block, as an edit session holds it.
inline void loadInto(VyxSetupClass &buffer, const ObjSetupClass &source)
{
    buffer.Set_Base(source.Name(), source.GET_BASE());
    buffer.Copy_FX(source.GET_FXData());
    for (int zone = 0; zone < source.FUN_Zone_Count(); ++zone)
        buffer.Set_Zone(zone, source.GET_ZONE(zone));
}

}  // namespace ObjSetupTestImages
