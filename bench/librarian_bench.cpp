// The program librarian showing a bank beside a library category of 32001 entries, the most a
// category holds and so the longest list the library can fill: the bank listing, the category
// listing and one paint of both grids, as a click on a category or a bank does. Reports the time
// per refill. Goal: within one frame (16 ms), as the refill answers one click.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include "BenchGoal.h"

#include "app/Declaration_Module.h"
#include "controls/QmsGridControl.h"
#include "librarian/Lib_Prg_Module.h"
#include "librarian/Prg_LIBWindow.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

void fill()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    for (int id = 1; id <= 128; ++id)
        Vyx_Program_Setup_Module::VyxOBJ()->Program(id).CopyFrom(
            QByteArray("Bank ").append(QByteArray::number(id)).leftJustified(20, '\0')
            + QByteArray(300, '\x01'));
    Lib_Prg_Module::Reset();
    Lib_Prg_Module::LIB_PRG_On = true;
    ObjProgramClass p;
    for (int k = 0; k < Lib_Prg_Module::kRowEntries; ++k) {
        p.CopyFrom(QByteArray("Lib ").append(QByteArray::number(k)).leftJustified(20, '\0')
            + QByteArray(300, '\x02'));
        Lib_Prg_Module::Append(6, p);
    }
}

void FillBothGrids(benchmark::State &state)
{
    fill();
    Prg_LIBWindow &w = Prg_LIB();
    QImage canvas(w.size(), QImage::Format_ARGB32_Premultiplied);
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        w.Bank_DisplayAll(0);
        w.Libra_DisplayCat(6);
        QPainter g(&canvas);
        w.PRGGrid()->DrawMe(g);
        w.LIBGrid()->DrawMe(g);
        rounds.stop();
    }
    const qint64 libraryRows = w.LIBGrid()->getRows();
    const qint64 bankRows = w.PRGGrid()->getRows();
    state.counters["library_rows"] = double(libraryRows);
    state.counters["bank_rows"] = double(bankRows);
    w.close();
    if (libraryRows != Lib_Prg_Module::kRowEntries || bankRows < 128)
        return state.SkipWithError("the grids do not list the whole category and the bank");
    rounds.reportMs(state, 16);
}
BENCHMARK(FillBothGrids)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
