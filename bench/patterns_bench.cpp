// The shift-pattern chooser over a store that holds a pattern under every listed ID (1-2560):
// filling its found list and its list sorted by name, and loading a 48-step pattern into its step
// editor. Reports the time per fill and per load.
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include "app/Declaration_Module.h"
#include "controls/QmsGridControl.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PatternSelectWindow.h"
#include "objects/PattShiftControl.h"

namespace {

QByteArray body48()
{
    QByteArray body("\x00\x01\x01\x00\x00\x30", 6);
    for (int i = 0; i < 48; ++i)
        body.append(char((i * 37) & 0xFF));
    return body + QByteArray(3, '\0');
}

void fillStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    VyxClass &store = *Declaration_Module::VyxOBJ;
    const QByteArray body = body48();
    for (int id = 1; id <= 2560; ++id)
        store.Patt_Shift(id).CopyFrom(("Pattern " + QByteArray::number((id * 7919) % 2560)).leftJustified(20, '\0') + body);
}

void ListFill(benchmark::State &state)
{
    fillStore();
    PatternSelectWindow &w = PatShiftEdit::PatShiftEdit();
    const qint64 mode = state.range(0);
    for (auto _ : state)
        w.GridShowType(mode);
    state.counters["rows"] = double(w.SnGrid()->Rows);
    w.close();
}
BENCHMARK(ListFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void LoadPattern(benchmark::State &state)
{
    PattShiftControl editor;
    editor.resize(1039, 390);
    const QByteArray body = body48();
    for (auto _ : state)
        editor.SetPattern(5, body, "Pattern");
    state.counters["steps"] = double(editor.PatLen);
}
BENCHMARK(LoadPattern)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
