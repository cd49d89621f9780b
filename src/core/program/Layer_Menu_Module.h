#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

#include "objects/BankMenuEntries.h"

// The layer menus as data (File, Edit, MIDI, one-layer, sync) and the commands behind them. Each
// entry is a text with its command code; "-" is a separator and code 0 runs nothing.
namespace Layer_Menu_Module {

using LayerMenuEntry = Menu_Module::MenuEntry;
using LayerMenu = Menu_Module::MenuEntries;

// File menu: 1 save the layer to a layer file, 2 load one into it.
LayerMenu FileEntries(qint64 layer);
// Edit menu: 1 copy, 2 paste the layer clipboard (a disabled "Paste" while it is empty),
// 4 "Paste Layer From...".
LayerMenu EditEntries(qint64 layer);
// MIDI menu: 1 receive the layer from the instrument, 2 send it.
LayerMenu MIDIEntries(qint64 layer);

// One-layer command codes.
enum OneLayerCode : qint64 {
    kCopyLayer = 1,
    kPasteLayer = 2,
    kPasteFrom = 3,
    kAddLayer = 4,
    kRemoveLayer = 5,
    kInitialiseLayer = 6,
    kPasteAddLayer = 7,
    kImportLayer = 8,
    kDuplicateLayer = 9
};
LayerMenu OneLayerEntries(qint64 layer);

// Sync codes: 1000 no layer synced, 2000 every layer, 100 + layer toggles one.
enum SyncCode : qint64 { kSyncOff = 1000, kSyncAll = 2000, kSyncLayer = 100 };
// The sync menu of the current channel's program, with a check mark on each synced layer.
LayerMenu SyncEntries();
// Applies a sync menu choice to the sync flags.
void HandlerSync(qint64 code);

// Synced layers, by layer index, and whether any is; kept for the run, never saved.
inline std::array<bool, 33> SyncLayON {};
inline bool SyncLayer = false;

void HandlerPopUpFile(qint64 channel, qint64 layer, qint64 command);
// Also the layer mixer's edit pop-up's commands.
void HandlerPopUpEdit(qint64 channel, qint64 layer, qint64 command);
void HandlerPopUpMIDI(qint64 channel, qint64 layer, qint64 command);
// Commands of the one-layer menu, the program window's add button and the layer lists.
void HandlerPopUpOne(qint64 channel, qint64 layer, qint64 code);

// The layer data of the layer clipboard (between its markers); empty when there is none.
QByteArray ClipboardLayerData();

}  // namespace Layer_Menu_Module
