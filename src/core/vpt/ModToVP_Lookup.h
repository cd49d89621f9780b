#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

// The lookups over the layers' modulation sources (model/ModToVP_module.h): which targets and
// layers a control source drives, the source a layer gives a target, and the names shown for them.
namespace ModToVP_module {

// Appends to targets and layers every (target, layer) pair whose source is `source`, for layers
// 0 to lastLayer (at most 32), grouped by target in the alphabetical order of the target names.
void isAssigned(qint64 source, qint64 lastLayer, QList<qint64> &targets, QList<qint64> &layers);
// The name of the source layer `layer` gives `target`; a layer outside 0-32 or a target outside
// 0-1000 reads as source 0.
QString Get_ModAssignedValue(qint64 target, qint64 layer);
// Opens the layer page's value menu of `target` for the channel's layer at the mouse position
// moved by (x, y); a choice is applied as a layer edit.
void ChangeModValue(qint64 target, qint64 channel, qint64 layer, qint64 x, qint64 y);

// A control source's name, as the algorithm pages name it.
QString GetMIDIContr(qint64 source);
// Put in front of a DSP target's source name: empty.
inline QString GetDspBlockDesc()
{
    return {};
}

// The names of the control sources, as the algorithm area names them; its implementation is
// installed at start-up (ViewRegistry).
class SourceNames
{
public:
    virtual ~SourceNames() = default;
    virtual QString SourceName(qint64 source) const = 0;
};
// The layer page's value menu, as the program window registers it (ViewRegistry).
class LayerMenuView
{
public:
    virtual ~LayerMenuView() = default;
    virtual void LAYR_ShowMenu(qint64 channel, qint64 layer, qint64 parameter, qint64 x, qint64 y) = 0;
};

}  // namespace ModToVP_module
