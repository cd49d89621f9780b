#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "model/FX_Module.h"

// The FX algorithm definitions at work: the value text of every FX parameter by the display and
// unit types of its record, and the assignment of an FX chain to the place that plays through it.
namespace FX_Module {

// The text of an FX parameter value as the instrument shows it; the empty text for a value that
// has no text (a value list leaves it out).
QString Let_FX_VALUELAB(qint64 display, qint64 unit, qint64 value);

// Whether the chain being edited was changed since its editor was shown (a write clears it).
inline bool FXCHANGED = false;

// The places an FX chain serves.
enum FXContext : qint64 {
    kProgramAux1 = 501,
    kProgramAux2 = 502,
    kProgramInsert = 503,
    kLayerInsert = 504,
    kSetupAux1 = 601,
    kSetupAux2 = 602,
    kMasterAux1 = 701,
    kMasterAux2 = 702,
};

// Makes a chain the chain of a place: the parameter that names the place's chain takes the id as
// an edit (channel for the program places, the layer as well for a layer's insert; the setup and
// master places take neither), and the id becomes the current FX chain and the one the chain
// selector shows. When the parameter refuses the id (outside its range), the place keeps its chain
// and nothing is sent; that is reported, and the id stays the current chain and the one shown. A
// context that names no place only sets the current chain and the selector.
void SelectChain(qint64 context, qint64 channel, qint64 layer, qint64 id);

// The FX chain selector window as the core drives it; the GUI registers it (ViewRegistry),
// called only while the window is open.
class ChainSelectorView
{
public:
    virtual ~ChainSelectorView() = default;
    // Shows a chain as chosen.
    virtual void ShowChainInSelector(qint64 id) = 0;
    // Builds the selector's list again after a receive of FX chains: the view its view button
    // would show next, with the chains the store holds now.
    virtual void ListChainsAgain() = 0;
};

}  // namespace FX_Module
