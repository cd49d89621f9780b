#pragma once
#include <QByteArray>
#include <cstdio>

#include "BenchGoal.h"

// A first open is timed in a fresh process of the bench's own program: the child prints its
// figures on standard output and the bench reads them back, one round a child.
namespace FreshOpen {

// What the child prints: the wall time to the first paint (-1 when none came) and its CPU time.
inline void Print(double ms, double cpuMs)
{
    std::printf("first_open_ms=%.3f\nfirst_open_cpu_ms=%.3f\n", ms, cpuMs);
    std::fflush(stdout);
}

// The figure printed after key in a child's output; -1 when the child printed none.
inline double Figure(const QByteArray &out, const char *key)
{
    const QByteArray tag = QByteArray(key) + '=';
    const qsizetype at = out.indexOf(tag);
    return at < 0 ? -1 : out.mid(at + tag.size()).split('\n').first().trimmed().toDouble();
}

// One child's figures into the rounds; false when it printed no first paint.
inline bool Take(const QByteArray &out, BenchGoal::Rounds &wall, BenchGoal::Rounds &cpu)
{
    const double ms = Figure(out, "first_open_ms");
    if (ms < 0)
        return false;
    wall.add(ms);
    if (const double cpuMs = Figure(out, "first_open_cpu_ms"); cpuMs >= 0)
        cpu.add(cpuMs);
    return true;
}

// The CPU rounds beside the wall time the goal is set on.
inline void ReportCpu(benchmark::State &state, const BenchGoal::Rounds &cpu)
{
    state.counters["cpu_median_ms"] = cpu.medianMs();
    state.counters["cpu_min_ms"] = cpu.minMs();
    state.counters["cpu_max_ms"] = cpu.maxMs();
}

}  // namespace FreshOpen
