#pragma once
#include <QByteArray>
#include <QList>

#include "model/ObjProgramClass.h"

// Stored program images for the layer copy dialogs' tests.
namespace StoredProgramImages {

// A layer image with its name and a recognisable body.
inline QByteArray layerImage(const QByteArray &name, int seed)
{
    QByteArray layer(ObjProgramClass::kLayerLength, '\0');
    for (int i = 0; i < 280; ++i)
        layer[i] = char((i * 7 + seed) & 0x7F);
    // As the instrument keeps a layer: bytes 220 and 275 hold only their parameters' bits, and
    // byte 222 the sign of the gain in byte 223, which is below 80h here.
    layer[220] = char(layer[220] & 0x60);
    layer[275] = char(layer[275] & 0x07);
    layer[222] = 0;
    layer.replace(290, 20, name.leftJustified(20, '\0', true));
    return layer;
}

// A stored program image with these layers; claimed, when given, is the layer count it states.
inline QByteArray programImage(const QByteArray &name, const QList<QByteArray> &layers, int claimed = -1)
{
    QByteArray image(ObjProgramClass::kLayerBase, '\0');
    image.replace(0, 20, name.leftJustified(20, '\0', true));
    image[30] = 1;  // "Piano"
    image[ObjProgramClass::kLayerCountByte] = char(claimed < 0 ? layers.size() : claimed);
    for (const QByteArray &l : layers)
        image += l;
    return image;
}

}  // namespace StoredProgramImages
