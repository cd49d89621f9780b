/*
 * Runs the editor's delayed requests and repeats an object request that got no reply. The
 * constructor ties each timer to one action, and callers reach both through the single instance.
 * Layer and zone selections share a pattern: a flag lets the first ask go at once and sends later
 * ones through a timer, whose action clears the flag. The retry works on the object held in
 * ObjectModule::I_O_I and keeps its count there.
 */
#include "ClockWin.h"

#include <memory>

#include "DumpReq_Module.h"
#include "IOClass.h"
#include "ObjectModule.h"
#include "Sent_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/UserInterface.h"

namespace {

std::unique_ptr<ClockWinClass> &instance()
{
    // Held by pointer so that reset() can destroy it; a reference taken from ClockWin() must not
    // be kept across a reset.
    static std::unique_ptr<ClockWinClass> clock;
    return clock;
}

}  // namespace

ClockWinClass &ClockWin()
{
    auto &clock = instance();
    if (!clock)
        clock = std::make_unique<ClockWinClass>();
    return *clock;
}

void ClockWinClass::reset() { instance().reset(); }

ClockWinClass::ClockWinClass()
{
    arm(prgCommSnd_, Sent_Module::kDeferredCommon_ms, &ClockWinClass::PrgCOMM_snd_Action);
    arm(aAlg_, 100, &ClockWinClass::A_ALG_Action);
    arm(aCpl_, 100, &ClockWinClass::A_CPL_Action);
    arm(aCsz_, 100, &ClockWinClass::A_CSZ_Action);
    arm(cancelDoubleClick_, 500, &ClockWinClass::TW_Cancel_DnlCick_Action);
    // The period is copied into the timer here, so a later change of the static value reaches only
    // an instance made after it.
    arm(timerRR_, TimerRR_Period_ms, &ClockWinClass::TimerRR_Action);
}

// Starts nothing: the interval set here is what a caller's start() without an argument uses.
void ClockWinClass::arm(QTimer &timer, int period_ms, void (ClockWinClass::*action)())
{
    timer.setSingleShot(true);
    timer.setInterval(period_ms);
    connect(&timer, &QTimer::timeout, this, action);
}

// --- Deferred sends and asks: each reads the selection when it runs.

void ClockWinClass::PrgCOMM_snd_Action()
{
    Sent_Module::Send_Deferred_ProgCom();
}

void ClockWinClass::A_ALG_Action()
{
    const bool edited = A_ALG_Channel >= 0;
    DumpReq_Module::ASK_ALG(0, edited ? A_ALG_Channel : Declaration_Module::CUR_CHANNEL,
        edited ? A_ALG_Layer : Declaration_Module::CUR_LAYER);
    // Back to -1, so that the next plain start of the timer follows the current selection again.
    A_ALG_Channel = A_ALG_Layer = -1;
}

// A second call before the timer fires replaces the first one's layer, which is then not asked
// for.
void ClockWinClass::AskAlgorithm(qint64 channel, qint64 layer)
{
    A_ALG_Channel = channel;
    A_ALG_Layer = layer;
    aAlg_.start();
}

void ClockWinClass::A_CPL_Action()
{
    DumpReq_Module::ASK_PROGRAM_LAYER(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    A_CPL_ON = false;
}

void ClockWinClass::A_CSZ_Action()
{
    DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
    A_CSZ_ON = false;
}

void ClockWinClass::TW_Cancel_DnlCick_Action()
{
    emit NOTIFY().doubleClickWindowEnded();
}

void ClockWinClass::AskLayer()
{
    // For selections at 0, 40 and 80 ms, the first asks at once, the others restart the 100 ms
    // timer, and one ask at about 180 ms reads the layer current then.
    if (A_CPL_ON) {
        aCpl_.start();
        return;
    }
    A_CPL_ON = true;
    DumpReq_Module::ASK_PROGRAM_LAYER(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
}

void ClockWinClass::AskZone()
{
    if (A_CSZ_ON) {
        aCsz_.start();
        return;
    }
    A_CSZ_ON = true;
    DumpReq_Module::ASK_SETUP_ZONE(0, Declaration_Module::CUR_Zone);
}

// --- Retry of an unanswered object request

void ClockWinClass::TimerRR_Action()
{
    IOClass *io = ObjectModule::I_O_I.get();
    if (!io || !io->RepeatReq)
        return;
    // With Repeats at 0, 1 or 2 the request goes again silently; at 3 the user is asked first.
    if (io->Repeats >= kSilentRepeats) {
        const bool again = UI().question(QStringLiteral("Request object ID# %1 again?").arg(io->mOb_ID));
        io = ObjectModule::I_O_I.get();  // the question ran the event loop
        if (!io)
            return;
        if (!again) {
            // The walk ends here, visibly, rather than waiting for a reply that does not come.
            if (io->Receive_ON) {
                io->STOP_RECEIVE();
                io->MES = QStringLiteral("Stopped");
                UI().message(IOClass::noReplyText());
            }
            return;
        }
    }
    nOb_Type = io->mOb_Type;
    nOb_ID = io->mOb_ID;
    ++io->Repeats;
    Diagnostics::log(QStringLiteral("no reply for object ID# %1 of kind %2: asked again (%3)")
                         .arg(io->mOb_ID)
                         .arg(io->mOb_Type)
                         .arg(io->Repeats));
    // The object starts over from its open request; a late piece of the earlier read is not awaited.
    io->Expected_Size = 0;
    io->RepeatReqest();
    io->MES = io->Open_Object(io->mOb_Type, io->mOb_ID);
}
