#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

// Running the GUI thread's event loop in tests that talk to the simulated instrument: replies
// arrive by posted calls, so a test runs the loop until what it waits for has happened.
namespace PumpEvents {

// Runs the event loop until the condition holds; false when it still does not after the limit.
inline bool until(const std::function<bool()> &done, int limit_ms = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limit_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Lets every reply in flight arrive.
inline void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

}  // namespace PumpEvents
