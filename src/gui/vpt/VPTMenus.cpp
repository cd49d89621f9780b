/*
 * Turns item trees into Qt pop-up menus and returns the tag of the picked entry, and routes
 * requests for a layer parameter's menu to the handler of the layer domain. One static object
 * implements both view interfaces, and Install registers it under each. Callers that go through
 * ViewRegistry therefore depend on Install having run first.
 */
#include "VPTMenus.h"

#include <QAction>
#include <QMenu>

#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "controls/PopupMenu.h"
#include "controls/PopupMenu.h"
#include "params/ParamDomainHandler.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayerDomain.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/VPTMenu.h"

namespace VPTMenus {

namespace {

// Calls itself for a submenu, so items may nest to any depth. Only a Choice gets data, which is
// how pop recognises a real pick.
void fill(QMenu &menu, const VPTMenu::Items &items)
{
    for (const VPTMenu::Item &item : items) {
        switch (item.kind) {
        case VPTMenu::Item::Kind::Separator:
            menu.addSeparator();
            break;
        case VPTMenu::Item::Kind::Submenu:
            fill(*menu.addMenu(item.text), item.items);
            break;
        case VPTMenu::Item::Kind::Choice:
            menu.addAction(item.text)->setData(item.tag);
            break;
        }
    }
}

qint64 pop(const VPTMenu::Items &items, qint64 x, qint64 y)
{
    QMenu menu;
    fill(menu, items);
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    // The test is whether data is present, not its value, so a tag of 0 still counts as a choice.
    // A dismissed menu gives kNoChoice.
    return chosen && chosen->data().isValid() ? chosen->data().toLongLong() : VPTMenu::kNoChoice;
}

void layerMenu(qint64 channel, qint64 layer, qint64 parameter, qint64 x, qint64 y)
{
    using New_ProgramModule::QMSLAY;
    // The range is checked before the cast, so a negative parameter never becomes a huge index. An
    // empty slot in the table gives null and ends in the same log message as a number out of
    // range.
    QmSVirPRGCont *control
        = parameter >= 0 && parameter < qint64(QMSLAY.size()) ? QMSLAY[size_t(parameter)].get() : nullptr;
    if (!control) {
        Diagnostics::log(QStringLiteral("layer parameter %1 has no control: no menu").arg(parameter));
        return;
    }
    // The layer page's handler of the layer domain (709) shows the menu; the program area registers it.
    ParamDomainHandler *handler = ParamDomains::Find(709);
    if (!handler) {
        Diagnostics::log(QStringLiteral("the layer domain has no handler: no menu"));
        return;
    }
    handler->ShowMenu(
        *control, channel, layer, parameter, New_ProgramModule::LayerValue(channel, layer, parameter), x, y);
}

class Menus : public VPTMenu::MenuView, public ModToVP_module::LayerMenuView
{
public:
    qint64 Pop(const VPTMenu::Items &items, qint64 x, qint64 y) override { return pop(items, x, y); }
    void LAYR_ShowMenu(qint64 channel, qint64 layer, qint64 parameter, qint64 x, qint64 y) override
    {
        layerMenu(channel, layer, parameter, x, y);
    }
};

// Static storage keeps the object alive after Install returns, for as long as the registry may
// call it.
Menus menus;

}  // namespace

void Install()
{
    ViewRegistry::Register<VPTMenu::MenuView>(menus);
    ViewRegistry::Register<ModToVP_module::LayerMenuView>(menus);
}

}  // namespace VPTMenus
