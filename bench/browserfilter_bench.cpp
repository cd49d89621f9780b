// Filtering the program browser by name over a full program store (every ID 1-5120 named): the
// "Search by Name" view listing every program in the browser's search box, and the keys typed
// into the box, each of which completes the name from the list. The goal is a key under one frame
// (16.7 ms at 60 Hz).
#include <benchmark/benchmark.h>

#include "GuiBenchMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "StoreFill.h"
#include "app/Declaration_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/VIMSearchCombo.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ClockWin.h"

namespace {

void fillStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_Program_Setup_Module::CategoryPrgMLoad();
    StoreFill::NamedPrograms(*Declaration_Module::VyxOBJ);
}

std::unique_ptr<ProgBankCon> shownBrowser()
{
    auto browser = std::make_unique<ProgBankCon>();
    browser->resize(1009, 640);
    browser->show();
    QApplication::processEvents();
    return browser;
}

void BM_SearchByNameLists5120Programs(benchmark::State &state)
{
    fillStore();
    std::unique_ptr<ProgBankCon> browser = shownBrowser();
    for (auto _ : state) {
        browser->BOrgClick(3);
        QApplication::processEvents();
    }
    state.counters["items"] = double(browser->SearchBox->count());
}
BENCHMARK(BM_SearchByNameLists5120Programs)->Unit(benchmark::kMillisecond);

void typeKey(QWidget *edit, QChar c)
{
    const int key = c.isDigit() || c == QLatin1Char(' ') ? c.unicode() : c.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &release);
}

void BM_FilterKeyByName(benchmark::State &state)
{
    fillStore();
    std::unique_ptr<ProgBankCon> browser = shownBrowser();
    browser->BOrgClick(3);
    QLineEdit *edit = browser->SearchBox->lineEdit();
    const QString typed = QStringLiteral("Program 4093");
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        for (QChar c : typed)
            typeKey(edit, c);
        QApplication::processEvents();
    }
    if (!edit->text().startsWith(typed))
        state.SkipWithError("the box did not complete the typed name");
    state.counters["s_per_key"] = benchmark::Counter(
        double(typed.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["frame_s"] = 1.0 / 60;
}
BENCHMARK(BM_FilterKeyByName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
