// Start-up to the main window on a full data folder (every kind, every ID the files keep): the
// application's open step, the data folder's load and the main window shown and painted once, as
// the splash window's ticks run them but without the splash's fixed wait between its ticks. Each
// round shuts the editor down again, untimed. The goal is 300 ms or less of start-up work.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QApplication>
#include <QDir>
#include <memory>

#include "StoreFill.h"
#include "TestHome.h"
#include "app/App.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "app/MenuCommands.h"
#include "files/FileKinds.h"
#include "files/Vyx_File_Module.h"
#include "mainwindow/HMAIN.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"

namespace {

void BM_StartUpToTheMainWindow(benchmark::State &state)
{
    VirtualMidiBackend::install();
    StoreFill::WriteDataFolder();
    for (auto _ : state) {
        auto app = std::make_unique<App>();
        _ApplicationAddMenuHandlers();
        app->Open_Editor();
        Vyx_File_Module::PreLoad_Vyx();
        HMAINWindow &main = HMAIN();
        main.showMe();
        main.grab();  // the first paint of the browser over the loaded store
        QApplication::processEvents();

        state.PauseTiming();
        app->Close_Editor();
        delete &main;
        delete MIDI_IO();
        app.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToTheMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    TestHome home;
    return RunGuiBenchmarks(argc, argv);
}
