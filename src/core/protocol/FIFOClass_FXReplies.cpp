// Replies of the FX chain being edited: its base and its boxes, and the steps of a running FX box
// operation (copy, exchange, re-read, paste) that they carry forward.
#include "DumpReq_Module.h"
#include "FIFOClass.h"
#include "ObjectModule.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "fx/FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "fx/RecFX_Module.h"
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

// Fills entry `entry` of a box operation object from box `box` of a chain buffer.
void askBox(qint64 box)
{
    DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, int(box), int(ObjectModule::Cur_Chain));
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
    // The FX modulation window, when open, takes the base (through the buffer's change signal) and
    // nothing else happens: no status and no step of a box operation.
    if (Declaration_Module::FXMODWin_Win == 1 || !New_FXModule::RecFX_ON)
        return;
    RecFX_Module::SetStatus(QStringLiteral("Base: ") + QString::fromLatin1(named->ChainName()));
    const qint64 step = RecFX_Module::FlagX;
    if (step == 111 || step == 113 || step == 115) {
        askBox(RecFX_Module::Exchange_A);
    } else if (step == 117) {
        RecFX_Module::FlagX = 114;
        FX_menu_Module::Copy_FXBox->Paste_Send_Box();
    }
}

void FIFOClass::Receive_Edit_FX_ChainBox(const QByteArray &data, qint64 box)
{
    FXChainClass *current = chainBuffer(ObjectModule::Cur_Chain);
    if (!current)
        return;
    const FXChainClass &chain = *current;
    if (box < 0 || box >= kBoxes || !current->SetChainBox(data, int(box))) {
        Diagnostics::log(QStringLiteral("dropped FX box reply for box %1 (%2 bytes)").arg(box).arg(data.size()));
        return;
    }
    if (!New_FXModule::RecFX_ON)
        return;
    RecFX_Module::SetStatus(QStringLiteral("Receiving FX Box: %1").arg(box + 1));
    const qint64 a = RecFX_Module::Exchange_A;
    const qint64 b = RecFX_Module::Exchange_B;
    // RecFX_Module::Action may start the exchange or end the operation; nothing after it here.
    switch (RecFX_Module::FlagX) {
    case 111:
        if (a == box) {
            FX_menu_Module::Exchange_FXBox->TakeBox(chain, 0, int(box));
            askBox(b);
        }
        if (b == box) {
            FX_menu_Module::Exchange_FXBox->TakeBox(chain, 1, int(box));
            RecFX_Module::Action();
            return;
        }
        break;
    case 113:
        if (a == box)
            askBox(b);
        if (b == box) {
            RecFX_Module::Action();
            return;
        }
        break;
    case 110:
        if (a == box) {
            FX_menu_Module::Copy_FXBox = std::make_shared<FXBoxObjClass>();
            FX_menu_Module::Copy_FXBox->TakeBox(chain, 0, int(box));
            RecFX_Module::Action();
            return;
        }
        break;
    case 115:
        if (a == box) {
            RecFX_Module::Action();
            return;
        }
        break;
    default:
        break;
    }
    if (box == chain.NoOfBoxes() - 1)
        RecFX_Module::Close();
}
