// The layer windows' column work against the 16 ms of one frame: preparing one mixer column over
// its 32 rows, applying a favourite (five columns set up in turn), and the matrix choosing its
// parameter, for a program of 32 layers. Goal for each: within one frame (16 ms), as each answers
// one user action (the choice of a column's parameter, of a favourite, of the matrix's parameter).
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

#include "GuiBenchMain.h"

#include <memory>

#include "TestHome.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LRARR.h"
#include "program/LayMix.h"
#include "program/LayMixCell.h"

namespace {

constexpr double kFrameMs = 16;

// The windows the benchmarks share, gone before the application.
std::unique_ptr<LayMixWindow> mixerWindow;
std::unique_ptr<LRARRWindow> matrix;

LayMixWindow &mixer()
{
    std::unique_ptr<LayMixWindow> &window = mixerWindow;
    if (!window) {
        Declaration_Module::CUR_CHANNEL = 0;
        auto &buffer = Program_Banks_Module::VyxEDIT[0];
        if (!buffer)
            buffer = std::make_unique<VyxProgClass>();
        buffer->ProgramLayerNo = 32;
        for (int l = 0; l < 32; ++l) {
            buffer->LAY_X[size_t(l)].SetValue(7, l - 16);
            buffer->LAY_X[size_t(l)].SetValue(280, l % 3);
        }
        window = std::make_unique<LayMixWindow>();
    }
    return *window;
}

// The parameters a bench chooses in turn; the mixer's program holds known layer values of 7 and 280.
constexpr qint64 kParams[] = { 7, 76, 280, 278 };

// How many of the 32 rows do not show their layer's value of the parameter (none counted for a
// parameter whose values the program does not set).
template <typename RowOf>
int wrongRows(qint64 param, RowOf row)
{
    if (param != 7 && param != 280)
        return 0;
    int wrong = 0;
    for (int l = 0; l < 32; ++l)
        wrong += row(l)->ValueQ() != (param == 7 ? l - 16 : l % 3);
    return wrong;
}

void BM_PrepareOneColumn(benchmark::State &state)
{
    LayMixWindow &w = mixer();
    // Parameter 7 of layer l holds l - 16 and parameter 280 holds l % 3: the column shows them.
    int i = 0, wrong = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        const qint64 param = kParams[i++ % 4];
        rounds.start();
        w.SetUpColumn(1, param);
        rounds.stop();
        wrong += wrongRows(param, [&w](int l) { return w.ParL(1, l); });
    }
    if (wrong)
        return state.SkipWithError("the column does not show the layers' values of its parameter");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_PrepareOneColumn)->Unit(benchmark::kMillisecond);

void BM_ApplyFavourite(benchmark::State &state)
{
    LayMixWindow &w = mixer();
    const QString entries[] = { QStringLiteral("2 3 4 5 7"), QStringLiteral("76 280 278 218 0") };
    int i = 0, wrong = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        const int entry = i++ % 2;
        rounds.start();
        w.ApplyARR(entries[entry]);
        rounds.stop();
        // The fifth column of "2 3 4 5 7" shows parameter 7; the second of the other shows 280.
        wrong += entry == 0 ? wrongRows(7, [&w](int l) { return w.ParL(4, l); })
                            : wrongRows(280, [&w](int l) { return w.ParL(1, l); });
    }
    if (wrong)
        return state.SkipWithError("the columns do not show the favourite's parameters");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_ApplyFavourite)->Unit(benchmark::kMillisecond);

// The layer-parameter matrix choosing a parameter: its 32 rows prepared twice (through the
// chooser, then once more), as the overview's buttons do.
void BM_MatrixSetParamet(benchmark::State &state)
{
    mixer();
    if (!matrix)
        matrix = std::make_unique<LRARRWindow>();
    int i = 0, wrong = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        const qint64 param = kParams[i++ % 4];
        rounds.start();
        matrix->SetParamet(param);
        rounds.stop();
        wrong += wrongRows(param, [](int l) { return matrix->ParV(l); });
    }
    if (wrong)
        return state.SkipWithError("the matrix does not show the layers' values of its parameter");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(BM_MatrixSetParamet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    TestHome home;
    return RunGuiBenchmarks(argc, argv, [] {
        matrix.reset();
        mixerWindow.reset();
    });
}
