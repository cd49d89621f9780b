#pragma once
#include <QTimer>
#include <chrono>
#include <functional>

// Tells once that nothing re-armed it for a whole period: the wait for an instrument's reply.
// A reply handler re-arms it for every message that arrives, and restarting a QTimer takes it out
// of the event loop's timers and puts it back each time; here a re-arm only moves the deadline.
// The timer under it runs on to the deadline it was set for and, firing before the new one, is
// set for what is left.
class SilenceWatch
{
public:
    explicit SilenceWatch(std::function<void()> onSilence);

    // Armed for ms from now.
    void start(int ms);
    // Armed once more for the period it was last armed for, from now.
    void start() { start(period_); }
    void stop() { armed_ = false; }
    bool isActive() const { return armed_; }

private:
    using Clock = std::chrono::steady_clock;
    void fired();

    std::function<void()> onSilence_;
    QTimer timer_;
    Clock::time_point deadline_ {};
    Clock::time_point timerDue_ {};  // when the timer under it fires, while it runs
    int period_ = 0;
    bool armed_ = false;
};
