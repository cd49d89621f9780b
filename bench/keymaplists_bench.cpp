// The key-map selector's list fills over a store that holds a key map under every ID 1-5120: the
// "All" list (5120 rows into the drawn list's model) and the "User" scan of IDs 1-2560. Reports
// the time per fill against one frame (16 ms).
#include <benchmark/benchmark.h>

#include "CoreBenchMain.h"

#include "BenchGoal.h"

#include <QCoreApplication>

#include "app/Declaration_Module.h"
#include "controls/KeyMapLists.h"
#include "controls/SamplesGridModel.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr double kFrameMs = 16;

// Each benchmark calls this before its loop, outside the timed rounds, since a filter may run
// either one alone. Repeating it writes the same images under the same IDs.
void fillStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    for (int id = 1; id <= 5120; ++id) {
        // The longest name, "Key map 5120", takes 12 of the 40 bytes. Replacing as many bytes as
        // the name has keeps the image at 40, with zeros behind the name.
        QByteArray image(40, '\0');
        const QByteArray name = "Key map " + QByteArray::number(id);
        image.replace(0, name.size(), name);
        store.KeyMap(id).CopyFrom(image);
    }
}

QString nameOf(qint64 id)
{
    return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(int(id)).Name());
}

bool held(qint64 id)
{
    return Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(int(id)).OK();
}

void AllFill(benchmark::State &state)
{
    fillStore();
    SamplesGridModel grid;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        // Inside the round, so that each fill starts from no rows and the count checked after the
        // loop is not a sum over rounds.
        grid.Rows = 0;
        // The look-ups through nameOf and held run within the round, so their cost is part of the
        // time per fill.
        for (const KeyMapLists::Row &r : KeyMapLists::Rows(QStringLiteral("All"), nameOf, held))
            grid.AddRow(r.id, r.name);
        rounds.stop();
    }
    state.counters["rows"] = double(grid.Rows);
    if (grid.Rows < 5120)
        return state.SkipWithError("the list does not hold the 5120 key maps");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(AllFill)->Unit(benchmark::kMillisecond);

void UserScan(benchmark::State &state)
{
    fillStore();
    qsizetype found = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        found = KeyMapLists::F_User(nameOf).size();
        rounds.stop();
    }
    state.counters["ids"] = double(found);
    // A looser check than AllFill's: one ID found is enough, and only an empty scan is reported as
    // an error in place of a time.
    if (found == 0)
        return state.SkipWithError("the scan found no user key map");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(UserScan)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunCoreBenchmarks(argc, argv);
}
