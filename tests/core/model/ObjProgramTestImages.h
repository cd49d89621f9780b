#pragma once
#include <QByteArray>

#include "model/ObjProgramClass.h"
#include "model/MIDI_codec_Module.h"

// Small synthetic program images and records for the program image tests.
namespace ObjProgramTestImages {

// A complete program image: name, stamps, a patterned common segment, `layers` patterned layers
// (layer n filled with n + 1 in every byte but its name field), the end-of-layers byte, then the
// given info-page and table segments, a patterned arpeggiator and pad segment.
inline QByteArray program(int layers, const QByteArray &name = "Piano",
                          const QByteArray &info = QByteArray("\x01\x02\x00\x00", 4),
                          const QByteArray &table = QByteArray("\x01\x00\x00\x00", 4))
{
    QByteArray image(ObjProgramClass::kLayerBase, '\0');
    image.replace(0, name.size(), name);
    image.replace(20, 10, QByteArray("Vyx\x04\x05Vyx\x03\x03", 10));
    for (int i = 30; i < ObjProgramClass::kLayerBase; ++i)
        image[i] = char((i * 7) & 0x7F);
    image[ObjProgramClass::kLayerCountByte] = char(layers);
    image[157] = 0;
    for (int n = 0; n < layers; ++n) {
        QByteArray layer(ObjProgramClass::kLayerLength, char(n + 1));
        layer.replace(290, 20, QByteArray("Layer ").append(QByteArray::number(n + 1)).leftJustified(20, '\0'));
        image += layer;
    }
    image.append('\0');
    image += info + table;
    image += QByteArray(34, '\x33') + QByteArray(22, '\x44');
    return image;
}

inline ObjProgramClass make(const QByteArray &image)
{
    ObjProgramClass p;
    p.CopyFrom(image);
    return p;
}

// The segmented record as the program edit buffer writes it, built from an image's own segments.
inline QByteArray segmentedRecord(const ObjProgramClass &p, int id, bool withOrgan = true)
{
    using MIDI_codec_Module::Data_Pack;
    const QByteArray n = QByteArray::number(id).rightJustified(4, '0');
    QByteArray r = "Prog*Dat*>" + n;
    r += "Prog*Comm>" + p.EXPORT_Common() + "<Prog*Comm";
    if (withOrgan)
        r += "Qrn**Data>000" + p.EXPORT_Qrn() + "<Qrn**Data000";
    for (int k = 0; k < p.FUN_Layer_Count(); ++k) {
        const QByteArray k3 = QByteArray::number(k).rightJustified(3, '0');
        r += "Layer*Dat>" + k3 + p.EXPORT_Layer(k) + "<Layer*Dat" + k3;
    }
    r += "<InfoPages" + p.PACK_Info_Data() + "InfoPages>";
    r += "<VirParTab" + p.PACK_VirTable_Data() + "VirParTab>";
    r += "<Prog*Dat*" + n;
    return r;
}

// A segmented record of a two-layer program whose second layer section holds only `bytes` bytes,
// too few for a layer.
inline QByteArray recordWithShortLayer(int id, int bytes = 98)
{
    QByteArray r = segmentedRecord(make(program(2, "Cut")), id);
    const qsizetype from = r.indexOf("Layer*Dat>001") + 13;
    const qsizetype to = r.indexOf("<Layer*Dat001");
    return r.replace(from, to - from, MIDI_codec_Module::Data_Pack(QByteArray(bytes, '\x02')));
}

// A complete program image of the given layers that names no FX chain and no algorithm.
inline QByteArray unlinked(int layers, const QByteArray &name = "Prg")
{
    ObjProgramClass p = make(program(layers, name));
    p.Change_Insert(0);
    p.Change_AUX1(0);
    p.Change_AUX2(0);
    for (int n = 0; n < layers; ++n) {
        p.Change_LayInsert(n, 0);
        p.Change_LayAlg(n, 0);
    }
    return p.DATA;
}

}  // namespace ObjProgramTestImages
