// Filtering the program browser by name over a full program store (every ID 1-5120 named): the
// "Search by Name" view listing the 2560 programs of the browser's banks in its search box, and the keys typed
// into the box, each of which completes the name from the list. Goal: each answers one user action
// (the click on the view's button, one key) within one frame, 16 ms.
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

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

constexpr double kFrameMs = 16;

void fillStore()
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Vyx_Program_Setup_Module::CategoryPrgMLoad();
    StoreFill::NamedPrograms(*Vyx_Program_Setup_Module::VyxOBJ());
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
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        browser->BOrgClick(3);
        QApplication::processEvents();
        rounds.stop();
    }
    state.counters["items"] = double(browser->SearchBox->count());
    // The browser lists the programs of its banks, 2560 of the store, as the search box of the
    // list mode does.
    int named = 0;
    for (int i = 0; i < browser->SearchBox->count(); ++i)
        named += browser->SearchBox->itemText(i).startsWith(QStringLiteral("Program "));
    if (browser->SearchBox->count() != 2560 || named != 2560)
        return state.SkipWithError("the search box does not list every program by name");
    rounds.reportMs(state, kFrameMs);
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
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        state.PauseTiming();
        edit->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        rounds.start();
        for (QChar c : typed)
            typeKey(edit, c);
        QApplication::processEvents();
        rounds.stop();
    }
    if (!edit->text().startsWith(typed))
        return state.SkipWithError("the box did not complete the typed name");
    state.counters["s_per_key"] = benchmark::Counter(
        double(typed.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    const double msPerKey = rounds.medianMs() / double(typed.size());
    state.counters["median_ms_per_key"] = msPerKey;
    BenchGoal::atMost(state, msPerKey, kFrameMs, "ms per key");
}
BENCHMARK(BM_FilterKeyByName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    return RunGuiBenchmarks(argc, argv);
}
