// Replies of the FX chain being edited: its base and its boxes. The steps of a running FX box
// operation (copy, exchange, re-read, paste) that they carry forward are the FX area's.
#include "FIFOClass.h"
#include "ObjectModule.h"
#include "ReplyHandlers.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/ViewRegistry.h"
#include "model/FXChainClass.h"

namespace {

constexpr int kBoxes = FXChainClass::kBoxes;

// The chain edit buffer of a context, or null (with a diagnostics line) when there is none.
FXChainClass *chainBuffer(qint64 context)
{
    if (context >= 0 && context < Declaration_Module::kChainBuffers && Declaration_Module::VyxChain[context])
        return Declaration_Module::VyxChain[context];
    Diagnostics::log(QStringLiteral("dropped FX chain reply for context %1").arg(context));
    return nullptr;
}

}  // namespace

void FIFOClass::Receive_Edit_FX_Chain(const QByteArray &data, qint64 context)
{
    // The buffer of the context the reply names takes the base, and that context becomes current.
    // Storing it in the previous context's buffer would overwrite another chain's edit buffer.
    FXChainClass *named = chainBuffer(context);
    if (!named)
        return;
    if (!named->SetChain(data, int(context))) {
        Diagnostics::log(QStringLiteral("dropped FX chain base of %1 bytes").arg(data.size()));
        return;
    }
    if (auto *steps = ViewRegistry::Require<ReplyHandlers::FXBoxSteps>("an FX chain base"))
        steps->FXChainArrived(*named);
}

void FIFOClass::Receive_Edit_FX_ChainBox(const QByteArray &data, qint64 box)
{
    // A box of the instrument goes into the buffer of the chain its reply names, as a base does: the
    // current context may have moved since its request left, and another chain's buffer taking it
    // would hold (and send) that chain's box as its own.
    FXChainClass *current = chainBuffer(boxContext_.value_or(ObjectModule::Cur_Chain));
    if (!current)
        return;
    if (box < 0 || box >= kBoxes || !current->SetChainBox(data, int(box))) {
        Diagnostics::log(QStringLiteral("dropped FX box reply for box %1 (%2 bytes)").arg(box).arg(data.size()));
        return;
    }
    if (auto *steps = ViewRegistry::Require<ReplyHandlers::FXBoxSteps>("an FX box"))
        steps->FXChainBoxArrived(*current, int(box));
}
