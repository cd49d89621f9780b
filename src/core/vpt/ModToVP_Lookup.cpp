/*
 * Searches the table of modulation sources by source or by layer and target, and turns sources
 * into names. Names and the value menu come from objects fetched from ViewRegistry on each call,
 * so a missing one gives an empty name or opens no menu.
 */
#include "ModToVP_Lookup.h"

#include <algorithm>
#include <iterator>

#include "app/ViewRegistry.h"
#include "model/ModToVP_module.h"

namespace ModToVP_module {

namespace {

// The source and depth-control inputs of the pitch and level stages and the four DSP blocks.
constexpr qint64 kDspTargets[]
    = { 212, 214, 217, 222, 224, 227, 404, 406, 409, 504, 506, 509, 604, 606, 609, 704, 706, 709 };

qint64 source(qint64 layer, qint64 target)
{
    if (layer < 0 || layer >= kLayers || target < 0 || target >= kTargets)
        return 0;
    return Mod_L_Src[size_t(layer)][size_t(target)];
}

}  // namespace

void isAssigned(qint64 src, qint64 lastLayer, QList<qint64> &targets, QList<qint64> &layers)
{
    // Mod_L_Src is indexed unchecked below, so the last layer is capped here; a negative lastLayer
    // finds nothing.
    const qint64 last = qMin<qint64>(lastLayer, kLayers - 1);
    for (const Target &t : kTargets39)
        for (qint64 layer = 0; layer <= last; ++layer)
            if (Mod_L_Src[size_t(layer)][size_t(t.number)] == src) {
                // Both lists grow together and are not cleared first, so entries pair up by
                // position only if the caller passes lists of equal length.
                targets.append(t.number);
                layers.append(layer);
            }
}

QString Get_ModAssignedValue(qint64 target, qint64 layer)
{
    const QString name = GetMIDIContr(source(layer, target));
    return std::find(std::begin(kDspTargets), std::end(kDspTargets), target) != std::end(kDspTargets)
        ? GetDspBlockDesc() + name
        : name;
}

void ChangeModValue(qint64 target, qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    if (LayerMenuView *view = ViewRegistry::Require<LayerMenuView>("the layer value menu"))
        view->LAYR_ShowMenu(channel, layer, target, x, y);
}

QString GetMIDIContr(qint64 src)
{
    const SourceNames *names = ViewRegistry::Require<SourceNames>("the control source names");
    return names ? names->SourceName(src) : QString();
}

}  // namespace ModToVP_module
