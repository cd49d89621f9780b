#pragma once
#include <QApplication>
#include <benchmark/benchmark.h>

#include "CoreHandlers.h"
#include "protocol/ClockWin.h"

// The main of a benchmark that shows windows: an offscreen application around the benchmarks,
// and the transfer clock stopped before it goes.
inline int RunGuiBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CoreHandlers::Install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ClockWinClass::reset();
    return 0;
}
