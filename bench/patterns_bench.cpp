// The shift-pattern chooser over a store that holds a pattern under every listed ID (1-2560):
// filling its found list and its list sorted by name, and loading a 48-step pattern into its step
// editor. Reports the time per fill and per load. Goal: within one frame (16 ms), as each answers
// one user action (a click on the list's mode, the choice of a pattern).
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

#include "GuiBenchMain.h"

#include "app/Declaration_Module.h"
#include "controls/QmsGridControl.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PatternSelectWindow.h"
#include "objects/PattShiftControl.h"

namespace {

QByteArray body48(int step = 37)
{
    QByteArray body("\x00\x01\x01\x00\x00\x30", 6);
    for (int i = 0; i < 48; ++i)
        body.append(char((i * step) & 0xFF));
    return body + QByteArray(3, '\0');
}

void fillStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    const QByteArray body = body48();
    for (int id = 1; id <= 2560; ++id)
        store.Patt_Shift(id).CopyFrom(("Pattern " + QByteArray::number((id * 7919) % 2560)).leftJustified(20, '\0') + body);
}

void ListFill(benchmark::State &state)
{
    fillStore();
    PatternSelectWindow &w = PatShiftEdit::PatShiftEdit();
    const qint64 mode = state.range(0);
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        w.GridShowType(mode);
        rounds.stop();
    }
    const qint64 rows = w.SnGrid()->Rows;
    state.counters["rows"] = double(rows);
    w.close();
    if (rows != 2560)
        return state.SkipWithError("the list does not hold the 2560 stored patterns");
    rounds.reportMs(state, 16);
}
BENCHMARK(ListFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LoadPattern(benchmark::State &state)
{
    PattShiftControl editor;
    editor.resize(1039, 390);
    // Two patterns take turns, so every load changes the steps; each is checked against the steps
    // a fresh editor shows for it.
    const QByteArray bodies[2] = { body48(37), body48(53) };
    PatternSteps::StepArray steps[2];
    for (int i : { 0, 1 }) {
        PattShiftControl reference;
        reference.SetPattern(5, bodies[i], "Pattern");
        steps[i] = reference.StepVal;
    }
    if (steps[0] == steps[1])
        return state.SkipWithError("the two patterns show the same steps");
    BenchGoal::Rounds rounds;
    int turn = 0, wrong = 0;
    for (auto _ : state) {
        turn ^= 1;
        rounds.start();
        editor.SetPattern(5, bodies[turn], "Pattern");
        rounds.stop();
        wrong += editor.PatLen != 48 || editor.StepVal != steps[turn];
    }
    state.counters["steps"] = double(editor.PatLen);
    if (wrong)
        return state.SkipWithError("the editor does not show the 48 steps of the pattern loaded");
    rounds.reportMs(state, 16);
}
BENCHMARK(LoadPattern)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
