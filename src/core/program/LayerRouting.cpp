#include "LayerRouting.h"

namespace LayerRouting {

namespace {

// One row per group: the page that redraws the control, and the graph point that follows it
// (first: the parameter of point 1; point 0 is a fixed point number instead).
struct Row
{
    int group;
    Page page;
    Graph graph = Graph::None;
    int first = 0;
    bool level = false;
    int offset = 0;
    int point = 0;
};

// clang-format off
constexpr Row kLayerRows[] = {
    {.group = 301, .page = Page::ALGP},
    {.group = 317, .page = Page::ASRP},
    {.group = 319, .page = Page::ASRP, .graph = Graph::ASR1, .first = 88},
    {.group = 321, .page = Page::ASRP, .graph = Graph::ASR2, .first = 93},
    {.group = 323, .page = Page::Com},
    {.group = 325, .page = Page::ENV1P},
    {.group = 327, .page = Page::ENV1P, .graph = Graph::Amp, .first = 28},
    {.group = 329, .page = Page::ENV1P, .graph = Graph::Amp, .first = 35, .level = true},
    {.group = 331, .page = Page::ENV1P, .graph = Graph::Amp, .level = true, .point = 7},
    {.group = 333, .page = Page::ENV1P},
    {.group = 335, .page = Page::ENV2P},
    {.group = 337, .page = Page::ENV2P, .graph = Graph::Env2, .first = 44},
    {.group = 339, .page = Page::ENV2P, .graph = Graph::Env2, .first = 51, .level = true, .offset = 100},
    {.group = 341, .page = Page::ENV3P},
    {.group = 343, .page = Page::ENV3P, .graph = Graph::Env3, .first = 60},
    {.group = 345, .page = Page::ENV3P, .graph = Graph::Env3, .first = 67, .level = true, .offset = 100},
    {.group = 347, .page = Page::ECNT},
    {.group = 351, .page = Page::Fun},
    {.group = 353, .page = Page::FX},
    {.group = 355, .page = Page::Key},
    {.group = 359, .page = Page::LFO1},
    {.group = 362, .page = Page::LFO2},
    {.group = 363, .page = Page::FX},
    {.group = 367, .page = Page::Out},
    {.group = 369, .page = Page::Key},
    {.group = 377, .page = Page::BAR},
    {.group = 379, .page = Page::MODALG},
};

constexpr Row kCommonRows[] = {
    {.group = 117, .page = Page::ASRP},
    {.group = 118, .page = Page::ASRP, .graph = Graph::ASR2, .first = 63},
    {.group = 120, .page = Page::Fun},
    {.group = 124, .page = Page::LFO2},
};
// clang-format on

// The layer FX controls that follow the FX mode, after "From:" (281).
constexpr int kLayerFxControls[] = { 277, 275, 290, 291, 278, 292, 279, 293, 282, 283, 323, 326, 325 };

Route fromRow(const Row &r, int parameter)
{
    Route route;
    route.redraws[0] = { r.page, parameter };
    route.graph = r.graph;
    route.level = r.level;
    route.offset = r.offset;
    if (r.graph != Graph::None)
        route.point = r.point ? r.point : parameter - r.first + 1;
    return route;
}

template <size_t N> const Row *find(const Row (&rows)[N], int group)
{
    for (const Row &r : rows)
        if (r.group == group)
            return &r;
    return nullptr;
}

}  // namespace

Route ForLayer(int group, int parameter, bool globals)
{
    if (group == 365) {
        // "Output" has two controls: the OUTPUT page's "Level" (entry 302) and the level page's
        // fader; the pitch block's controls sit on the DSP page.
        Route route;
        if (parameter == 76)
            route.redraws = { Redraw { Page::Out, 302 }, Redraw { Page::Level, 76 } };
        else
            route.redraws[0] = { Page::MODALG, parameter };
        return route;
    }
    if (group == 375) {
        Route route;
        route.keyZone = true;
        return route;
    }
    const Row *row = find(kLayerRows, group);
    if (!row)
        return {};
    Route route = fromRow(*row, parameter);
    if (group == 353)
        route.redraws[0].entry = 280;
    if (route.graph == Graph::ASR2 && globals)
        route.graph = Graph::None;
    return route;
}

Route ForCommon(int group, int parameter)
{
    const Row *row = find(kCommonRows, group);
    return row ? fromRow(*row, parameter) : Route {};
}

VisibilityTarget ForVisibility(int group)
{
    switch (group) {
    case 301:
        return { Page::ALGP, true };
    case 325:
    case 327:
    case 329:
        return { Page::ENV1P };
    case 331:
        // Level 7 has no visible control of its own: its point on the graph stands for it.
        return { Page::None, false, Graph::Amp };
    case 355:
        return { Page::Key };
    case 363:
        return { Page::FX };
    case 367:
        return { Page::Out };
    case 379:
        return { Page::MODALG };
    default:
        return {};
    }
}

std::vector<Visibility> Dependents(int group, qint64 value)
{
    std::vector<Visibility> calls;
    switch (group) {
    case 333:  // the amplitude envelope's mode: "Natural" (1) has no times, levels or loops
        if (value != 0 && value != 1)
            break;
        for (int p = 28; p <= 40; ++p)
            calls.push_back({ p, value == 0 });
        for (int p : { 144, 42, 43 })
            calls.push_back({ p, value == 0 });
        break;
    case 369:  // "Stereo": the second key map and its pan
        calls = { { 1, value != 0 }, { 80, value != 0 } };
        break;
    case 353:  // the layer FX mode: 1 its own chain, 2 another layer's (281), 0 the program's
        if (value < 0 || value > 2)
            break;
        calls.push_back({ 281, value == 2 });
        for (int p : kLayerFxControls)
            calls.push_back({ p, value == 1 });
        break;
    default:
        break;
    }
    return calls;
}

}  // namespace LayerRouting
