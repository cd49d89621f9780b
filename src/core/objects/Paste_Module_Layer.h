#pragma once
#include <QByteArray>
#include <QtGlobal>

class VyxProgClass;

// Changing the layer structure of a program edit buffer (and the zone structure of the setup edit
// buffer) from the menus: paste into a layer, append a layer, remove and delete layers and zones.
namespace Paste_Module_Layer {

// Layer data shorter than this is no layer.
inline constexpr qsizetype kMinLayerData = 50;
inline constexpr qint64 kMaxLayers = 32;

// The data becomes layer n of the channel's edit buffer and goes to the instrument.
void Paste_Layer_Fun_One(qint64 channel, qint64 layer, qint64 op, const QByteArray &data);
// Appends the data as a new last layer: the common block with the new count, the layer, the
// common block again.
void Insert_Layer(qint64 channel, const QByteArray &data);
// Reads the edit buffer again from the instrument, then deletes the layer.
void Remove_Layer(qint64 channel, qint64 layer);
// Reads the setup edit buffer again from the instrument, then deletes the zone.
void Remove_Zone(qint64 zone);
// The layer new and re-initialised layers start from: layer 1 of the store's template program;
// empty when that program has no second layer.
QByteArray Initial_Layer();

// A layer image imported from another program, as it goes into layer n: its references to layers
// of its own program (the algorithm's alternative input, the layer whose FX it uses) would name
// unrelated layers here, so they are cleared as a deleted layer's references are.
QByteArray ImportedLayer(const QByteArray &image, qint64 layer);

// Deletes a layer of the buffer, renumbers the layer references of the others and sends the
// program to the channel's edit buffer.
void DeleteLayer(VyxProgClass &buffer, qint64 channel, qint64 layer);

}  // namespace Paste_Module_Layer
