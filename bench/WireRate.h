#pragma once
#include <benchmark/benchmark.h>

// The counters of the transfer benchmarks: the bytes on the wire per round, per second, and the
// CPU time per wire byte beside the 320 us a byte takes on DIN MIDI (10 bits at 31250 baud).
namespace WireRate {

inline constexpr double kDinMicrosecondsPerByte = 320;

inline void report(benchmark::State &state, qint64 wireBytes, const char *perRound)
{
    state.counters[perRound] = double(wireBytes);
    state.counters["wire_bytes_per_s"] =
        benchmark::Counter(double(wireBytes), benchmark::Counter::kIsIterationInvariantRate);
    // Seconds per wire byte (shown with SI prefixes: n, u).
    state.counters["cpu_s_per_byte"] = benchmark::Counter(
        double(wireBytes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["din_wire_s_per_byte"] = kDinMicrosecondsPerByte / 1e6;
}

}  // namespace WireRate
