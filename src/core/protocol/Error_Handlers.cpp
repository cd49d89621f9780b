/*
 * Moves an FX box paste or exchange on by one step for each matching acknowledgement.
 * Handle_FX_Step picks a handler by FlagX; the handler compares the reply with a kept message, and
 * a match sends the next part or, after the base, calls ReceiveFX. A reply that matches nothing
 * changes nothing.
 */
#include "Error_Handlers.h"

#include "fx/FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "fx/RecFX_Module.h"

namespace Error_Handlers {

bool CompareERR(const QByteArray &reply, const QByteArray &kept)
{
    // Bytes 4, 5, 6, 8 and 9 counted from 0: type, bank, number, sub-block, index.
    if (kept.size() < 10 || reply.size() < 10)
        return false;
    for (int i : {4, 5, 6, 8, 9})
        if (reply[i] != kept[i])
            return false;
    return true;
}

void Receive_ACK(const QByteArray &) {}

void Handle_Err_Paste_BaseFX(const QByteArray &reply)
{
    const auto copy = FX_menu_Module::Copy_FXBox;
    if (!CompareERR(reply, copy->Err_Mess_A))
        return;
    // Set before the send, so that the reply to the base goes to Handle_Err_BoxPasted_FX and not
    // back here.
    RecFX_Module::FlagX = 116;
    copy->Paste_Send_Base();
}

void Handle_Err_BoxPasted_FX(const QByteArray &reply)
{
    if (CompareERR(reply, FX_menu_Module::Copy_FXBox->Err_Mess_Base))
        FX_menu_Module::ReceiveFX(0, 0, 0);
}

// FlagX stays 111 here; the kept message that matches tells the stage: A sends box B, B sends the
// base, the base ends in ReceiveFX.
void Handle_Err_ExchangeFX(const QByteArray &reply)
{
    const auto exchange = FX_menu_Module::Exchange_FXBox;
    if (CompareERR(reply, exchange->Err_Mess_A))
        exchange->Exchange_Send_Box_B();
    else if (CompareERR(reply, exchange->Err_Mess_B))
        exchange->Exchange_Send_Base();
    else if (CompareERR(reply, exchange->Err_Mess_Base))
        FX_menu_Module::ReceiveFX(113, exchange->ToBX_A, exchange->ToBX_B);
}

void Handle_FX_Step(const QByteArray &reply)
{
    if (!New_FXModule::RecFX_ON)
        return;
    switch (RecFX_Module::FlagX) {
    case 111: Handle_Err_ExchangeFX(reply); break;
    case 114: Handle_Err_Paste_BaseFX(reply); break;
    case 116: Handle_Err_BoxPasted_FX(reply); break;
    default: break;
    }
}

}  // namespace Error_Handlers
