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
