#pragma once
#include <QObject>
#include <QTimer>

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

    QTimer &TimerEQ() { return timer_; }

private:
    SetupEQSender();
    void TimerEQ_Action();
    QTimer timer_;
};
