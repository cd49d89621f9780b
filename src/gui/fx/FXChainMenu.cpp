#include "FXChainMenu.h"

#include <QMenu>

#include "FXMenuRows.h"
#include "controls/PopupMenu.h"
#include "files/Vyx_File_Module.h"
#include "fx/FX_Module.h"
#include "fx/FX_menu_Module.h"
#include "fx/New_FXModuleSlots.h"
#include "midi/MIDI_Module.h"
#include "model/FXChainClass.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/M_REC_SM.h"

namespace FXChainMenu {

namespace {

// The chain as the instrument holds it is read again before it is copied or filed.
constexpr qint64 kChainBeingEdited = 502;
constexpr qint64 kCopyChainAction = 1200;

// A chain sent whole replaces what the racks show: they take it back from the instrument, and
// closing the window then offers to store it. Off line the racks show it already: what is sent
// then goes straight into the editor's buffer.
void sentWhole()
{
    FX_Module::FXCHANGED = true;
    if (MIDI_Module::HasOutput())
        FX_menu_Module::ReceiveFX(0, 0, 0);
}

void run(FX_menu_Module::ChainItem item, qint64 context, qint64 box)
{
    using FX_menu_Module::ChainItem;
    switch (item) {
    case ChainItem::Copy:
        M_BAR_PN().ShowRecR(kCopyChainAction, kChainBeingEdited, context, 0, 0);
        break;
    case ChainItem::Paste:
        if (FX_menu_Module::PasteFXChain(context))
            sentWhole();
        break;
    case ChainItem::Import:
        FX_menu_Module::BoxMenuChosen(FX_menu_Module::BoxItem::Import, box);
        break;
    case ChainItem::Load:
        if (Vyx_File_Module::LoadTo_Single_FXChain_Edit(int(context), true, QString()))
            sentWhole();
        break;
    case ChainItem::SaveAs:
        M_REC_SM().ShowMe(QStringLiteral("saveas"), kChainBeingEdited, context, 0, 0, 0, 0);
        break;
    case ChainItem::Separator:
        break;
    }
}

}  // namespace

void PopUpChain(qint64 context, qint64 box, const QPoint &at)
{
    const FXChainClass *buffer = New_FXModule::ChainAt(context);
    QMenu menu;
    menu.setObjectName(QStringLiteral("PopFX_Chain"));
    AddFXMenuRows(menu, FX_menu_Module::ChainMenuRows(buffer ? buffer->NoOfBoxes() : 0),
        FX_menu_Module::ChainItem::Separator);
    if (const QAction *chosen = PopupMenu::exec(menu, at))
        run(FX_menu_Module::ChainItem(chosen->data().toInt()), context, box);
}

}  // namespace FXChainMenu
