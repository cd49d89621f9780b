#include "LayerHandlers.h"
#include "SharedLayoutRows.h"

#include "LayerPageTables.h"
#include "LayerRouting.h"
#include "LayerDomain.h"
#include "LayerWindowView.h"
#include "app/Declaration_Module.h"
#include "app/OpenViews.h"
#include "model/Program_Banks_Module.h"
#include "params/ParamDomain.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"

namespace New_ProgramModule {

namespace {

// Envelope graph points that follow a dragged value box: parameters first..last move point
// (parameter - first + 1) of a graph, its time or its level, shifted by `offset`.
struct GraphPoint
{
    int first;
    int last;
    int graph;
    bool level;
    int offset;
    int point = 0;  // a fixed point instead of the counted one
};
constexpr GraphPoint kGraphPoints[] = {
    { 28, 34, 0, false, 0 },
    { 44, 50, 1, false, 0 },
    { 60, 66, 2, false, 0 },
    { 35, 40, 0, true, 0 },
    { 144, 144, 0, true, 0, 7 },
    { 51, 57, 1, true, 100 },
    { 67, 73, 2, true, 100 },
};

// Groups the organ window shows.
constexpr int kOrganGroups[] = { 251, 252, 254, 311, 313, 315, 349, 357, 361 };

void showDependents(LayerWindowView &window, int group, qint64 value)
{
    for (const LayerRouting::Visibility &v : LayerRouting::Dependents(group, value))
        window.Par_SetVisibleL(v.parameter, v.visible);
}

}  // namespace

int LayerGroup(int param)
{
    for (const LayerGroupOnly &g : kLayerGroupOnly)
        if (g.number == param)
            return g.group;
    const ParamDomain *layer = ParamDomain::Find(709);
    const ParamDef *def = layer ? layer->Definition(param) : nullptr;
    // Only the page rows carry a group; the catalogue's other parameters have no control.
    return def ? def->group : 0;
}

bool LAYR_ValueChanged(qint64 channel, qint64 layer, qint64 param, qint64 value)
{
    ParamDomain *domain = ParamDomain::Find(709);
    return domain && domain->Change({ .channel = int(channel), .layer = int(layer) }, int(param), value);
}

void LAYR_StoreBlockControl(qint64 channel, qint64 layer, qint64 block, qint64 blockParam, qint64 value)
{
    // The blocks belong to the algorithm area; without it taking them the edit would be lost.
    if (!NOTIFY().BlockControlsTaken())
        ViewRegistry::Missing("a DSP block control");
    emit NOTIFY().layerBlockControlEdited(block, blockParam, channel, layer, value);
}

void LAYR_ValueChangedM(qint64 channel, qint64 layer, qint64 block, qint64 blockParam, qint64 value)
{
    LAYR_StoreBlockControl(channel, layer, block, blockParam, value);
    const int number = DspControlNumber(int(block), int(blockParam));
    emit NOTIFY().parameterChanged(709, int(channel), int(layer), number);
    LAYR_Update_STD(channel, layer, number);
}

void LAYR_Par_MouseUp(qint64 channel, qint64 layer, qint64 param, qint64 value)
{
    Q_UNUSED(channel)
    Q_UNUSED(layer)
    // Without the layer window no graph shows the point.
    LayerWindowView *window = ViewRegistry::Find<LayerWindowView>();
    if (!window)
        return;
    for (const GraphPoint &g : kGraphPoints)
        if (param >= g.first && param <= g.last) {
            const int point = g.point ? g.point : int(param - g.first + 1);
            window->SetEnvelopePoint(g.graph, point, g.level, value + g.offset);
            return;
        }
}

void LAYR_Update_STD(qint64 channel, qint64 layer, qint64 param)
{
    Q_UNUSED(channel)
    // The window shows the current layer: a change on another layer leaves it as it is. A change on
    // the current layer of another channel redraws the control, which shows the current channel's
    // value again.
    if (layer != Declaration_Module::CUR_LAYER || !VIEWS().IsOpen(OpenViews::LAYR))
        return;
    // An open layer window has registered its view: one missing is a fault.
    LayerWindowView *window = ViewRegistry::Require<LayerWindowView>("the layer window");
    if (!window)
        return;
    window->Par_SetValueL(param);
    const qint64 shown = Declaration_Module::CUR_CHANNEL;
    if (LayerSlotExists(shown, layer, param))
        showDependents(*window, LayerGroup(int(param)), LayerValue(shown, layer, param));
}

void LAYR_Update_Qrn(qint64 channel, qint64 layer, qint64 param)
{
    Q_UNUSED(channel)
    if (layer != 0 || !VIEWS().IsOpen(OpenViews::QrnWin))
        return;
    OrganWindowView *organWindow = ViewRegistry::Require<OrganWindowView>("the organ window");
    if (!organWindow)
        return;
    const int group = OrganLayoutGroup(709, int(param), LayerGroup(int(param)));
    for (int g : kOrganGroups)
        if (g == group) {
            organWindow->Par_SetValueL(param);
            return;
        }
}

void PRGGLB_SET_L()
{
    // Without the layer window there is nothing to switch.
    LayerWindowView *window = ViewRegistry::Find<LayerWindowView>();
    if (!window)
        return;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(Declaration_Module::CUR_CHANNEL)];
    const bool global = buffer && buffer->GlobalsON;
    if (global) {
        window->ShowProgramGlobals(
            true, QStringLiteral("GLB FUN 2"), QStringLiteral("GLB FUN 4"), 0x0DB7CA);
        for (int p : { 67, 68, 69, 77, 78, 79, 61, 62, 63, 64, 65, 71, 72, 73, 74, 75 })
            window->Par_SetValueC(p);
    } else {
        window->ShowProgramGlobals(
            false, QStringLiteral("FUNCTION 2"), QStringLiteral("FUNCTION 4"), 0xD4D4D4);
        for (int p : { 91, 92, 93, 94, 95, 101, 102, 103, 104, 105, 113, 117, 121, 115, 119, 123 })
            window->Par_SetValueL(p);
    }
}

}  // namespace New_ProgramModule
