/*
 * Turns each layer menu into one step: an entry list is built afresh at the call, shown at the
 * given point, and a non-zero code goes on to the handler with the caller's arguments. A zero code
 * ends the call with no handler run.
 */
#include "Layer_Menu_Module_Menus.h"

#include "app/Declaration_Module.h"
#include "mainwindow/Menu_Module.h"

namespace Layer_Menu_Module {

void PopUpFile(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    if (const qint64 code = Menu_Module::PopEntries(FileEntries(layer), x, y))
        HandlerPopUpFile(channel, layer, code);
}

void PopUpEdit(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    if (const qint64 code = Menu_Module::PopEntries(EditEntries(layer), x, y))
        HandlerPopUpEdit(channel, layer, code);
}

void PopUpMIDI(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    if (const qint64 code = Menu_Module::PopEntries(MIDIEntries(layer), x, y))
        HandlerPopUpMIDI(channel, layer, code);
}

void PopOneLayer(qint64 layer, qint64 x, qint64 y)
{
    // CUR_CHANNEL is read after the menu has returned, so the handler works on the channel current
    // at the choice.
    if (const qint64 code = Menu_Module::PopEntries(OneLayerEntries(layer), x, y))
        HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, layer, code);
}

void PopUpSync(qint64 x, qint64 y)
{
    if (const qint64 code = Menu_Module::PopEntries(SyncEntries(), x, y))
        HandlerSync(code);
}

}  // namespace Layer_Menu_Module
