#include "RecFX_Module.h"

#include "FX_menu_Module.h"
#include "model/New_FXModule.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace RecFX_Module {

void SetStatus(const QString &text)
{
    Stat = text;
    emit NOTIFY().statusText(text);
}

void ShowMe(qint64 code, qint64 a, qint64 b)
{
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    FlagX = code;
    if (code == 111)
        FX_menu_Module::Exchange_FXBox = std::make_shared<FXBoxObjClass>();
    Exchange_A = a;
    Exchange_B = b;
    New_FXModule::RecFX_ON = true;
    switch (code) {
    case 110: SetStatus(QStringLiteral("Copying FX Box %1").arg(a + 1)); break;
    case 111: SetStatus(QStringLiteral("Moving Boxes ")); break;
    case 113: SetStatus(QStringLiteral("Requesting Boxes ")); break;
    case 115: SetStatus(QStringLiteral("Requesting Box ")); break;
    case 117: SetStatus(QStringLiteral("Sending Box ")); break;
    default: break;
    }
    if (code == 110)
        DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, int(a), ObjectModule::Cur_Chain);
    else
        DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

void Action()
{
    if (FlagX == 111) {
        const auto exchange = FX_menu_Module::Exchange_FXBox;
        if (!exchange->DATAX[0].isEmpty() && !exchange->DATAX[1].isEmpty())
            exchange->Exchange(Exchange_A, Exchange_B);
        return;
    }
    Close();
}

void Close()
{
    New_FXModule::RecFX_ON = false;
    if (Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->RecType = 0;
}

}  // namespace RecFX_Module
