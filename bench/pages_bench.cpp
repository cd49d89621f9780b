// Building the largest page of drawn controls and showing it again after a whole layer arrived,
// against the 16 ms of one frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <random>
#include <vector>

#include "app/Notify.h"
#include "app/WindowOpenViews.h"
#include "controls/Visual_Par_Module.h"
#include "fx/FXRackDefinitions.h"
#include "model/Program_Banks_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayerDefinitions.h"
#include "program/LayerValues.h"
#include "program/ProgramCommonDefinitions.h"
#include "shell/StartUP_Module.h"

namespace {

// Every layer parameter, every program-common parameter and one box of FX rack slots on one
// page, in the kinds the layer pages use: about three hundred controls.
std::vector<ParamPlace> largestPage()
{
    static constexpr ParamLook kLooks[] = {
        { .kind = 3, .labelWidth = 40, .bevel = true, .backStyle = 0 },
        { .kind = 0, .labelWidth = 70, .align = 1, .backStyle = 0 },
        { .kind = 5, .labelWidth = 50, .align = 1, .bevel = true, .sliderSize = 140, .backStyle = 0 },
        { .kind = 1, .labelWidth = 30, .align = 1, .backStyle = 0 },
    };
    std::vector<ParamPlace> places;
    const auto add = [&](int number, int domain) {
        const int n = int(places.size());
        const ParamLook &look = kLooks[n % 4];
        places.push_back({ .number = number,
            .left = (n % 20) * 64,
            .top = (n / 20) * 82,
            .width = 62,
            .height = 80,
            .look = look,
            .domain = domain });
    };
    for (const ParamDef &row : New_ProgramModule::kLayerDefinitions)
        add(row.number, 709);
    for (const ParamDef &row : New_ProgramModule::kCommonDefinitions)
        add(row.number, 701);
    for (const ParamDef &row : New_FXModule::kRackSlotDefinitions)
        add(row.number, 705);
    return places;
}

void prepare()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Visual_Par_Module::LoadAllControlSupport();
    Vyx_Program_Setup_Module::InitializeVyxClass();
}

void BM_BuildLargestPage(benchmark::State &state)
{
    prepare();
    const std::vector<ParamPlace> places = largestPage();
    for (auto _ : state) {
        ParamPageCanvas page(709, places);
        page.SetContext(0, 0);
        benchmark::DoNotOptimize(page.count());
    }
    state.counters["controls"] = double(places.size());
}

// Every layer value of the page changes, written through the layer value view into the edit
// buffer's layer image.
void changeWholeLayer(std::mt19937 &gen)
{
    for (const ParamDef &row : New_ProgramModule::kLayerDefinitions)
        New_ProgramModule::PRG_LAY_SET(
            0, 0, row.number, row.min + qint64(gen() % uint32_t(row.max - row.min + 1)));
}

std::vector<qint64> shownValues(const ParamPageCanvas &page)
{
    std::vector<qint64> values;
    for (int i = 0; i < page.count(); ++i)
        values.push_back(page.At(i)->mValue);
    return values;
}

// A layer reply arrives: every layer value of the page changes and the page is told once.
void BM_RefreshAfterWholeLayer(benchmark::State &state)
{
    prepare();
    const std::vector<ParamPlace> places = largestPage();
    ParamPageCanvas page(709, places);
    page.SetContext(0, 0);
    Program_Banks_Module::VyxEDIT[0]->Set_Layer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
    std::mt19937 gen(7);
    // The refresh measured must be one that moves the page's controls.
    const std::vector<qint64> before = shownValues(page);
    changeWholeLayer(gen);
    emit NOTIFY().layerChanged(0, 0);
    if (shownValues(page) == before) {
        state.SkipWithError("a changed layer changed no control of the page");
        return;
    }
    for (auto _ : state) {
        changeWholeLayer(gen);
        emit NOTIFY().layerChanged(0, 0);
        benchmark::DoNotOptimize(page.At(0)->mValue);
    }
    state.counters["controls"] = double(places.size());
}

// Drawing the whole page once, as the next frame does after the refresh.
void BM_PaintLargestPage(benchmark::State &state)
{
    prepare();
    const std::vector<ParamPlace> places = largestPage();
    ParamPageCanvas page(709, places);
    page.SetContext(0, 0);
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_BuildLargestPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshAfterWholeLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLargestPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    StartUP_Module::InstallCoreHandlers();
    OpenViews::install(&WindowOpenViews::instance());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
