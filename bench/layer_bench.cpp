// Decode and encode of one layer, beside the time the same layer takes on the MIDI wire. Each is a
// per-message protocol step of a layer message (376 bytes), so its goal is the editor's budget of
// 32 ns of CPU per wire byte (0.01 % of a byte's 320 us on DIN MIDI) times those 376 bytes.
#include <benchmark/benchmark.h>

#include <array>

#include "BenchGoal.h"
#include "LayerImage.h"
#include "WireRate.h"
#include "model/LayerIntClass.h"

namespace {

// A layer message is 376 bytes; MIDI sends 10 bits per byte at 31250 baud.
constexpr double kLayerMessageBytes = 376;
constexpr double kWireMicroseconds = kLayerMessageBytes * 10 / 31250 * 1e6;
constexpr double kGoalNs = kLayerMessageBytes * WireRate::kGoalNsPerByte;
constexpr int kSlot = 28;

void addWireTime(benchmark::State &state, const BenchGoal::Rounds &rounds)
{
    state.counters["wire_us_per_layer_message"] = kWireMicroseconds;
    // Iterations times the wire time over the elapsed time: how many calls fit in one message.
    state.counters["calls_in_one_wire_time"] =
        benchmark::Counter(double(state.iterations()) * kWireMicroseconds / 1e6, benchmark::Counter::kIsRate);
    const double ns = rounds.medianMs() * 1e6;
    state.counters["ns_per_call"] = ns;
    BenchGoal::atMost(state, ns, kGoalNs, "ns per layer message");
}

// The value a fresh layer reads from an image.
qint64 decoded(const QByteArray &image, int slot)
{
    LayerIntClass layer;
    layer.SETLayer(0, image);
    return layer.Value(slot);
}

void BM_DecodeLayer(benchmark::State &state)
{
    // Two images that differ in every byte take turns, so each decode changes the layer.
    QByteArray images[2] = { sampleLayerImage(), sampleLayerImage() };
    for (auto &b : images[1])
        b = char(~b);
    std::array<qint64, LayerIntClass::kParameters> values[2];
    for (int i : { 0, 1 }) {
        LayerIntClass reference;
        reference.SETLayer(0, images[i]);
        values[i] = reference.Values();
    }
    if (values[0] == values[1])
        return state.SkipWithError("the two images decode to the same values");
    LayerIntClass layer;
    BenchGoal::Rounds rounds;
    int turn = 0, wrong = 0;
    for (auto _ : state) {
        turn ^= 1;
        rounds.start();
        layer.SETLayer(0, images[turn]);
        benchmark::DoNotOptimize(layer.Value(kSlot));
        rounds.stop();
        wrong += layer.Values() != values[turn];
    }
    if (wrong)
        return state.SkipWithError("the layer does not hold the values of the image decoded");
    addWireTime(state, rounds);
}
BENCHMARK(BM_DecodeLayer);

void BM_EncodeLayer(benchmark::State &state)
{
    LayerIntClass layer;
    layer.SETLayer(0, sampleLayerImage());
    BenchGoal::Rounds rounds;
    int wrong = 0;
    for (auto _ : state) {
        rounds.start();
        const qint64 value = layer.Value(kSlot) + 1;
        layer.SetValue(kSlot, value);
        const QByteArray image = layer.Collect_Layer(0);
        benchmark::DoNotOptimize(image.constData());
        rounds.stop();
        wrong += image.size() != LayerIntClass::kImageSize || decoded(image, kSlot) != layer.Value(kSlot);
    }
    if (wrong)
        return state.SkipWithError("the image encoded does not carry the value set");
    addWireTime(state, rounds);
}
BENCHMARK(BM_EncodeLayer);

void BM_EncodeAndPackLayer(benchmark::State &state)
{
    LayerIntClass layer;
    layer.SETLayer(0, sampleLayerImage());
    BenchGoal::Rounds rounds;
    QByteArray previous;
    int wrong = 0;
    for (auto _ : state) {
        rounds.start();
        layer.SetValue(kSlot, layer.Value(kSlot) + 1);
        const QByteArray packed = layer.PackLayer(0);
        benchmark::DoNotOptimize(packed.constData());
        rounds.stop();
        // The message body after its 11-byte header: 7-bit bytes ending in F7, changed by the edit.
        bool sevenBit = true;
        for (qsizetype i = 0; i + 1 < packed.size(); ++i)
            sevenBit = sevenBit && !(uchar(packed[i]) & 0x80);
        wrong += packed.size() != qsizetype(kLayerMessageBytes) - 11 || !packed.endsWith('\xF7') || !sevenBit
            || packed == previous;
        previous = packed;
    }
    if (wrong)
        return state.SkipWithError("the packed layer is not a layer message body carrying the edit");
    addWireTime(state, rounds);
}
BENCHMARK(BM_EncodeAndPackLayer);

}  // namespace

BENCHMARK_MAIN();
