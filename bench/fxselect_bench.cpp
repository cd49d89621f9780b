// The FX chain selector's list work over a full chain store (every ID 1-7000 stored, four boxes
// each): the "All FX:" view, the "Found:" and "Sorted A...Z:" views, and the category lists built
// from every box's type code. Reports the time per fill or per build.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "BenchGoal.h"

#include "app/Declaration_Module.h"
#include "controls/GridModel.h"
#include "fx/FXC_Sort_Module.h"
#include "fx/FXSelectRules.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr double kFrameMs = 16;

void word(QByteArray &b, int v)
{
    b.append(char((v >> 8) & 0xFF));
    b.append(char(v & 0xFF));
}

// A stored chain of four boxes of the self-made algorithms 301-343, named by a shuffle of the ID.
QByteArray chain(int id)
{
    QByteArray img = QByteArray::number((id * 7919) % 7001).leftJustified(20, '\0');
    img += QByteArray(2, '\0');
    QByteArray base(200, '\0');
    base[0] = 0x14;
    base[199] = 4;
    img += base;
    for (int n = 0; n < 4; ++n) {
        word(img, 1);
        word(img, 0);
        word(img, 301 + (id * 3 + n * 11) % 43);
        word(img, 2);
        word(img, 0);
        word(img, 0);
    }
    return img;
}

void fillStore()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    Vyx_Program_Setup_Module::InitializeVyxClass();
    for (int id = 1; id <= Loader_declar::OBJrange_Fxc; ++id)
        Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(id).CopyFrom(chain(id));
}

// The view as the grid shows it: every row's ID and chain name, not only the row count.
void AllFXView(benchmark::State &state)
{
    fillStore();
    GridModel grid;
    BenchGoal::Rounds rounds;
    qsizetype captions = 0;
    for (auto _ : state) {
        rounds.start();
        grid.ChangeMode(0, {}, FXSelectRules::AllChains(), QStringLiteral("All FX:"));
        captions = 0;
        for (qint64 id = 1; id <= grid.Rows; ++id)
            captions += QString::number(id).size() + FXSelectRules::ChainName(id).size();
        rounds.stop();
    }
    state.counters["rows"] = double(grid.Rows);
    if (grid.Rows != Loader_declar::OBJrange_Fxc || captions == 0
        || FXSelectRules::ChainName(5) != QString::number((5 * 7919) % 7001))
        return state.SkipWithError("the view does not list every chain with its name");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(AllFXView)->Unit(benchmark::kMillisecond);

void StoredViews(benchmark::State &state)
{
    fillStore();
    GridModel grid;
    const bool byName = state.range(0) != 0;
    BenchGoal::Rounds rounds;
    qsizetype found = 0;
    for (auto _ : state) {
        rounds.start();
        const QList<qint64> ids = FXSelectRules::StoredChains(byName);
        grid.ChangeMode(1, QList<qint64> { 0 } + ids, ids.size(), QStringLiteral("Found:"));
        rounds.stop();
        found = ids.size();
    }
    state.counters["rows"] = double(grid.Rows);
    if (found != Loader_declar::OBJrange_Fxc)
        return state.SkipWithError("the view does not find every stored chain");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(StoredViews)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void CategoryBuild(benchmark::State &state)
{
    fillStore();
    qint64 rows = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        FXC_Sort_Module::Reset();
        rows = FXC_Sort_Module::Get_FXBoxType(QStringLiteral("Reverb")).value_or(QList<qint64> {}).size();
        rounds.stop();
    }
    state.counters["reverb rows"] = double(rows);
    if (rows == 0)
        return state.SkipWithError("the category list holds no reverb");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(CategoryBuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
