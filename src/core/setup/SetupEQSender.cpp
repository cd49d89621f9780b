#include "SetupEQSender.h"

#include "app/Notify.h"
#include "protocol/Sent_Module.h"

SetupEQSender &SetupEQSender::Instance()
{
    static SetupEQSender *sender = new SetupEQSender;
    return *sender;
}

SetupEQSender::SetupEQSender()
{
    connect(&timer_, &EditorClock::Timer::timeout, this, &SetupEQSender::TimerEQ_Action);
    // A later edit rides along with the send already due instead of putting it off.
    connect(&NOTIFY(), &Notify::setupEQChanged, this, [this] {
        if (!timer_.isActive())
            timer_.start(kPeriod_ms);
    });
}

void SetupEQSender::TimerEQ_Action()
{
    Sent_Module::Send_Edit_SetupFX({}, 1, true);
}
