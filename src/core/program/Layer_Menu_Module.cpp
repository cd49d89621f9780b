/*
 * Builds the entries of the layer menus and carries out the command whose code comes back. Each
 * entry list has a handler that understands its codes, and the handlers pass the work on to the
 * copy, paste, file, dump and window modules. The paste entries depend on the layer clipboard in
 * Copy_Module, and the sync entries on the SyncLayON flags that HandlerSync changes. Menus are
 * built afresh on each call, so they have to be requested again after either state changes.
 */
#include "Layer_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "app/WindowRequests.h"
#include "files/Vyx_File_Module.h"
#include "model/Program_Banks_Module.h"
#include "objects/Copy_Module.h"
#include "objects/Paste_Module_Layer.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Sent_Module.h"

namespace Layer_Menu_Module {

namespace {

constexpr qint64 kMaxLayers = Paste_Module_Layer::kMaxLayers;
constexpr qsizetype kClipNameBytes = 20;

// Layers are numbered from 0 in the code and from 1 for the user: layer 0 reads "Layer 1".
QString label(qint64 layer)
{
    return QStringLiteral("Layer %1").arg(layer + 1);
}

// The copied layer's name field as the paste entries show it.
QString clipName()
{
    return QString::fromLatin1(Copy_Module::Copy_Layer.left(kClipNameBytes));
}

// Null, with a log line, when the channel is outside 0-15 or has no edit buffer, so callers simply
// stop. The buffer remains the bank's.
VyxProgClass *program(qint64 channel)
{
    if (channel >= 0 && channel < 16 && Program_Banks_Module::VyxEDIT[size_t(channel)])
        return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
    Diagnostics::log(QStringLiteral("layer command for channel %1: no edit buffer").arg(channel));
    return nullptr;
}

// A program at its 32 layers takes no more; the user is told.
bool roomForLayer(const VyxProgClass &buffer)
{
    if (buffer.ProgramLayerNo < kMaxLayers)
        return true;
    UI().message(QStringLiteral("Cannot insert more layers!"));
    return false;
}

// The layer new and initialised layers start from; empty (and logged) when the store has none.
QByteArray initialLayer()
{
    const QByteArray image = Paste_Module_Layer::Initial_Layer();
    if (image.isEmpty())
        Diagnostics::log(QStringLiteral("no initial layer in the store: no layer made or initialised"));
    return image;
}

}  // namespace

// The paste and insert commands take the clipboard in this converted form, while clipName reads
// the name from the clipboard bytes as they are.
QByteArray ClipboardLayerData()
{
    return Vyx_File_Module::U_Format_DATA(Copy_Module::Copy_Layer);
}

// Codes 1 and 2 have their meaning only in HandlerPopUpFile; the edit and MIDI menus use the same
// numbers for other commands.
LayerMenu FileEntries(qint64 layer)
{
    return { { QStringLiteral("Save ") + label(layer) + QStringLiteral(" As..."), 1 },
        { QStringLiteral("Load Layer from file"), 2 } };
}

LayerMenu EditEntries(qint64 layer)
{
    LayerMenu menu { { QStringLiteral("Copy ") + label(layer), 1 } };
    // With an empty clipboard the paste entry carries code 0, for which HandlerPopUpEdit has no
    // case.
    if (Copy_Module::Copy_Layer.isEmpty())
        menu << LayerMenuEntry { QStringLiteral("Paste"), 0, false };
    else
        menu << LayerMenuEntry { QStringLiteral("Paste Layer ") + clipName(), 2 };
    menu << LayerMenuEntry { QStringLiteral("Paste Layer From..."), 4 };
    return menu;
}

LayerMenu MIDIEntries(qint64 layer)
{
    return { { QStringLiteral("Receive ") + label(layer), 1 },
        { QStringLiteral("Send ") + label(layer), 2 } };
}

LayerMenu OneLayerEntries(qint64 layer)
{
    const LayerMenuEntry separator { QStringLiteral("-"), 0 };
    LayerMenu menu { { QStringLiteral("Copy ") + label(layer), kCopyLayer } };
    // An empty clipboard puts one blank entry where the two paste entries would stand, so
    // everything below moves up by one. Commands must therefore be told apart by code, not by
    // position.
    if (Copy_Module::Copy_Layer.isEmpty())
        menu << LayerMenuEntry { QString(), 0 };
    else
        menu << LayerMenuEntry { QStringLiteral("Paste Layer ") + clipName(), kPasteLayer }
             << LayerMenuEntry { QStringLiteral("Paste-add Layer ") + clipName(), kPasteAddLayer };
    menu << separator << LayerMenuEntry { QStringLiteral("Paste Layer From..."), kPasteFrom }
         << LayerMenuEntry { QStringLiteral("Import Layer"), kImportLayer }
         << LayerMenuEntry { QStringLiteral("Add New Layer"), kAddLayer }
         << LayerMenuEntry { QStringLiteral("Duplicate ") + label(layer), kDuplicateLayer } << separator
         << LayerMenuEntry { QStringLiteral("Remove ") + label(layer), kRemoveLayer } << separator
         << LayerMenuEntry { QStringLiteral("Initialize ") + label(layer), kInitialiseLayer };
    return menu;
}

LayerMenu SyncEntries()
{
    LayerMenu menu { { QStringLiteral("Sync OFF - All Layers "), kSyncOff },
        { QStringLiteral("Sync All Layers "), kSyncAll }, { QStringLiteral("-"), 0 } };
    const VyxProgClass *buffer = program(Declaration_Module::CUR_CHANNEL);
    // The count is capped because it indexes SyncLayON. Without an edit buffer only the two
    // commands for all layers and the separator remain.
    const qint64 count = buffer ? qMin(buffer->ProgramLayerNo, kMaxLayers) : 0;
    // The code carries the layer: a program of three layers gets kSyncLayer, kSyncLayer + 1 and
    // kSyncLayer + 2, which HandlerSync turns back into an index by subtraction.
    for (qint64 i = 0; i < count; ++i)
        menu << LayerMenuEntry { QStringLiteral("Sync Layer %1").arg(i + 1), kSyncLayer + i, true,
            SyncLayON[size_t(i)] };
    return menu;
}

void HandlerSync(qint64 code)
{
    if (code == kSyncOff || code == kSyncAll) {
        // All kMaxLayers flags are set, not just those of the layers the program has now, so a
        // layer added later starts with the same state.
        for (qint64 i = 0; i < kMaxLayers; ++i)
            SyncLayON[size_t(i)] = code == kSyncAll;
        SyncLayer = code == kSyncAll;
    } else if (code >= kSyncLayer && code <= kSyncLayer + kMaxLayers) {
        SyncLayON[size_t(code - kSyncLayer)] = !SyncLayON[size_t(code - kSyncLayer)];
        SyncLayer = false;
        // SyncLayer tells whether at least one layer is synced, so it is worked out again from all
        // the flags. With layers 1 and 2 on, switching 2 off leaves it true; switching 1 off as
        // well makes it false.
        for (qint64 i = 0; i < kMaxLayers; ++i)
            SyncLayer = SyncLayer || SyncLayON[size_t(i)];
    }
}

void HandlerPopUpFile(qint64 channel, qint64 layer, qint64 command)
{
    // The layer is checked here because LAY_X is indexed directly below. Loading does not use the
    // buffer itself but is still refused without one.
    VyxProgClass *buffer = program(channel);
    if (!buffer || layer < 0 || layer >= VyxProgClass::kLayerSlots)
        return;
    if (command == 1)
        Vyx_File_Module::Save_Single_Layer(
            *buffer, int(layer), true, QString::fromLatin1(buffer->LAY_X[size_t(layer)].Layer_Name));
    else if (command == 2)
        Vyx_File_Module::LoadTo_Single_Layer_Edit(int(channel), int(layer), true, QString());
}

// Takes the codes of EditEntries and ignores others. The edit buffer is not looked up here, unlike
// in HandlerPopUpOne; channel and layer go on to the called modules as given.
void HandlerPopUpEdit(qint64 channel, qint64 layer, qint64 command)
{
    switch (command) {
    case 1:
        Copy_Module::CALL_Layer_Copy(0, channel, layer);
        break;
    case 2:
        Paste_Module_Layer::Paste_Layer_Fun_One(channel, layer, 1, ClipboardLayerData());
        break;
    case 4:
        // This only opens the window, with "P" and the layer the menu was opened for. The import
        // command passes "A" and the layer it has just added.
        WINDOWS().WinCopyLayer_ShowMe(QStringLiteral("P"), channel, layer);
        break;
    default:
        break;
    }
}

void HandlerPopUpMIDI(qint64 channel, qint64 layer, qint64 command)
{
    if (command == 1)
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
    else if (command == 2)
        Sent_Module::Send_Edit_Layer(channel, layer, QByteArray(), 1);
}

void HandlerPopUpOne(qint64 channel, qint64 layer, qint64 code)
{
    using namespace Paste_Module_Layer;
    // Looked up for every command, although only the import reads it, so that none runs for a
    // channel without a program.
    VyxProgClass *buffer = program(channel);
    if (!buffer)
        return;
    switch (code) {
    case kCopyLayer:
        Copy_Module::CALL_Layer_Copy(0, channel, layer);
        break;
    case kPasteLayer:
        Paste_Layer_Fun_One(channel, layer, 1, ClipboardLayerData());
        break;
    case kPasteFrom:
        WINDOWS().WinCopyLayer_ShowMe(QStringLiteral("P"), channel, layer);
        break;
    case kAddLayer:
        // When the store has no initial layer the data is empty and, being shorter than a layer,
        // adds nothing.
        Insert_Layer(channel, initialLayer());
        break;
    case kRemoveLayer:
        Remove_Layer(channel, layer);
        break;
    case kInitialiseLayer:
        // Initialising is a paste of the initial layer over the chosen one, so the number of
        // layers stays the same.
        Paste_Layer_Fun_One(channel, layer, 1, initialLayer());
        break;
    // A clipboard without a layer adds no layer: the insert takes no data shorter than a layer's.
    case kPasteAddLayer:
        Insert_Layer(channel, ClipboardLayerData());
        break;
    case kImportLayer: {
        // Tested before the insert so that a full program gives the user a message and opens no
        // dialog.
        if (!roomForLayer(*buffer))
            break;
        // The dialog fills the layer just added; without one it would overwrite the last layer.
        const qint64 before = buffer->ProgramLayerNo;
        Insert_Layer(channel, initialLayer());
        // An unchanged count means the insert took nothing, for example because there was no
        // initial layer. The comparison relies on Insert_Layer changing this same buffer in place.
        if (buffer->ProgramLayerNo == before)
            break;
        // The new layer is the last one: going from 4 layers to 5, the dialog is given index 4.
        // The layer the menu was opened for plays no part here.
        WINDOWS().WinCopyLayer_ShowMe(QStringLiteral("A"), channel, buffer->ProgramLayerNo - 1);
        break;
    }
    case kDuplicateLayer:
        Copy_Module::CALL_Layer_Duplicate(0, channel, layer);
        break;
    default:
        break;
    }
}

}  // namespace Layer_Menu_Module
