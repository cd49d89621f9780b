#include "FXBoxReplies.h"

#include "FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "RecFX_Module.h"
#include "app/Declaration_Module.h"
#include "app/OpenViews.h"
#include "model/FXChainClass.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Error_Handlers.h"
#include "protocol/ObjectModule.h"

namespace FXBoxReplies {

namespace {

void askBox(qint64 box)
{
    DumpReq_Module::ASK_FX_CHAINBOX(
        0, Declaration_Module::CUR_CHANNEL, int(box), int(ObjectModule::Cur_Chain));
}

}  // namespace

void Receive_Edit_FX_Chain(const FXChainClass &chain)
{
    // The FX modulation window, when open, takes the base (through the buffer's change signal) and
    // nothing else happens: no status and no step of a box operation.
    if (VIEWS().IsOpen(OpenViews::FXMODWin) || !New_FXModule::RecFX_ON)
        return;
    RecFX_Module::SetStatus(QStringLiteral("Base: ") + QString::fromLatin1(chain.ChainName()));
    const qint64 step = RecFX_Module::FlagX;
    if (step == 111 || step == 113 || step == 115) {
        askBox(RecFX_Module::Exchange_A);
    } else if (step == 117) {
        RecFX_Module::FlagX = 114;
        FX_menu_Module::Copy_FXBox->Paste_Send_Box();
    }
}

void Receive_Edit_FX_ChainBox(const FXChainClass &chain, int box)
{
    if (!New_FXModule::RecFX_ON)
        return;
    RecFX_Module::SetStatus(QStringLiteral("Receiving FX Box: %1").arg(box + 1));
    const qint64 a = RecFX_Module::Exchange_A;
    const qint64 b = RecFX_Module::Exchange_B;
    // RecFX_Module::Action may start the exchange or end the operation; nothing after it here.
    switch (RecFX_Module::FlagX) {
    case 111:
        if (a == box) {
            FX_menu_Module::Exchange_FXBox->TakeBox(chain, 0, box);
            askBox(b);
        }
        if (b == box) {
            FX_menu_Module::Exchange_FXBox->TakeBox(chain, 1, box);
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
            FX_menu_Module::Copy_FXBox->TakeBox(chain, 0, box);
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

void Handle_Err_Paste_BaseFX(const QByteArray &reply)
{
    const auto copy = FX_menu_Module::Copy_FXBox;
    if (!Error_Handlers::CompareERR(reply, copy->Err_Mess_A))
        return;
    RecFX_Module::FlagX = 116;
    copy->Paste_Send_Base();
}

void Handle_Err_BoxPasted_FX(const QByteArray &reply)
{
    if (Error_Handlers::CompareERR(reply, FX_menu_Module::Copy_FXBox->Err_Mess_Base))
        FX_menu_Module::ReceiveFX(0, 0, 0);
}

void Handle_Err_ExchangeFX(const QByteArray &reply)
{
    const auto exchange = FX_menu_Module::Exchange_FXBox;
    if (Error_Handlers::CompareERR(reply, exchange->Err_Mess_A))
        exchange->Exchange_Send_Box_B();
    else if (Error_Handlers::CompareERR(reply, exchange->Err_Mess_B))
        exchange->Exchange_Send_Base();
    else if (Error_Handlers::CompareERR(reply, exchange->Err_Mess_Base))
        FX_menu_Module::ReceiveFX(113, exchange->ToBX_A, exchange->ToBX_B);
}

void Handle_FX_Step(const QByteArray &reply)
{
    if (!New_FXModule::RecFX_ON)
        return;
    switch (RecFX_Module::FlagX) {
    case 111:
        Handle_Err_ExchangeFX(reply);
        break;
    case 114:
        Handle_Err_Paste_BaseFX(reply);
        break;
    case 116:
        Handle_Err_BoxPasted_FX(reply);
        break;
    default:
        break;
    }
}

}  // namespace FXBoxReplies
