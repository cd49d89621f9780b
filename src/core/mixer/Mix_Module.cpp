/*
 * Reads the mixer as a chain: each request starts the reply timer, and the awaited reply stops it
 * and triggers the request for the next channel. Mix_Rec_ON permits further requests, while
 * Mix_Waiting names the reply still due.
 */
#include "Mix_Module.h"

#include <QTimer>

#include "app/UserInterface.h"
#include "midi/MIDI_Module.h"
#include "protocol/DumpReq_Module.h"

namespace Mix_Module {

namespace {

QTimer &replyTimer()
{
    static QTimer *timer = [] {
        auto *t = new QTimer;
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout, [] {
            const int channel = Mix_Waiting;
            // The read is ended before the message is shown, so whatever runs meanwhile finds no
            // read in progress; the channel was copied for the text.
            Mix_Rec_ON = false;
            Mix_Waiting = -1;
            if (NoReplyTold)
                return;
            NoReplyTold = true;
            UI().message(QStringLiteral("The instrument did not send the program of channel %1: the "
                                        "mixer was not read completely.")
                             .arg(channel + 1));
        });
        return t;
    }();
    return *timer;
}

}  // namespace

void Request_Mixer(int channel)
{
    if (!Mix_Rec_ON || channel < 0 || channel > 15)
        return;
    Mix_Waiting = channel;
    DumpReq_Module::ASK_PROGRAM_COMM(0, channel);
    replyTimer().start(ReplyTimeoutMs);
    // No request follows channel 15, but Mix_Waiting stays 15 until its reply or the timeout.
    if (channel > 14)
        Mix_Rec_ON = false;
}

bool Start_Request_Mixer()
{
    if (!MIDI_Module::HasOutput()) {
        Mix_Rec_ON = false;
        Mix_Waiting = -1;
        replyTimer().stop();
        return false;
    }
    Mix_Rec_ON = true;
    Request_Mixer(0);
    return true;
}

void ProgramCommonArrived(int channel)
{
    if (Mix_Waiting >= 0) {
        if (channel != Mix_Waiting)
            return;
        Mix_Waiting = -1;
        replyTimer().stop();
        if (channel == 15)
            NoReplyTold = false;  // the whole mixer came in
    }
    // After channel 15 this asks for 16, which Request_Mixer turns away.
    Request_Mixer(channel + 1);
}

void Reset()
{
    Mix_Rec_ON = false;
    Mix_Waiting = -1;
    NoReplyTold = false;
    replyTimer().stop();
}

}  // namespace Mix_Module
