// The data folder of a full store (every kind, every ID the files keep): the start-up load and the
// shut-down save (with the small kinds' files as a receive writes them), in milliseconds each.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include <QCoreApplication>
#include <QDir>

#include "StoreFill.h"
#include "TestHome.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "files/Vyx_File_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

void BM_StartUpLoad(benchmark::State &state)
{
    StoreFill::WriteDataFolder();
    for (auto _ : state) {
        state.PauseTiming();
        Vyx_File_Module::PreSave_App();  // forget the last load: nothing is written
        Vyx_Program_Setup_Module::InitializeVyxClass();
        state.ResumeTiming();
        Vyx_File_Module::PreLoad_Vyx();
    }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

void BM_ShutDownSave(benchmark::State &state)
{
    StoreFill::WriteDataFolder();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_File_Module::PreLoad_Vyx();
    for (auto _ : state) {
        Vyx_File_Module::Save_ALL_Vyx(QString());
        for (int kind : { 103, 112, 133, 151, 158, 163, 164 })
            Vyx_File_Module::FILE_OBJ_SAVE(kind);
    }
}
BENCHMARK(BM_ShutDownSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    TestHome home;
    return RunCoreBenchmarks(argc, argv);
}
