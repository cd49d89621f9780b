// The note monitor taking a full queue of received notes (2001, the queue's capacity) in one
// drain of the 10 ms timer: every note is marked and the layer bars are set for it. Goal: the
// window answers one arriving batch within one frame, 16 ms.
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

#include "GuiBenchMain.h"
#include "app/Declaration_Module.h"
#include "midi/MIDI_Timers.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/PerformanceWindows.h"

namespace {

constexpr double kFrameMs = 16;

WhatPlayWindow &prepare()
{
    static WhatPlayWindow *window = nullptr;
    if (window)
        return *window;
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Declaration_Module::CUR_CHANNEL = 0;
    VyxProgClass &b = *Program_Banks_Module::VyxEDIT[0];
    b.ProgramLayerNo = 32;
    for (int i = 0; i < 32; ++i) {
        b.LAY_X[size_t(i)].SetValue(106, 4 * i);
        b.LAY_X[size_t(i)].SetValue(107, 4 * i + 20);
    }
    Vyx_MIDI_Module::PRMC = std::make_unique<ColClass>();
    window = &WhatPlay();
    window->show();
    return *window;
}

// Fills the queue to its capacity outside the timing.
void fill(benchmark::State &state, ColClass &queue)
{
    state.PauseTiming();
    for (int i = 0; i < ColClass::kCapacity; ++i)
        queue.Add(i % 16, i % 128, 100);
    state.ResumeTiming();
}

void BM_MonitorDrainsAFullQueue(benchmark::State &state)
{
    WhatPlayWindow &w = prepare();
    ColClass &queue = *Vyx_MIDI_Module::PRMC;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        fill(state, queue);
        rounds.start();
        MIDI_Timers::TimerNTO_Action();
        benchmark::DoNotOptimize(w.grab());
        rounds.stop();
        if (queue.Count != 0)
            return state.SkipWithError("the drain left notes in the queue");
    }
    // The last note (2000 % 128 = 80) lies in the key ranges of layers 15-20 (4i to 4i + 20) only:
    // their bars are lit, layer 0's is not.
    const QImage &picture = w.GGG();
    const QPoint inside(3, 3);
    if (picture.pixelColor(w.Bar(15) + inside) != WhatPlayWindow::kLit
        || picture.pixelColor(w.Bar(0) + inside) == WhatPlayWindow::kLit)
        return state.SkipWithError("the monitor does not show the bars of the last note");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_MonitorDrainsAFullQueue)->Unit(benchmark::kMillisecond);

// The same drain with the monitor closed: what the queue itself costs.
void BM_QueueDrainsWithoutMonitor(benchmark::State &state)
{
    prepare().close();
    ColClass &queue = *Vyx_MIDI_Module::PRMC;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        fill(state, queue);
        rounds.start();
        MIDI_Timers::TimerNTO_Action();
        rounds.stop();
        if (queue.Count != 0)
            return state.SkipWithError("the drain left notes in the queue");
    }
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_QueueDrainsWithoutMonitor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
