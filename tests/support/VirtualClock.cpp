/*
 * Keeps timers and scheduled functions in one map, ordered by due time and then by a running
 * number, and moves time on as runUntil takes entries from its front. An armed timer stands in
 * both due_ and timers_, so arm, disarm and runUntil have to change the two together.
 */
#include "VirtualClock.h"

#include <QCoreApplication>

#include "app/ViewRegistry.h"

VirtualClock::VirtualClock()
    // A fixed origin, far from the steady clock's zero: every run starts at the same time.
    : origin_(EditorClock::TimePoint(std::chrono::hours(1000)))
    , now_(origin_)
{
    ViewRegistry::Register<EditorClock::Source>(*this);
}

VirtualClock::~VirtualClock()
{
    ViewRegistry::Withdraw<EditorClock::Source>(*this);
    // A timer armed here and still waiting falls due nowhere now.
    for (const auto &[timer, key] : timers_)
        timer->forget();
}

void VirtualClock::put(EditorClock::TimePoint due, Due entry)
{
    due_.emplace(Key { due, ++order_ }, std::move(entry));
}

void VirtualClock::arm(EditorClock::Timer &t, EditorClock::TimePoint due)
{
    // A timer has at most one entry: arming it again replaces the earlier due time.
    disarm(t);
    const Key key { std::max(due, now_), ++order_ };
    due_.emplace(key, Due { &t, {} });
    timers_[&t] = key;
}

void VirtualClock::disarm(EditorClock::Timer &t)
{
    const auto it = timers_.find(&t);
    if (it == timers_.end())
        return;
    due_.erase(it->second);
    timers_.erase(it);
}

qint64 VirtualClock::ms() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now_ - origin_).count();
}

EditorClock::TimePoint VirtualClock::at(qint64 ms) const
{
    return origin_ + std::chrono::milliseconds(ms);
}

void VirtualClock::schedule(qint64 ms, std::function<void()> what)
{
    put(std::max(at(ms), now_), Due { nullptr, std::move(what) });
}

void VirtualClock::runUntil(qint64 ms)
{
    const EditorClock::TimePoint end = at(ms);
    while (!due_.empty() && due_.begin()->first.first <= end) {
        const auto first = due_.begin();
        now_ = std::max(now_, first->first.first);
        // The entry leaves the maps before it runs, so it may arm its timer again or schedule
        // more. What it adds up to end still runs in this loop.
        Due entry = std::move(first->second);
        due_.erase(first);
        if (entry.timer) {
            timers_.erase(entry.timer);
            entry.timer->fire();
        } else {
            entry.what();
        }
        QCoreApplication::processEvents();
    }
    // Time does not go back: runUntil(50) at 80 ms leaves it at 80.
    now_ = std::max(now_, end);
    QCoreApplication::processEvents();
}
