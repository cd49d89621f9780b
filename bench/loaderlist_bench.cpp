// The whole-instrument data window on a full file: 2048 programs of four layers, each program
// using an insert and two aux FX chains, and each layer a chain and a user algorithm of its own;
// 7000 FX chains and 2560 algorithms. Measured: the passes over the set (every FX chain listed, the
// dependency listing of every program) and what the user waits for in the window: the kind selector
// turned from "Multi" to "FX Chains" (DisplayObj) and "Programs Dependencies" (the 13-column table),
// each until the window is drawn. Each must be there within a frame (16 ms).
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTreeView>
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

#include "GuiBenchMain.h"

#include "core/model/ObjProgramTestImages.h"
#include "files/Loader_Functions.h"
#include "files/Vyx_Loader.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "objects/Write_Module.h"
#include "protocol/ObjectKinds.h"

namespace {

constexpr double kFrameMs = 16;

constexpr int kLayers = 4;
constexpr int kFirstUserAlg = 1025;

void fill(VyxClass &s)
{
    using namespace Loader_declar;
    for (int id = 1; id <= OBJrange_Fxc; ++id)
        s.FXXChain(id).CopyFrom(QByteArray("Chain ").append(QByteArray::number(id)).leftJustified(20, '\0')
            + QByteArray(120, char(id % 101)));
    for (int id = 1; id <= OBJrange_alg; ++id)
        s.Alg(id).CopyFrom(QByteArray(ObjAlgClass::kImageSize, char(id % 97)));
    const int userAlgs = OBJrange_alg - kFirstUserAlg + 1;
    for (int id = 1; id <= OBJrange_Prg; ++id) {
        ObjProgramClass &p = s.Program(id);
        p.CopyFrom(ObjProgramTestImages::unlinked(kLayers, "Program " + QByteArray::number(id)));
        p.Change_Insert(1 + id % OBJrange_Fxc);
        p.Change_AUX1(1 + (id * 3) % OBJrange_Fxc);
        p.Change_AUX2(1 + (id * 7) % OBJrange_Fxc);
        for (int l = 0; l < kLayers; ++l) {
            p.Change_LayInsert(l, 1 + (id * 4 + l) % OBJrange_Fxc);
            p.Change_LayAlg(l, kFirstUserAlg + (id * kLayers + l) % userAlgs);
        }
    }
}

VyxClass &fullSet()
{
    static VyxClass *set = [] {
        auto *s = new VyxClass;
        fill(*s);
        return s;
    }();
    return *set;
}

// The window, shown, with the full set as its own.
Vyx_LoaderWin &window()
{
    Vyx_LoaderWin &w = Vyx_Loader();
    if (!w.isVisible()) {
        Vyx_Loader_VyxPrgC().VyxmOBJ = std::make_unique<VyxClass>(fullSet());
        w.show();
    }
    return w;
}

void ListEveryFXChain(benchmark::State &state)
{
    VyxClass &set = fullSet();
    BenchGoal::Rounds rounds;
    qsizetype listed = 0;
    for (auto _ : state) {
        rounds.start();
        const auto rows = Loader_Functions::UserObjects(set, ObjectKinds::kFXChain);
        rounds.stop();
        listed = rows.size();
    }
    state.counters["rows"] = double(listed);
    if (listed < 7000)
        return state.SkipWithError("the listing does not hold the 7000 FX chains");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(ListEveryFXChain)->Unit(benchmark::kMillisecond);

void DependencyListingOfEveryProgram(benchmark::State &state)
{
    VyxClass &set = fullSet();
    qsizetype lines = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        const QStringList listing = Write_Module::DisplayProgram_ALL_obj(set, nullptr);
        rounds.stop();
        lines = listing.size();
    }
    state.counters["lines"] = double(lines);
    if (lines < 2048)
        return state.SkipWithError("the listing does not name every program");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(DependencyListingOfEveryProgram)->Unit(benchmark::kMillisecond);

// From "Multi" (no setups) to "FX Chains": the list emptied, refilled with 7000 rows and drawn.
void WindowListsEveryFXChain(benchmark::State &state)
{
    Vyx_LoaderWin &w = window();
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        w.DisplayObj(0);
        w.DisplayObj(2);
        QCoreApplication::processEvents();  // the window drawn
        rounds.stop();
    }
    state.counters["rows"] = double(w.ListObj()->model()->rowCount());
    if (w.ListObj()->model()->rowCount() < 7000)
        return state.SkipWithError("the list does not show the 7000 FX chains");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(WindowListsEveryFXChain)->Unit(benchmark::kMillisecond);

// "Programs Dependencies": the listing made and shown in the 13-column table, and drawn.
void WindowShowsTheProgramsDependencies(benchmark::State &state)
{
    Vyx_LoaderWin &w = window();
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        w.DisplayDependencies(false);
        QCoreApplication::processEvents();
        rounds.stop();
    }
    state.counters["rows"] = double(w.DisList()->model()->rowCount());
    if (w.DisList()->model()->rowCount() < 2048)
        return state.SkipWithError("the table does not show every program's dependencies");
    rounds.reportMs(state, kFrameMs);
}
BENCHMARK(WindowShowsTheProgramsDependencies)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
