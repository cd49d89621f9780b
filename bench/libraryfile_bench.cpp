// Opening a crafted program library of about a megabyte in which thousands of openers and closers
// stand around no program: records of one index with closers of another (the current form), and
// openers and closers all of one index (the earlier form, whose reader tries a closer's span with
// the program reader). The readers find the file's tags once and give the program reader a bounded
// share of the file, so such a file is refused about as fast as it is read; a reader that searched
// on from each opener took minutes. Each checks that the file was refused, naming every opener.
// Goal: 50 ms, a pause at start-up no one notices.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "BenchGoal.h"
#include "librarian/Lib_Prg_Module.h"

namespace {

constexpr double kGoalMs = 50;
constexpr qsizetype kFileBytes = 1 << 20;

QByteArray crafted(const QByteArray &record)
{
    QByteArray text;
    while (text.size() + record.size() <= kFileBytes)
        text += record;
    return text;
}

void OpenCraftedLibrary(benchmark::State &state)
{
    const bool earlier = state.range(0) == 1;
    const QByteArray record = earlier ? "<VyxPrgLib00000" + QByteArray(100, 'x') + "VyxPrgLib>00000"
                                      : "<VyxPr_Lib00000" + QByteArray(120, 'x') + "VyxPr_Lib>00001";
    const QByteArray text = crafted(record);
    const qsizetype openers = text.size() / record.size();
    BenchGoal::Rounds rounds;
    bool loaded = false;
    QStringList problems;
    for (auto _ : state) {
        Lib_Prg_Module::Reset();
        problems.clear();
        rounds.start();
        loaded = Lib_Prg_Module::F_Load_Library_Program(text, &problems);
        rounds.stop();
    }
    state.counters["bytes"] = double(text.size());
    state.counters["problems"] = double(problems.size());
    if (loaded || problems.size() < openers || Lib_Prg_Module::Entries() != 0)
        return state.SkipWithError("the crafted file was not refused naming every opener");
    rounds.reportMs(state, kGoalMs);
}
BENCHMARK(OpenCraftedLibrary)->ArgName("earlier")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
