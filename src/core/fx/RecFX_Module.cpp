#include "RecFX_Module.h"

#include <QTimer>

#include "FXBoxReplies.h"
#include "FX_menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/Refusals.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "model/New_FXModule.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace RecFX_Module {

namespace {

void timedOut();

QTimer &waiting()
{
    static QTimer *timer = [] {
        auto *t = new QTimer;
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [] { timedOut(); });
        return t;
    }();
    return *timer;
}

void timedOut()
{
    FXBoxReplies::Silence();
}

}  // namespace

void SetStatus(const QString &text)
{
    Stat = text;
    emit NOTIFY().statusText(text);
    if (New_FXModule::RecFX_ON)
        waiting().start(kTimeout_ms);
}

bool ShowMe(qint64 code, qint64 a, qint64 b)
{
    const FIFOClass *running = Vyx_MIDI_Declarations_Module::FIFO.get();
    if (running && running->RecType != 0 && !New_FXModule::RecFX_ON) {
        const QString text = QStringLiteral("FX boxes cannot be requested while another transfer runs");
        Diagnostics::log(text + QStringLiteral(" (record type %1)").arg(running->RecType));
        Refusals::Tell(text);
        return false;
    }
    Vyx_MIDI_Declarations_Module::Reset_FIFO();
    FlagX = code;
    if (code == 111)
        FX_menu_Module::Exchange_FXBox = std::make_shared<FXBoxObjClass>();
    Exchange_A = a;
    Exchange_B = b;
    New_FXModule::RecFX_ON = true;
    waiting().start(kTimeout_ms);
    // The window is there before the step's text, so that a new one shows it too.
    if (RecFXView *view = ViewRegistry::Require<RecFXView>("the FX box transfer window"))
        view->ShowWindow();
    const QString first = QString::number(a + 1), second = QString::number(b + 1);
    switch (code) {
    case 110:
        SetStatus(QStringLiteral("Copying FX Box ") + first);
        break;
    case 111:
        SetStatus(QStringLiteral("Moving Boxes ") + first + QStringLiteral(" and ") + second);
        break;
    case 113:
        SetStatus(QStringLiteral("Requesting Boxes ") + first + QStringLiteral(" and ") + second);
        break;
    case 115:
        SetStatus(QStringLiteral("Requesting Box ") + first);
        break;
    case 117:
        SetStatus(QStringLiteral("Sending Box ") + second);
        break;
    default:
        break;
    }
    if (code == 110)
        DumpReq_Module::ASK_FX_CHAINBOX(0, Declaration_Module::CUR_CHANNEL, int(a), ObjectModule::Cur_Chain);
    else
        DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
    return true;
}

void Action()
{
    if (FlagX == 111) {
        const auto exchange = FX_menu_Module::Exchange_FXBox;
        if (exchange && !exchange->DATAX[0].isEmpty() && !exchange->DATAX[1].isEmpty())
            exchange->Exchange(Exchange_A, Exchange_B);
        return;
    }
    Close();
}

void Abandon()
{
    if (!New_FXModule::RecFX_ON)
        return;
    FXBoxReplies::Closed();
}

void Close()
{
    waiting().stop();
    New_FXModule::RecFX_ON = false;
    if (Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->RecType = 0;
    // A window that is not there has nothing to close.
    if (RecFXView *view = ViewRegistry::Find<RecFXView>())
        view->CloseWindow();
}

}  // namespace RecFX_Module
