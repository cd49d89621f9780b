#pragma once
#include <QtGlobal>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

#include "app/EditorClock.h"

// The editor's clock in a time the test advances itself. While it lives it stands in for the
// steady clock (ViewRegistry::Register): every timer of the editor's clock armed meanwhile falls
// due here, and so does what the test schedules itself (an instrument's answer, a user's act),
// in the order of their times, the earlier scheduled first at the same time. Between two of them
// the event loop takes its posted calls, so a message sent to the editor's input at a time is
// received at that time.
class VirtualClock : public EditorClock::Source
{
public:
    VirtualClock();
    ~VirtualClock() override;
    VirtualClock(const VirtualClock &) = delete;
    VirtualClock &operator=(const VirtualClock &) = delete;

    EditorClock::TimePoint now() const override { return now_; }
    void arm(EditorClock::Timer &t, EditorClock::TimePoint due) override;
    void disarm(EditorClock::Timer &t) override;

    // Milliseconds since the clock began.
    qint64 ms() const;
    EditorClock::TimePoint at(qint64 ms) const;
    // Runs what at the time ms since the clock began (now, if that has passed).
    void schedule(qint64 ms, std::function<void()> what);
    // Runs everything due until ms since the clock began, then stands at that time.
    void runUntil(qint64 ms);
    void runFor(qint64 ms) { runUntil(this->ms() + ms); }

private:
    using Key = std::pair<EditorClock::TimePoint, quint64>;
    struct Due
    {
        EditorClock::Timer *timer = nullptr;
        std::function<void()> what;
    };
    void put(EditorClock::TimePoint due, Due entry);

    EditorClock::TimePoint origin_;
    EditorClock::TimePoint now_;
    quint64 order_ = 0;
    std::map<Key, Due> due_;
    std::unordered_map<EditorClock::Timer *, Key> timers_;
};
