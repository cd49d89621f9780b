#pragma once
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "protocol/ClockWin.h"
#include "shell/StartUP_Module.h"

// The main of a benchmark of the core alone: an application object for the event loop, the core's
// handlers installed as at start-up, and the transfer clock stopped before it goes.
inline int RunCoreBenchmarks(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    StartUP_Module::InstallCoreHandlers();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ClockWinClass::reset();
    return 0;
}
