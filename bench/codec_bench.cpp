// Throughput of the 7-bit payload codec against a plain copy of the same bytes. Packing and
// unpacking are per-message protocol steps, so their goal is the editor's budget of 32 ns of CPU
// per wire byte (0.01 % of a byte's 320 us on DIN MIDI) times the packed message's size; the figure
// is the time per packed byte. The plain copy is the floor beside them and states the same goal.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <cstring>

#include "BenchGoal.h"
#include "WireRate.h"
#include "model/MIDI_codec_Module.h"

namespace {

QByteArray payload(qsizetype n)
{
    QByteArray data(n, Qt::Uninitialized);
    QRandomGenerator rng(15);
    for (auto &b : data)
        b = char(rng.bounded(256));
    return data;
}

// The median round per byte against the per-byte budget.
void perByteGoal(benchmark::State &state, const BenchGoal::Rounds &rounds, qsizetype bytes)
{
    const double nsPerByte = rounds.medianMs() * 1e6 / double(bytes);
    state.counters["ns_per_wire_byte"] = nsPerByte;
    BenchGoal::atMost(state, nsPerByte, WireRate::kGoalNsPerByte, "ns/byte");
}

bool sevenBit(const QByteArray &data)
{
    for (char c : data)
        if (uchar(c) & 0x80)
            return false;
    return true;
}

void BM_Memcpy(benchmark::State &state)
{
    const QByteArray in = payload(state.range(0));
    QByteArray out(in.size(), Qt::Uninitialized);
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        std::memcpy(out.data(), in.constData(), size_t(in.size()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        rounds.stop();
    }
    state.SetBytesProcessed(state.iterations() * in.size());
    if (out != in)
        return state.SkipWithError("the copy differs from its source");
    perByteGoal(state, rounds, in.size());
}

void BM_Data_Pack(benchmark::State &state)
{
    const QByteArray in = payload(state.range(0));
    QByteArray packed;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        packed = MIDI_codec_Module::Data_Pack(in);
        benchmark::DoNotOptimize(packed.constData());
        rounds.stop();
    }
    state.SetBytesProcessed(state.iterations() * in.size());
    // Eight septets for every seven bytes and F7, and the same bytes back when unpacked.
    const qsizetype expected = 8 * (in.size() / 7) + (in.size() % 7 ? in.size() % 7 + 1 : 0) + 1;
    if (packed.size() != expected || !packed.endsWith('\xF7') || !sevenBit(packed.chopped(1))
        || MIDI_codec_Module::Data_Unpack(packed) != in)
        return state.SkipWithError("the packed bytes do not carry the payload");
    perByteGoal(state, rounds, packed.size());
}

void BM_Data_Unpack(benchmark::State &state)
{
    // Throughput counts the unpacked bytes, so pack and unpack compare on the same payload size.
    const QByteArray plain = payload(state.range(0));
    const QByteArray in = MIDI_codec_Module::Data_Pack(plain);
    QByteArray out;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        out = MIDI_codec_Module::Data_Unpack(in);
        benchmark::DoNotOptimize(out.constData());
        rounds.stop();
    }
    state.SetBytesProcessed(state.iterations() * plain.size());
    if (out != plain)
        return state.SkipWithError("the unpacked bytes differ from the payload");
    perByteGoal(state, rounds, in.size());
}

}  // namespace

BENCHMARK(BM_Memcpy)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_Data_Pack)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_Data_Unpack)->Arg(1024)->Arg(64 * 1024);

BENCHMARK_MAIN();
