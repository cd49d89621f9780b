// Decode and encode of one layer, beside the time the same layer takes on the MIDI wire.
#include <benchmark/benchmark.h>

#include "LayerImage.h"
#include "model/LayerIntClass.h"

namespace {

// A layer message is 376 bytes; MIDI sends 10 bits per byte at 31250 baud.
constexpr double kLayerMessageBytes = 376;
constexpr double kWireMicroseconds = kLayerMessageBytes * 10 / 31250 * 1e6;

void addWireTime(benchmark::State &state)
{
    state.counters["wire_us_per_layer_message"] = kWireMicroseconds;
    // Iterations times the wire time over the elapsed time: how many calls fit in one message.
    state.counters["calls_in_one_wire_time"] =
        benchmark::Counter(double(state.iterations()) * kWireMicroseconds / 1e6, benchmark::Counter::kIsRate);
}

void BM_DecodeLayer(benchmark::State &state)
{
    const QByteArray image = sampleLayerImage();
    LayerIntClass layer;
    for (auto _ : state) {
        layer.SETLayer(0, image);
        benchmark::DoNotOptimize(layer.Value(28));
    }
    addWireTime(state);
}
BENCHMARK(BM_DecodeLayer);

void BM_EncodeLayer(benchmark::State &state)
{
    LayerIntClass layer;
    layer.SETLayer(0, sampleLayerImage());
    for (auto _ : state) {
        layer.SetValue(28, layer.Value(28) + 1);
        benchmark::DoNotOptimize(layer.Collect_Layer(0).constData());
    }
    addWireTime(state);
}
BENCHMARK(BM_EncodeLayer);

void BM_EncodeAndPackLayer(benchmark::State &state)
{
    LayerIntClass layer;
    layer.SETLayer(0, sampleLayerImage());
    for (auto _ : state) {
        layer.SetValue(28, layer.Value(28) + 1);
        benchmark::DoNotOptimize(layer.PackLayer(0).constData());
    }
    addWireTime(state);
}
BENCHMARK(BM_EncodeAndPackLayer);

}  // namespace

BENCHMARK_MAIN();
