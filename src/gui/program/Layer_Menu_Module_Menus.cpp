#include "Layer_Menu_Module_Menus.h"

#include <QAction>
#include <QMenu>

#include "app/Declaration_Module.h"
#include "params/PopupMenu.h"

namespace Layer_Menu_Module {

qint64 PopLayerMenu(const LayerMenu &entries, qint64 x, qint64 y)
{
    QMenu menu;
    for (const LayerMenuEntry &e : entries) {
        if (e.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        QAction *action = menu.addAction(e.text);
        action->setData(e.code);
        action->setEnabled(e.enabled);
        if (e.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    return chosen && chosen->isEnabled() ? chosen->data().toLongLong() : 0;
}

void PopUpFile(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    if (const qint64 code = PopLayerMenu(FileEntries(layer), x, y))
        HandlerPopUpFile(channel, layer, code);
}

void PopUpEdit(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    if (const qint64 code = PopLayerMenu(EditEntries(layer), x, y))
        HandlerPopUpEdit(channel, layer, code);
}

void PopUpMIDI(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    if (const qint64 code = PopLayerMenu(MIDIEntries(layer), x, y))
        HandlerPopUpMIDI(channel, layer, code);
}

void PopOneLayer(qint64 layer, qint64 x, qint64 y)
{
    if (const qint64 code = PopLayerMenu(OneLayerEntries(layer), x, y))
        HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, layer, code);
}

void PopUpSync(qint64 x, qint64 y)
{
    if (const qint64 code = PopLayerMenu(SyncEntries(), x, y))
        HandlerSync(code);
}

}  // namespace Layer_Menu_Module
