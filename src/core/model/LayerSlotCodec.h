#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "LayerMap.h"

// One layer parameter read from, or written into, the bytes of a layer image, by the rows of
// LayerMap. The image is the value's only home: nothing is decoded ahead and nothing is rebuilt.
namespace LayerSlotCodec {

// The row that places the slot in the image, or null for a slot the image carries no byte for.
const LayerMap::Row *RowOf(int slot);

// True for a slot with a row and an image long enough to hold it.
bool Carries(const QByteArray &image, int slot);

// The value of a carried slot as the pages show it; 0 for any other.
qint64 Read(const QByteArray &image, int slot);

// Writes a carried slot's bits and leaves every other bit of the image as it was. "XPose" and
// "Pitch Coarse" are stored relative to "Timbre Shift", so writing "Timbre Shift" writes them
// again and they keep their values. A slot not carried is left alone.
void Write(QByteArray &image, int slot, qint64 value);

}  // namespace LayerSlotCodec
