#pragma once
#include <QObject>

#include "app/EditorClock.h"

// Sends the setup's EQ and compressor edits to the instrument: they are written into the setup
// FX block (Notify::setupEQChanged), and 100 ms after the first of them the whole block goes out
// once, with its local echo, carrying every edit made meanwhile. It lives beside the setup values,
// not in a window, so closing the EQ window never loses a pending send.
class SetupEQSender : public QObject
{
    Q_OBJECT
public:
    // The one sender, answering setupEQChanged from its first use on.
    static SetupEQSender &Instance();

    EditorClock::Timer &TimerEQ() { return timer_; }

private:
    SetupEQSender();
    void TimerEQ_Action();
    EditorClock::Timer timer_;
    static constexpr int kPeriod_ms = 100;
};
