// The note monitor taking a full queue of received notes (2001, the queue's capacity) in one
// drain of the 10 ms timer: every note is marked and the layer bars are set for it, against the
// 16 ms of one frame.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"
#include "app/Declaration_Module.h"
#include "midi/MIDI_Timers.h"
#include "midi/Vyx_MIDI_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "performance/PerformanceWindows.h"

namespace {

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
    for (auto _ : state) {
        fill(state, queue);
        MIDI_Timers::TimerNTO_Action();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(BM_MonitorDrainsAFullQueue)->Unit(benchmark::kMillisecond);

// The same drain with the monitor closed: what the queue itself costs.
void BM_QueueDrainsWithoutMonitor(benchmark::State &state)
{
    prepare().close();
    ColClass &queue = *Vyx_MIDI_Module::PRMC;
    for (auto _ : state) {
        fill(state, queue);
        MIDI_Timers::TimerNTO_Action();
    }
}
BENCHMARK(BM_QueueDrainsWithoutMonitor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
