#include "FX_Module.h"

#include "app/CallHandler.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/OpenViews.h"
#include "app/Refusals.h"
#include "app/ViewRegistry.h"
#include "params/ParamDomain.h"

namespace FX_Module {

namespace {

// The parameter that names the chain of each place, and the domain that edits it.
struct ChainParameter
{
    qint64 context;
    int domain;
    int number;
    bool channel;  // the program places: the channel (and for a layer, the layer) count
    const char *place;
};

constexpr ChainParameter kChainParameters[] = {
    { kLayerInsert, 709, 277, true, "the layer's insert chain" },
    { kProgramInsert, 701, 84, true, "the program's insert chain" },
    { kProgramAux1, 701, 96, true, "the program's Aux 1 chain" },
    { kProgramAux2, 701, 108, true, "the program's Aux 2 chain" },
    { kSetupAux1, 713, 3162, false, "the setup's Aux 1 override chain" },
    { kSetupAux2, 713, 3164, false, "the setup's Aux 2 override chain" },
    { kMasterAux1, 711, 3162, false, "the master Aux 1 override chain" },
    { kMasterAux2, 711, 3164, false, "the master Aux 2 override chain" },
};

void showChain(qint64 id)
{
    Declaration_Module::Cur_FXChain = id;
    if (VIEWS().IsOpen(OpenViews::FXSelect))
        if (ChainSelectorView *view = ViewRegistry::Require<ChainSelectorView>("the FX chain selector"))
            view->ShowChainInSelector(id);
}

}  // namespace

void SelectChain(qint64 context, qint64 channel, qint64 layer, qint64 id)
{
    // The chosen chain is the current one and the one the selector shows, taken or not: the
    // selector goes on showing the chain that was clicked, its boxes and its usage.
    showChain(id);
    const ChainParameter *target = nullptr;
    for (const ChainParameter &p : kChainParameters)
        if (p.context == context)
            target = &p;
    ParamDomain *domain = target ? ParamDomain::Find(target->domain) : nullptr;
    if (!domain)
        return;
    const ParamAt at
        = target->channel ? ParamAt { .channel = int(channel), .layer = int(layer) } : ParamAt {};
    const quint64 toldBefore = Refusals::Told();
    if (domain->Change(at, target->number, id))
        return;
    // The place keeps its chain. The user hears why once: a domain that said why it refused (no
    // setup effects yet) is not followed by this.
    const std::optional<qint64> held = domain->Value(at, target->number);
    const QString text = QStringLiteral("FX chain %1 cannot be %2").arg(id).arg(QLatin1String(target->place));
    Diagnostics::log(text + (held ? QStringLiteral(": it stays chain %1").arg(*held) : QString()));
    if (Refusals::Told() == toldBefore)
        Refusals::Tell(text);
}

}  // namespace FX_Module
