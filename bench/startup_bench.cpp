// Start-up to the main window on a full data folder (every kind, every ID the files keep): the
// application's open step, the data folder's load and the main window shown and painted once, as
// the splash window's ticks run them but without the splash's fixed wait between its ticks. Each
// round shuts the editor down again, untimed. The goal is 300 ms or less of start-up work (the
// process's CPU time, median of the rounds).
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QApplication>
#include <QDir>
#include <memory>

#include "BenchGoal.h"
#include "StoreFill.h"
#include "TestHome.h"
#include "app/App.h"
#include "app/Declaration_Module.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "app/MenuCommands.h"
#include "files/FileKinds.h"
#include "files/Vyx_File_Module.h"
#include "mainwindow/HMAIN.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr double kGoalMs = 300;  // CPU time of the start-up work

void BM_StartUpToTheMainWindow(benchmark::State &state)
{
    VirtualMidiBackend::install();
    StoreFill::WriteDataFolder();
    BenchGoal::Rounds rounds(BenchGoal::Rounds::ProcessCpu);
    bool loaded = true;
    for (auto _ : state) {
        rounds.start();
        auto app = std::make_unique<App>();
        _ApplicationAddMenuHandlers();
        app->Open_Editor();
        Vyx_File_Module::PreLoad_Vyx();
        HMAINWindow &main = HMAIN();
        main.showMe();
        main.grab();  // the first paint of the browser over the loaded store
        QApplication::processEvents();
        rounds.stop();

        state.PauseTiming();
        // The store holds the folder's last program and the main window is up.
        loaded = loaded && main.isVisible()
            && !Vyx_Program_Setup_Module::VyxOBJ()->Program(Loader_declar::FILErange_Prg).DATA.isEmpty();
        app->Close_Editor();
        delete &main;
        delete MIDI_IO();
        app.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!loaded)
        return state.SkipWithError("the editor did not start on the data folder's store");
    rounds.reportMs(state, kGoalMs);
}
BENCHMARK(BM_StartUpToTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    TestHome home;
    return RunGuiBenchmarks(argc, argv);
}
