#pragma once
#include <QObject>
#include <QTimer>
#include <chrono>

// The time the reads of the edit buffers, their keepers and the edits held on a timer go by. While
// the editor runs it is the steady clock, and its timers are Qt's; a test registers a clock of its
// own in their place (ViewRegistry::Register) and runs the same code in a time it advances itself,
// the instrument's reply waits at their real length.
namespace EditorClock {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

class Timer;

// What tells the time and lets the timers fall due.
class Source
{
public:
    virtual ~Source() = default;
    virtual TimePoint now() const = 0;
    // Timer t falls due at `due`, in place of an earlier time it was armed for.
    virtual void arm(Timer &t, TimePoint due) = 0;
    // Timer t no longer falls due.
    virtual void disarm(Timer &t) = 0;
};

// The clock registered in the view registry; the steady clock and Qt's timers when none is.
Source &Current();
TimePoint Now();

// A single-shot timer of the editor's clock: timeout() when it falls due.
class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;
    // A timer for the whole run that calls `fired` when it falls due.
    static Timer &Calling(void (*fired)());

    // Falls due ms from now, or at `due` (another start replaces the earlier due time).
    void start(int ms);
    void startAt(TimePoint due);
    void stop();
    bool isActive() const { return armedOn_ != nullptr; }

    // For a source: the time has come. The timer is inactive again when timeout() is emitted, so
    // its receiver may start it anew.
    void fire();
    // For a source that goes away: the timer is no longer armed anywhere.
    void forget() { armedOn_ = nullptr; }

signals:
    void timeout();

private:
    friend class SteadySource;
    QTimer qt_;  // the steady clock's way of letting it fall due
    Source *armedOn_ = nullptr;
};

}  // namespace EditorClock
