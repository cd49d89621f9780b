// The layer windows' column work against the 16 ms of one frame: preparing one mixer column over
// its 32 rows, applying a favourite (five columns set up in turn), and the matrix choosing its
// parameter, for a program of 32 layers.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <memory>

#include "TestHome.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LRARR.h"
#include "program/LayMix.h"

namespace {

LayMixWindow &mixer()
{
    static std::unique_ptr<LayMixWindow> window;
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

void BM_PrepareOneColumn(benchmark::State &state)
{
    LayMixWindow &w = mixer();
    const qint64 params[] = { 2, 76, 280, 278 };
    int i = 0;
    for (auto _ : state)
        w.SetUpColumn(1, params[i++ % 4]);
}
BENCHMARK(BM_PrepareOneColumn)->Unit(benchmark::kMillisecond);

void BM_ApplyFavourite(benchmark::State &state)
{
    LayMixWindow &w = mixer();
    const QString entries[] = { QStringLiteral("2 3 4 5 7"), QStringLiteral("76 280 278 218 0") };
    int i = 0;
    for (auto _ : state)
        w.ApplyARR(entries[i++ % 2]);
}
BENCHMARK(BM_ApplyFavourite)->Unit(benchmark::kMillisecond);

// The layer-parameter matrix choosing a parameter: its 32 rows prepared twice (through the
// chooser, then once more), as the overview's buttons do.
void BM_MatrixSetParamet(benchmark::State &state)
{
    mixer();
    static std::unique_ptr<LRARRWindow> matrix;
    if (!matrix)
        matrix = std::make_unique<LRARRWindow>();
    const qint64 params[] = { 2, 76, 280, 278 };
    int i = 0;
    for (auto _ : state)
        matrix->SetParamet(params[i++ % 4]);
}
BENCHMARK(BM_MatrixSetParamet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    TestHome home;
    return RunGuiBenchmarks(argc, argv);
}
