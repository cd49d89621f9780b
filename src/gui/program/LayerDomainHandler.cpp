#include "LayerDomainHandler.h"

#include <QCursor>

#include "algorithm/AlgBank.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "keymaps/KeyMSel.h"
#include "params/Layer_Module_Menus.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayerHandlers.h"
#include "program/LayerPageTables.h"
#include "program/LayerDomain.h"

using namespace New_ProgramModule;

namespace {

qint64 stored(qint64 channel, qint64 layer, qint64 parameter)
{
    return LayerValue(channel, layer, parameter);
}

}  // namespace

LayerDomainHandler &LayerDomainHandler::instance()
{
    static LayerDomainHandler handler;
    return handler;
}

void LayerDomainHandler::Install()
{
    ParamDomains::Register(709, &instance());
    ViewRegistry::Register<DspControlPage>(instance());
}

void LayerDomainHandler::ValueChangedBlock(
    qint64 channel, qint64 layer, qint64 block, qint64 controlNo, qint64 value)
{
    LAYR_ValueChangedM(channel, layer, block, controlNo, value);
}

void LayerDomainHandler::ShowMenu(QmSVirPRGCont &control, qint64 channel, qint64 layer, qint64 parameter,
    qint64 value, qint64 dx, qint64 dy)
{
    Q_UNUSED(value)
    const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
    const qint64 current = Declaration_Module::CUR_LAYER;
    const auto choose = [&](qint64 menuParameter) {
        return Layer_Module::PopMenuLayerPar(
            current, menuParameter, control.Min, control.Max, at.x(), at.y());
    };
    if (control.Group == 379) {
        // Every block control that has a menu chooses a control source.
        if (const qint64 u = choose(9); u != Layer_Module::kNoChoice)
            control.PutValue(channel, layer, u);
        return;
    }
    if (control.Min == 0 && control.Max == 1) {
        control.PutValue(channel, layer, stored(channel, layer, parameter) != 0 ? 0 : 1);
        return;
    }
    switch (parameter) {
    case 300:
        if (AlgBank::ShowMe)
            AlgBank::ShowMe(current);
        else
            Diagnostics::log(QStringLiteral("no window installed: algorithm bank"));
        return;
    case 281:
    case 301: {
        // The edited layer is left out of its own menu. "NONE" lies above the control's range, so
        // it reaches the layer domain only directly, past the control's range check; a layer within
        // the range goes through the control first, as every menu choice does, and then once more.
        const qint64 m
            = Layer_Module::PopMenuLayerPar(layer, parameter, control.Min, control.Max, at.x(), at.y());
        if (m == Layer_Module::kNoChoice)
            return;
        if (parameter == 301)
            control.PutValue(channel, layer, m);
        if (LAYR_ValueChanged(channel, layer, parameter, m))
            control.mValue = m;
        return;
    }
    case 0:
    case 1:
        if (KeyMSel::ShowMe)
            KeyMSel::ShowMe(current, false, parameter, stored(channel, layer, parameter), at.x(), at.y());
        return;
    default:
        if (const qint64 c = choose(parameter); c != Layer_Module::kNoChoice)
            control.PutValue(channel, layer, c);
        return;
    }
}

void LayerDomainHandler::MouseUp(
    QmSVirPRGCont &control, qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    Q_UNUSED(control)
    LAYR_Par_MouseUp(channel, layer, parameter, value);
}

std::optional<qint64> LayerDomainHandler::FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 layer)
{
    const int p = int(control.xIndex);
    // A page's own copy of a DSP block control takes the range its block's function gave the
    // table's control, so it draws, drags and steps within the function's unit.
    if (p >= 400 && p <= 713 && control.Group == 379) {
        const QmSVirPRGCont *ranged = QMSLAY[size_t(p)].get();
        if (ranged && ranged != &control && (ranged->Min != control.Min || ranged->Max != control.Max))
            control.SetMinMax(ranged->Min, ranged->Max);
    }
    if (p == 0 || p == 2 || p == 218 || p == 278 || p == 279) {
        const auto [min, max] = LayerRange(channel, layer, p, control.Min, control.Max);
        if (min != control.Min || max != control.Max)
            control.SetMinMax(min, max);
    }
    return ParamDomainHandler::FetchValue(control, channel, layer);
}

void LayerDomainHandler::SetMinMax(qint64 parameter, qint64 minimum, qint64 maximum)
{
    if (parameter >= 0 && parameter < qint64(QMSLAY.size()) && QMSLAY[size_t(parameter)])
        QMSLAY[size_t(parameter)]->SetMinMax(minimum, maximum);
}

void LayerDomainHandler::SetValue(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    PRG_LAY_SET(channel, layer, parameter, value);
    emit NOTIFY().parameterChanged(709, int(channel), int(layer), int(parameter));
}
