#include "RecFX_Module.h"

#include <QElapsedTimer>
#include <QTimer>
#include <optional>

#include "FXBoxReplies.h"
#include "FX_menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"
#include "model/New_FXModule.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/EditReads.h"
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

// The record type of a request sequence another window runs, or 0. Its replies would be lost to
// a fresh dispatcher, so it is never cut off. A single stored object asked for without a window
// has ended once its reply came (the dispatcher stops routing stored replies to it).
qint64 otherRead()
{
    const FIFOClass *running = Vyx_MIDI_Declarations_Module::FIFO.get();
    if (!running || running->RecType == 0 || !running->FON || New_FXModule::RecFX_ON)
        return 0;
    return running->RecType;
}

// An operation asked for while another read ran, started as soon as that read has ended.
struct Operation
{
    qint64 code, a, b;
};
std::optional<Operation> waitingOperation;
QElapsedTimer waitedFor;

void startWaiting();

QTimer &waitingForRead()
{
    static QTimer *timer = [] {
        auto *t = new QTimer;
        t->setInterval(20);
        QObject::connect(t, &QTimer::timeout, [] { startWaiting(); });
        return t;
    }();
    return *timer;
}

void forgetWaiting()
{
    waitingOperation.reset();
    waitingForRead().stop();
}

void waitForOtherRead(const Operation &operation)
{
    waitingOperation = operation;
    waitedFor.start();
    waitingForRead().start();
}

void startWaiting()
{
    if (!waitingOperation) {
        waitingForRead().stop();
        return;
    }
    // A read of an edit buffer still waiting for its answer ends by itself, answered or given up;
    // a request sent before that would only be lost in the same silence.
    if (EditReads::Waiting())
        return;
    // A read that runs without a window has nothing that ends it when the instrument stays
    // silent: after the operation's own wait it counts as over.
    const FIFOClass *running = Vyx_MIDI_Declarations_Module::FIFO.get();
    const bool watched = running && running->TIMR_ON && running->STAT;
    if (const qint64 running = otherRead()) {
        if (watched || waitedFor.elapsed() < kTimeout_ms)
            return;
        Diagnostics::log(
            QStringLiteral("request sequence %1 got no reply in time: the FX boxes are asked for")
                .arg(running));
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
    }
    const Operation operation = *waitingOperation;
    forgetWaiting();
    ShowMe(operation.code, operation.a, operation.b);
}

}  // namespace

bool Waiting()
{
    return waitingOperation.has_value();
}

void ForgetWaiting()
{
    forgetWaiting();
}

void SetStatus(const QString &text)
{
    Stat = text;
    emit NOTIFY().statusText(text);
    if (New_FXModule::RecFX_ON)
        waiting().start(kTimeout_ms);
}

bool ShowMe(qint64 code, qint64 a, qint64 b)
{
    if (!MIDI_Module::HasOutput()) {
        // Off line no request can reach the instrument: said at once instead of waiting for it.
        Diagnostics::log(QStringLiteral("FX box transfer %1 not started: no MIDI output").arg(code));
        UI().message(MIDI_Module::NoInstrumentText());
        return false;
    }
    if (const qint64 running = otherRead()) {
        Diagnostics::log(
            QStringLiteral("FX boxes asked for while request sequence %1 runs: asked when it ends")
                .arg(running));
        waitForOtherRead({ code, a, b });
        return true;
    }
    if (EditReads::Waiting()) {
        Diagnostics::log(
            QStringLiteral("FX boxes asked for while a read waits for its answer: asked when it ends"));
        waitForOtherRead({ code, a, b });
        return true;
    }
    forgetWaiting();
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
