// Throughput of the 7-bit payload codec against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <cstring>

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

void BM_Memcpy(benchmark::State &state)
{
    const QByteArray in = payload(state.range(0));
    QByteArray out(in.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(out.data(), in.constData(), size_t(in.size()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_Data_Pack(benchmark::State &state)
{
    const QByteArray in = payload(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MIDI_codec_Module::Data_Pack(in));
    state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_Data_Unpack(benchmark::State &state)
{
    // Throughput counts the unpacked bytes, so pack and unpack compare on the same payload size.
    const QByteArray plain = payload(state.range(0));
    const QByteArray in = MIDI_codec_Module::Data_Pack(plain);
    for (auto _ : state)
        benchmark::DoNotOptimize(MIDI_codec_Module::Data_Unpack(in));
    state.SetBytesProcessed(state.iterations() * plain.size());
}

}  // namespace

BENCHMARK(BM_Memcpy)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_Data_Pack)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_Data_Unpack)->Arg(1024)->Arg(64 * 1024);

BENCHMARK_MAIN();
