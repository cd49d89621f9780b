// Building the largest page of drawn controls, showing it again after a whole layer arrived, and
// painting it. Goal for each: within one frame (16 ms), as each answers one user action (opening
// the page) or one arriving layer.
#include <benchmark/benchmark.h>

#include "BenchGoal.h"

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
#include "program/LayerDomain.h"
#include "program/ProgramCommonDefinitions.h"
#include "shell/StartUP_Module.h"

namespace {

constexpr double kFrameMs = 16;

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
    BenchGoal::Rounds rounds;
    int built = 0;
    for (auto _ : state) {
        rounds.start();
        ParamPageCanvas page(709, places);
        page.SetContext(0, 0);
        built = page.count();
        rounds.stop();
    }
    state.counters["controls"] = double(places.size());
    if (built != int(places.size()))
        return state.SkipWithError("the page was built without all its controls");
    rounds.reportMs(state, kFrameMs);
}

// A layer image as the instrument sends it: every layer parameter at a value of its range,
// written through the layer value view into the edit buffer's layer, then taken back as bytes.
QByteArray receivedLayer(std::mt19937 &gen)
{
    VyxProgClass &buffer = *Program_Banks_Module::VyxEDIT[0];
    buffer.Set_Layer(0, QByteArray(LayerIntClass::kImageSize, '\0'));
    for (const ParamDef &row : New_ProgramModule::kLayerDefinitions)
        New_ProgramModule::PRG_LAY_SET(
            0, 0, row.number, row.min + qint64(gen() % uint32_t(row.max - row.min + 1)));
    return buffer.LAY_X.at(0).Collect_Layer(0);
}

// What a layer reply does to the channel's edit buffer: the image replaces the layer and the
// layer is shown.
void receive(const QByteArray &image)
{
    VyxProgClass &buffer = *Program_Banks_Module::VyxEDIT[0];
    buffer.Set_Layer(0, image);
    buffer.Display_Layer(0, 0);
}

std::vector<qint64> shownValues(const ParamPageCanvas &page)
{
    std::vector<qint64> values;
    for (int i = 0; i < page.count(); ++i)
        values.push_back(page.At(i)->mValue);
    return values;
}

// A layer reply arrives: every layer value of the page changes and the page is told once. Two
// received layers take turns, so every round moves the controls; each round checks that the page
// shows the layer that arrived.
void BM_RefreshAfterWholeLayer(benchmark::State &state)
{
    prepare();
    const std::vector<ParamPlace> places = largestPage();
    ParamPageCanvas page(709, places);
    page.SetContext(0, 0);
    std::mt19937 gen(7);
    const QByteArray layers[2] = { receivedLayer(gen), receivedLayer(gen) };
    std::vector<qint64> shown[2];
    for (int i : { 0, 1 }) {
        receive(layers[i]);
        shown[i] = shownValues(page);
    }
    qint64 changed = 0;
    for (size_t i = 0; i < shown[0].size(); ++i)
        changed += shown[0][i] != shown[1][i];
    if (changed == 0) {
        state.SkipWithError("a received layer changed no control of the page");
        return;
    }
    int turn = 0, wrong = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        turn ^= 1;
        rounds.start();
        receive(layers[turn]);
        rounds.stop();
        state.PauseTiming();
        wrong += shownValues(page) != shown[turn];
        state.ResumeTiming();
    }
    state.counters["controls"] = double(places.size());
    state.counters["controls_changed"] = double(changed);
    if (wrong)
        return state.SkipWithError("the page did not show the layer that arrived");
    rounds.reportMs(state, kFrameMs);
}

// Drawing the whole page once, as the next frame does after the refresh.
void BM_PaintLargestPage(benchmark::State &state)
{
    prepare();
    const std::vector<ParamPlace> places = largestPage();
    ParamPageCanvas page(709, places);
    page.SetContext(0, 0);
    QImage target(page.size(), QImage::Format_ARGB32_Premultiplied);
    BenchGoal::Rounds rounds;
    int blank = 0;
    for (auto _ : state) {
        target.fill(Qt::transparent);
        rounds.start();
        page.render(&target);
        benchmark::DoNotOptimize(target.constBits());
        rounds.stop();
        // The first control stands at the top left: its place is drawn.
        blank += target.pixelColor(31, 40).alpha() == 0;
    }
    if (page.size().isEmpty() || blank)
        return state.SkipWithError("the paint drew nothing where the first control stands");
    rounds.reportMs(state, kFrameMs);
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
