/*
 * Runs the editor's timers on a replaceable time source. A timer remembers the source it was armed
 * on, and that pointer is also its active state, so stopping or restarting reaches the right
 * source even after another one was registered.
 */
#include "EditorClock.h"

#include <algorithm>
#include <limits>

#include "ViewRegistry.h"

namespace EditorClock {

// The steady clock; each timer falls due by its own Qt timer.
class SteadySource : public Source
{
public:
    TimePoint now() const override { return Clock::now(); }
    void arm(Timer &t, TimePoint due) override
    {
        // Rounded up so that the timer does not fire early: 1.2 ms left becomes 2 ms. A time
        // already past becomes 0.
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        t.qt_.start(int(std::clamp<qint64>(rest, 0, std::numeric_limits<int>::max())));
    }
    void disarm(Timer &t) override { t.qt_.stop(); }
};

Source &Current()
{
    static SteadySource steady;
    if (Source *registered = ViewRegistry::Find<Source>())
        return *registered;
    return steady;
}

TimePoint Now()
{
    return Current().now();
}

Timer::Timer(QObject *parent)
    : QObject(parent)
{
    qt_.setSingleShot(true);
    qt_.setTimerType(Qt::PreciseTimer);
    connect(&qt_, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer()
{
    stop();
}

Timer &Timer::Calling(void (*fired)())
{
    auto *made = new Timer;
    connect(made, &Timer::timeout, made, fired);
    return *made;
}

void Timer::start(int ms)
{
    startAt(Current().now() + std::chrono::milliseconds(std::max(0, ms)));
}

void Timer::startAt(TimePoint due)
{
    Source &source = Current();
    // The source may have changed since the last start; the old one must let go, or the timer
    // would fall due twice.
    if (armedOn_ && armedOn_ != &source)
        armedOn_->disarm(*this);
    armedOn_ = &source;
    source.arm(*this, due);
}

void Timer::stop()
{
    if (Source *source = std::exchange(armedOn_, nullptr))
        source->disarm(*this);
}

void Timer::fire()
{
    // A timeout that comes after stop() or forget() is dropped.
    if (!armedOn_)
        return;
    armedOn_ = nullptr;
    emit timeout();
}

}  // namespace EditorClock
