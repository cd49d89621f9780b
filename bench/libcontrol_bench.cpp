// The bank/file browser's show modes over a full key-map store (every ID 1-5120 named): the
// listing behind each click of its mode button, loaded into a grid. Reports the time per listing.
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "BenchGoal.h"

#include "controls/GridModel.h"
#include "librarian/LibControlModel.h"
#include "model/VyxClass.h"

namespace {

constexpr int kKeyMaps = 133;
constexpr double kFrameMs = 16;

VyxClass &fullStore()
{
    static VyxClass store = [] {
        VyxClass s;
        for (int id = 1; id <= 5120; ++id)
            s.KeyMap(id).CopyFrom(
                QByteArray("Map ").append(QByteArray::number((id * 7919) % 5120)).leftJustified(20, '\0')
                + QByteArray(200, '\x01'));
        return s;
    }();
    return store;
}

void ShowMode(benchmark::State &state)
{
    VyxClass &store = fullStore();
    LibControlModel model;
    model.InitializeLib(kKeyMaps);
    GridModel grid;
    grid.Initialize(40, 165, 44, 2);
    BenchGoal::Rounds rounds;
    qsizetype captions = 0;
    bool listed = true;
    for (auto _ : state) {
        rounds.start();
        const auto listing = model.ShowType_BN(store, state.range(0));
        listed = listed && listing.has_value();
        if (!listing)
            break;
        grid.ChangeMode(listing->gridMode, listing->ids, listing->count, listing->heading);
        // What the grid shows of each row: its ID and the key map's name.
        captions = 0;
        for (qint64 r = 0; r < grid.Rows; ++r) {
            const qint64 id = listing->ids.isEmpty() ? r + 1 : listing->ids.value(r);
            captions += model.Caption(store, id, 1).size();
        }
        rounds.stop();
    }
    state.counters["rows"] = double(grid.Rows);
    if (!listed || grid.Rows < 5120 || captions == 0)
        return state.SkipWithError("the listing does not show the 5120 key maps with their names");
    rounds.reportMs(state, kFrameMs);
}
// 0 found, 1 sorted by name, 2 all IDs.
BENCHMARK(ShowMode)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
