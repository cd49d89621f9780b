#include "RecFX_Module.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "FXBoxReplies.h"
#include "FX_menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/EditorClock.h"
#include "app/Notify.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"
#include "model/New_FXModule.h"
#include "protocol/BlockKeepers.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/EditReads.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace RecFX_Module {

namespace {

void timedOut();

EditorClock::Timer &waiting()
{
    static EditorClock::Timer &timer = EditorClock::Timer::Calling(&timedOut);
    return timer;
}

// The reads of the running operation not answered yet, and how often they went out again since
// the instrument last answered one. The chain's edits keepers count every request of them, as they
// do every other (see BlockKeepers).
struct Read
{
    QByteArray request;
    bool box;  // of a box, not of the chain base
    quint64 since;  // the instrument last heard from before its first ask (BlockKeepers)
};
QList<Read> awaited;
int repeats = 0;
bool baseArrived = false;

// How long one ask waits for its answer: the reply wait of the edit-buffer reads, within the
// operation's own.
int replyWait()
{
    const int wait = SpoolClass::ReplyTimeout_ms;
    return wait > 0 ? qMin(wait, kTimeout_ms) : kTimeout_ms;
}

// The reads still awaited are given up.
void forgetReads()
{
    awaited.clear();
    repeats = 0;
    baseArrived = false;
}

// The wait runs to the next ask while reads are awaited, else to the operation's end.
void waitAgain()
{
    waiting().start(awaited.isEmpty() ? kTimeout_ms : replyWait());
}

void timedOut()
{
    if (!awaited.isEmpty() && repeats < SpoolClass::kRepeats) {
        ++repeats;
        Diagnostics::log(QStringLiteral("no answer to %1 FX chain read(s): asked again (%2)")
                             .arg(awaited.size())
                             .arg(repeats));
        waiting().start(replyWait());
        // The same requests again, byte for byte: each a request of its own, after what the
        // instrument may have missed meanwhile.
        for (const Read &read : QList<Read>(awaited))
            BlockKeepers::Again(read.request, read.since);
        return;
    }
    for (const Read &read : awaited)
        BlockKeepers::GivenUp(read.request, read.since);
    FXBoxReplies::Silence();
}

bool answered(const QByteArray &request)
{
    if (!New_FXModule::RecFX_ON)
        return false;
    const auto it = std::find_if(
        awaited.begin(), awaited.end(), [&request](const Read &read) { return read.request == request; });
    if (it == awaited.end())
        return false;
    awaited.erase(it);
    repeats = 0;
    waitAgain();
    return true;
}

// Sends a read of the running operation, awaited until its answer comes.
void ask(const QByteArray &request, bool box)
{
    if (std::none_of(
            awaited.begin(), awaited.end(), [&request](const Read &read) { return read.request == request; }))
        awaited.append({ request, box, BlockKeepers::SinceHeard(request) });
    BlockKeepers::Ask(request);
    waitAgain();
}

QByteArray chainRequest()
{
    return DumpReq_Module::FXChainRequest(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}

QByteArray boxRequest(qint64 box)
{
    return DumpReq_Module::FXChainBoxRequest(
        0, Declaration_Module::CUR_CHANNEL, box, ObjectModule::Cur_Chain);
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
EditorClock::TimePoint waitedSince;
constexpr int kLookAgain_ms = 20;

void startWaiting();

void lookAgain();

// Looks again every 20 ms whether the read waited for has ended.
EditorClock::Timer &waitingForRead()
{
    static EditorClock::Timer &timer = EditorClock::Timer::Calling(&lookAgain);
    return timer;
}

void lookAgain()
{
    waitingForRead().start(kLookAgain_ms);
    startWaiting();
}

void forgetWaiting()
{
    waitingOperation.reset();
    waitingForRead().stop();
}

void waitForOtherRead(const Operation &operation)
{
    waitingOperation = operation;
    waitedSince = EditorClock::Now();
    waitingForRead().start(kLookAgain_ms);
}

void startWaiting()
{
    if (!waitingOperation) {
        waitingForRead().stop();
        return;
    }
    // A read of an edit buffer still waiting for its answer ends by itself, answered or given up;
    // a request sent before that would only be lost in the same silence. So does the doubt of the
    // chain's blocks: an answer may still come to a request of them.
    if (EditReads::Waiting() || BlockKeepers::ChainInDoubt(int(ObjectModule::Cur_Chain)))
        return;
    // A read that runs without a window has nothing that ends it when the instrument stays
    // silent: after the operation's own wait it counts as over.
    const FIFOClass *running = Vyx_MIDI_Declarations_Module::FIFO.get();
    const bool watched = running && running->TIMR_ON && running->STAT;
    if (const qint64 running = otherRead()) {
        if (watched || EditorClock::Now() - waitedSince < std::chrono::milliseconds(kTimeout_ms))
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
        waitAgain();
}

void BaseAnswered()
{
    if (New_FXModule::RecFX_ON)
        baseArrived = true;
    answered(chainRequest());
}

bool BoxAnswered(qint64 box)
{
    return answered(boxRequest(box));
}

bool AwaitsBoxes()
{
    return std::any_of(awaited.begin(), awaited.end(), [](const Read &read) { return read.box; });
}

bool BaseArrived()
{
    return baseArrived;
}

void AskChainBox(qint64 box)
{
    if (New_FXModule::RecFX_ON)
        ask(boxRequest(box), true);
    else
        DumpReq_Module::ASK_FX_CHAINBOX(
            0, Declaration_Module::CUR_CHANNEL, int(box), ObjectModule::Cur_Chain);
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
    if (EditReads::Waiting() || BlockKeepers::ChainInDoubt(int(ObjectModule::Cur_Chain))) {
        Diagnostics::log(
            QStringLiteral("FX boxes asked for while a read waits for its answer: asked when it ends"));
        waitForOtherRead({ code, a, b });
        return true;
    }
    forgetWaiting();
    forgetReads();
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
    if (code == 110) {
        AskChainBox(a);
    } else {
        ask(chainRequest(), false);
    }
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
    forgetReads();
    New_FXModule::RecFX_ON = false;
    if (Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->RecType = 0;
    // A window that is not there has nothing to close.
    if (RecFXView *view = ViewRegistry::Find<RecFXView>())
        view->CloseWindow();
}

}  // namespace RecFX_Module
