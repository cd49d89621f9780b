#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

// The counters of the transfer benchmarks: the bytes on the wire per round, per second, and the
// CPU time per wire byte beside the 320 us a byte takes on DIN MIDI (10 bits at 31250 baud).
namespace WireRate {

inline constexpr double kDinMicrosecondsPerByte = 320;
// The editor's CPU per wire byte may be at most 0.01 % of the byte's DIN wire time.
inline constexpr double kGoalNsPerByte = 32;

// The median CPU time of a round (BenchGoal::Rounds on the process CPU clock) per wire byte of the
// round, against kGoalNsPerByte.
inline void goal(benchmark::State &state, const BenchGoal::Rounds &rounds, qint64 wireBytes)
{
    const double nsPerByte = wireBytes > 0 ? rounds.medianMs() * 1e6 / double(wireBytes) : 0;
    state.counters["cpu_ns_per_wire_byte"] = nsPerByte;
    BenchGoal::atMost(state, nsPerByte, kGoalNsPerByte, "ns/byte");
}

inline void report(benchmark::State &state, qint64 wireBytes, const char *perRound)
{
    state.counters[perRound] = double(wireBytes);
    state.counters["wire_bytes_per_s"]
        = benchmark::Counter(double(wireBytes), benchmark::Counter::kIsIterationInvariantRate);
    // Seconds per wire byte (shown with SI prefixes: n, u).
    state.counters["cpu_s_per_byte"] = benchmark::Counter(
        double(wireBytes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["din_wire_s_per_byte"] = kDinMicrosecondsPerByte / 1e6;
}

// The bytes of a receive of `objects` objects over the object protocol: the requests the editor
// sent, an info reply of 36 bytes per object and a data reply per read (20 bytes around the
// packed piece).
inline qint64 objectReceiveBytes(
    const QList<QByteArray> &requests, const QList<QPair<qint64, qint64>> &reads, int objects)
{
    qint64 bytes = 36 * qint64(objects);
    for (const QByteArray &m : requests)
        bytes += m.size();
    for (const auto &r : reads)
        bytes += 20 + 8 * (r.second / 7) + (r.second % 7 ? r.second % 7 + 1 : 0);
    return bytes;
}

}  // namespace WireRate
