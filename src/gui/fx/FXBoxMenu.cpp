#include "FXBoxMenu.h"

#include <QMenu>

#include "FXMenuRows.h"
#include "controls/PopupMenu.h"
#include "fx/FX_menu_Module.h"
#include "fx/New_FXModuleSlots.h"
#include "model/FXChainClass.h"

namespace FXBoxMenu {

void PopUpFXChainBev(const QString &name, qint64 chain, qint64 box, const QPoint &at)
{
    const FXChainClass *buffer = New_FXModule::ChainAt(chain);
    const int boxes = buffer ? buffer->NoOfBoxes() : 0;
    QMenu menu;
    menu.setObjectName(QStringLiteral("PopUpFXChainBev"));
    AddFXMenuRows(menu, FX_menu_Module::BoxMenuRows(name, box, boxes), FX_menu_Module::BoxItem::Separator);
    const QAction *chosen = PopupMenu::exec(menu, at);
    if (!chosen)
        return;
    FX_menu_Module::BoxMenuChosen(FX_menu_Module::BoxItem(chosen->data().toInt()), box);
}

}  // namespace FXBoxMenu
