/*
 * Serves the parameter domains of the FX pages by choosing a pop-up menu for a control and by
 * fitting a slot control's range before its value is fetched. ShowMenu picks the menu from the
 * control's domain, group and parameter, and hands a choice to PutValue. FetchValue adjusts the
 * range and leaves the fetching to the base class. Install must run before either can be reached
 * through ParamDomains.
 */
#include "FXPageHandler.h"

#include <QCursor>

#include "FX_Fun_Module_Menus.h"
#include "app/Declaration_Module.h"
#include "controls/SingleWindows.h"
#include "fx/FXFunctionDefinitions.h"
#include "fx/FXLFODefinitions.h"
#include "fx/FXModDefinitions.h"
#include "fx/FXModSourceMenu.h"
#include "fx/New_FXModuleSlots.h"
#include "model/New_FXModule.h"
#include "params/Layer_Module_Menus.h"
#include "params/QmSVirPRGCont.h"

using namespace New_FXModule;

namespace {

qint64 popItems(const std::vector<std::pair<QString, int>> &items, const QPoint &at)
{
    Layer_Module::ValueMenu menu;
    for (const auto &[caption, value] : items)
        menu.append({ caption, value, {} });
    return Layer_Module::PopValueMenu(menu, at.x(), at.y());
}

}  // namespace

void FXPageHandler::ShowMenu(
    QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64, qint64 dx, qint64 dy)
{
    const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
    qint64 chosen = Layer_Module::kNoChoice;
    if (control.DomainType == kFXModDomain) {
        // The slot is checked first because it indexes MOD_BoxFXID below.
        const int slot = ModSlot(int(parameter));
        if (slot < 0)
            return;
        switch (control.Param) {
        case kModBox:
            chosen = popItems(MOD_FXBoxItems(MOD_NOB), at);
            break;
        case kModParameter:
            chosen = popItems(MOD_FXParamItems(MOD_BoxFXID[size_t(slot)], int(control.Max)), at);
            break;
        case kModSource:
            chosen = FX_Fun_Module::PopMenuModFX(at.x(), at.y());
            // This menu has its own code for no choice. It is translated so that the test at the
            // end recognises it; otherwise the code could be written into the control as a value.
            if (chosen == FX_Fun_Module::kNoChoice)
                chosen = Layer_Module::kNoChoice;
            break;
        default:
            return;
        }
    } else if (control.Group == kFXFunctionGroup && FXFunctionRow(int(parameter))) {
        // A control that matches neither group, or whose number has no row, leaves chosen at
        // kNoChoice, so nothing pops up and nothing is written.
        chosen = Layer_Module::PopMenuLayerPar(0, parameter, control.Min, control.Max, at.x(), at.y());
    } else if (control.Group == kFXLFOGroup && FXLFORow(int(parameter))) {
        chosen = Layer_Module::PopMenuLayerPar(
            Declaration_Module::CUR_LAYER, control.Param, control.Min, control.Max, at.x(), at.y());
    }
    if (chosen != Layer_Module::kNoChoice)
        control.PutValue(first, second, chosen);
}

std::optional<qint64> FXPageHandler::FetchValue(QmSVirPRGCont &control, qint64 first, qint64 second)
{
    if (control.DomainType == kFXModDomain && ModSlot(int(control.xIndex)) >= 0) {
        const ModControlShape &shape = QMSFXM_Shape[size_t(control.xIndex)];
        // The range is set only when it differs from the slot's shape, and before the base class
        // fetches, so the value is met by the range that belongs to it.
        if (control.Min != shape.min || control.Max != shape.max)
            control.SetMinMax(shape.min, shape.max);
    }
    return ParamDomainHandler::FetchValue(control, first, second);
}

void FXPageHandler::Install()
{
    // Static, because ParamDomains keeps a pointer to it beyond this call; the undo step replaces
    // both registrations with null.
    static FXPageHandler handler;
    ParamDomains::Register(703, &handler);
    ParamDomains::Register(kFXModDomain, &handler);
    SingleWindows::AddUndo([] {
        ParamDomains::Register(703, nullptr);
        ParamDomains::Register(kFXModDomain, nullptr);
    });
}
