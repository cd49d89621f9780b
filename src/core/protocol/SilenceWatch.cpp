#include "SilenceWatch.h"

#include <utility>

SilenceWatch::SilenceWatch(std::function<void()> onSilence) : onSilence_(std::move(onSilence))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // never early: an early tick would only be set again
    timer_.callOnTimeout([this] { fired(); });
}

void SilenceWatch::start(int ms)
{
    period_ = ms;
    armed_ = true;
    deadline_ = Clock::now() + std::chrono::milliseconds(ms);
    // A timer that fires by the deadline is left to: it sets itself again for the rest.
    if (timer_.isActive() && timerDue_ <= deadline_)
        return;
    timerDue_ = deadline_;
    timer_.start(ms);
}

void SilenceWatch::fired()
{
    if (!armed_)
        return;
    const Clock::time_point now = Clock::now();
    if (now < deadline_) {
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - now);
        timerDue_ = now + rest;
        timer_.start(int(rest.count()));
        return;
    }
    armed_ = false;
    onSilence_();
}
