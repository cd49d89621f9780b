#pragma once
#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/WindowOpenViews.h"
#include "protocol/ClockWin.h"
#include "shell/StartUP_Module.h"

// The main of a benchmark that shows windows: an offscreen application around the benchmarks,
// and the transfer clock stopped before it goes.
inline int RunGuiBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    StartUP_Module::InstallCoreHandlers();
    OpenViews::install(&WindowOpenViews::instance());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ClockWinClass::reset();
    return 0;
}
