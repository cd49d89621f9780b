#pragma once
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <vector>

// Every benchmark states the goal of its figure and says whether it met it: the counters "goal"
// and "over_goal" (1 when missed) and a label reading "within goal" or "OVER GOAL", which
// scripts/bench-check reads to fail on a miss.
namespace BenchGoal {

inline void atMost(benchmark::State &state, double figure, double goal, const char *unit)
{
    state.counters["goal"] = goal;
    state.counters["over_goal"] = figure > goal ? 1 : 0;
    const QString text = QStringLiteral("%1: %2 %3, goal %4 %3")
                             .arg(figure > goal ? QStringLiteral("OVER GOAL") : QStringLiteral("within goal"))
                             .arg(figure, 0, 'g', 4)
                             .arg(QString::fromLatin1(unit))
                             .arg(goal, 0, 'g', 4);
    state.SetLabel(text.toStdString());
}

// The time of each round of a benchmark loop, for a median to set against the goal: one slow
// round on a shared machine does not make a miss. Wall time, or the CPU time of the whole process
// (work that is all CPU, measured on a machine other programs load too).
class Rounds
{
public:
    enum Clock { Wall, ProcessCpu };
    explicit Rounds(Clock clock = Wall) : clock_(clock) { }
    void start() { begun_ = now(); }
    void stop() { times_.push_back(now() - begun_); }
    // A round timed elsewhere (in a process of its own).
    void add(double ms) { times_.push_back(ms); }
    double medianMs() const
    {
        if (times_.empty())
            return 0;
        std::vector<double> t = times_;
        std::nth_element(t.begin(), t.begin() + qsizetype(t.size() / 2), t.end());
        return t[t.size() / 2];
    }
    // The median against a goal in milliseconds.
    void reportMs(benchmark::State &state, double goalMs) const
    {
        state.counters["median_ms"] = medianMs();
        state.counters["min_ms"] = minMs();
        state.counters["max_ms"] = maxMs();
        atMost(state, medianMs(), goalMs, "ms");
    }

    // The lowest and highest round, for the range beside the median.
    double minMs() const { return times_.empty() ? 0 : *std::min_element(times_.begin(), times_.end()); }
    double maxMs() const { return times_.empty() ? 0 : *std::max_element(times_.begin(), times_.end()); }
    size_t count() const { return times_.size(); }

private:
    double now() const
    {
        if (clock_ == ProcessCpu) {
            timespec t {};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    Clock clock_;
    double begun_ = 0;
    std::vector<double> times_;
};

}  // namespace BenchGoal
