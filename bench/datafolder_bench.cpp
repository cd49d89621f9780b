// The data folder of a full store (every kind, every ID the files keep): the start-up load against
// five times the time it takes only to read the same files' bytes from the same state (CPU time of
// each, medians), and the shut-down save (with the small kinds' files as a receive writes them).
// Each checks that the store holds what the folder holds; the load's goal is five times the raw
// read, the save's 300 ms.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "BenchGoal.h"
#include "StoreFill.h"
#include "TestHome.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "files/FileKinds.h"
#include "files/Vyx_File_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr double kLoadGoalTimesRawRead = 5;
constexpr double kSaveGoalMs = 300;

// Every data file read into memory and nothing more done with it; the bytes read.
qint64 readEveryFile()
{
    qint64 bytes = 0;
    for (const FileKinds::Row &row : FileKinds::kRows) {
        QFile f(Vyx_File_Module::DataFilePath(QLatin1String(row.dataFile)));
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size();
    }
    return bytes;
}

// The store holds, for every kind and ID, what a full store written into the folder held.
bool storeHoldsTheFolder()
{
    static VyxClass *full = [] {
        auto *s = new VyxClass;
        StoreFill::Fill(*s);
        return s;
    }();
    for (const FileKinds::Row &row : FileKinds::kRows)
        for (int id = 1; id <= row.lastId; ++id)
            if (FileKinds::Record(*Vyx_Program_Setup_Module::VyxOBJ(), row, id)
                != FileKinds::Record(*full, row, id))
                return false;
    return true;
}

// The median of 21 raw reads back to back, each of the same 8.3 MB the last one left in the CPU's
// caches: a figure beside the goal's, which no start-up has.
double rawReadHotMedianMs()
{
    BenchGoal::Rounds raw(BenchGoal::Rounds::ProcessCpu);
    for (int i = 0; i < 21; ++i) {
        raw.start();
        readEveryFile();
        raw.stop();
    }
    return raw.medianMs();
}

// What a run leaves before the next one's start-up: the store written into the folder, then a
// fresh store. The load and the raw read it is held against each start from here, with what the
// save left in the caches and nothing more.
void betweenRuns()
{
    Vyx_File_Module::PreSave_App();
    Vyx_Program_Setup_Module::InitializeVyxClass();
}

void BM_StartUpLoad(benchmark::State &state)
{
    StoreFill::WriteDataFolder();
    const double hotMs = rawReadHotMedianMs();
    qint64 bytes = 0;
    BenchGoal::Rounds rounds(BenchGoal::Rounds::ProcessCpu);
    BenchGoal::Rounds raw(BenchGoal::Rounds::ProcessCpu);
    for (auto _ : state) {
        state.PauseTiming();
        betweenRuns();
        state.ResumeTiming();
        rounds.start();
        Vyx_File_Module::PreLoad_Vyx();
        rounds.stop();
        state.PauseTiming();
        betweenRuns();
        raw.start();
        bytes = readEveryFile();
        raw.stop();
        Vyx_File_Module::PreLoad_Vyx();  // so that the next round's save writes the folder again
        state.ResumeTiming();
    }
    if (!storeHoldsTheFolder())
        return state.SkipWithError("the store does not hold what the data folder holds");
    if (bytes == 0)
        return state.SkipWithError("the raw read read nothing");
    const double rawMs = raw.medianMs();
    state.counters["folder_bytes"] = double(bytes);
    state.counters["raw_read_ms"] = rawMs;
    state.counters["raw_read_hot_ms"] = hotMs;
    state.counters["load_ms"] = rounds.medianMs();
    state.counters["load_min_ms"] = rounds.minMs();
    state.counters["load_max_ms"] = rounds.maxMs();
    state.counters["rounds"] = double(rounds.count());
    state.counters["times_raw_read"] = rounds.medianMs() / rawMs;
    state.counters["times_hot_raw_read"] = rounds.medianMs() / hotMs;
    BenchGoal::atMost(state, rounds.medianMs() / rawMs, kLoadGoalTimesRawRead, "x the raw read");
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

void BM_ShutDownSave(benchmark::State &state)
{
    StoreFill::WriteDataFolder();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_File_Module::PreLoad_Vyx();
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        Vyx_File_Module::Save_ALL_Vyx(QString());
        for (int kind : { 103, 112, 133, 151, 158, 163, 164 })
            Vyx_File_Module::FILE_OBJ_SAVE(kind);
        rounds.stop();
    }
    // What was saved loads back into the same store.
    Vyx_File_Module::PreSave_App();
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_File_Module::PreLoad_Vyx();
    if (!storeHoldsTheFolder())
        return state.SkipWithError("the saved folder does not load back into the same store");
    rounds.reportMs(state, kSaveGoalMs);
}
BENCHMARK(BM_ShutDownSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    TestHome home;
    return RunCoreBenchmarks(argc, argv);
}
