#pragma once
#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

#include "app/WindowOpenViews.h"
#include "protocol/ClockWin.h"
#include "shell/StartUP_Module.h"

// The main of a benchmark that shows windows: an offscreen application around the benchmarks,
// and the transfer clock stopped before it goes. A benchmark that keeps windows of its own across
// its benchmarks lets them go in `beforeTheApplicationGoes`: a window destroyed after the
// application (at the program's exit) finds the editor's window records gone.
inline int RunGuiBenchmarks(int argc, char **argv, const std::function<void()> &beforeTheApplicationGoes = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    StartUP_Module::InstallCoreHandlers();
    OpenViews::install(&WindowOpenViews::instance());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeTheApplicationGoes)
        beforeTheApplicationGoes();
    ClockWinClass::reset();
    return 0;
}
