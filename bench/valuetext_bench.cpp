// Value texts for every value of every catalogued layer parameter, as a layer window or the
// layer mixer words them, and the value list of an FX control. Reports the time per value-text
// call. Goal: a value pop-up answers one click within one frame (16 ms): for the layer texts, the
// time per call times the values of the widest catalogued parameter (all of its values worded);
// for the FX control, the whole list.
#include <benchmark/benchmark.h>

#include <QString>

#include "BenchGoal.h"
#include "StoreStandIn.h"

#include "app/Declaration_Module.h"
#include "fx/FX_Module.h"
#include "model/FX_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/FXParRecord.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/ValueList.h"
#include "params/ValueListBuilders.h"
#include "params/Vyx_Labels_Module.h"

namespace {

using namespace Vyx_Labels_Module;
using TextFunction = QString (*)(qint64);

// Which value text serves which layer parameters (the numbers in text-only form show as the
// plain number with their unit and are stood in for by the function of the same form).
struct Serves
{
    int first;
    int last;
    TextFunction fn;
};
constexpr Serves kLayerTexts[] = {
    {2, 2, PEP1Xpose},        {3, 3, PEP1KeyTrk},       {4, 4, PEP1VelTrk},        {5, 5, PEP1AltMethod},
    {6, 6, PEPOFFON},         {7, 7, PEP1Xpose},        {8, 8, PEP1PlayBack},      {9, 9, PEPModControl},
    {10, 11, PEP2VelZone},    {12, 12, PEP2PBMode},     {13, 13, PEP1PlayBack},    {14, 14, PEPModControl},
    {15, 16, PEP2MinMax},     {17, 17, PEPModControl},  {18, 18, PEP2S},           {19, 20, PEPDB},
    {21, 27, PEPOFFON},       {28, 34, PEPASR},         {35, 40, PEPPERCENT},      {41, 41, PEPEnvMode},
    {42, 42, PEPLoopSeg},     {43, 43, PEPLoopX},       {44, 50, PEPASR},          {51, 57, PEPPERCENT},
    {58, 58, PEPLoopSeg},     {59, 59, PEPLoopX},       {60, 66, PEPASR},          {67, 73, PEPPERCENT},
    {74, 74, PEPLoopSeg},     {75, 75, PEPLoopX},       {76, 76, PEPDB},           {79, 80, PEPDB},
    {83, 83, PEPModControl},  {84, 84, PEPPANT},        {85, 85, PEP1PlayBack},    {86, 86, PEPModControl},
    {87, 87, PEPLASRMODE},    {88, 90, PEPASR},         {91, 91, PEPModControl},   {92, 92, PEPLASRMODE},
    {93, 95, PEPASR},         {96, 97, PEPLFOMinMax},   {98, 98, PEPModControl},   {99, 99, PEPLFOShape},
    {100, 100, PEPLFOPhase},  {101, 102, PEPLFOMinMax}, {103, 103, PEPModControl}, {104, 104, PEPLFOShape},
    {105, 105, PEPLFOPhase},  {112, 119, PEPModFunControl}, {120, 123, PEPFunFun}, {124, 126, PEPEnvCntAdj},
    {127, 127, PEPEnvDBAdj},  {128, 130, PEPEnvCntAdj}, {131, 131, PEPEnvDBKey},   {132, 134, PEPEnvCntAdj},
    {135, 135, PEPEnvDBAdj},  {136, 139, PEPModControl}, {140, 142, PEPEnvCntAdj}, {143, 143, PEPEnvDBAdj},
    {210, 210, PEPLevKeyTrk}, {211, 211, PEPDB},        {212, 212, PEPModControl}, {213, 213, PEPDB},
    {214, 214, PEPModControl}, {215, 216, PEPDB},       {217, 217, PEPModControl}, {218, 218, PEP1Xpose},
    {219, 219, PEP1VelTrk},   {220, 220, PEP1KeyTrk},   {221, 221, PEP1VelTrk},    {222, 222, PEPModControl},
    {223, 223, PEP1VelTrk},   {224, 224, PEPModControl}, {225, 226, PEP1VelTrk},   {227, 227, PEPModControl},
    {228, 228, PEP_L10Hz},    {277, 277, PEPINSERT},    {278, 279, PEPDBFX},       {280, 280, PEPFXMODE},
    {281, 281, PEPUSEFX},     {282, 283, PEPModControl}, {290, 291, PEPDBPERCENT}, {292, 293, PEPPREPOST},
    {301, 301, PEP2AltInput}, {320, 320, PEPOutPanMode}, {323, 323, PEPDB},        {325, 325, PEPOutPanMode},
};

void BM_EveryLayerValueText(benchmark::State &state)
{
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    store.FXXChain(12).CopyFrom(QByteArray("Hall Chain Large").leftJustified(64, '\0'));
    GEN_StrLayer_Module::LoadKLYRLabels();

    qint64 calls = 0, passCalls = 0, empty = 0, widest = 0, worded = 0;
    for (const Serves &s : kLayerTexts)
        for (int p = s.first; p <= s.last; ++p)
            widest = std::max(widest, GEN_StrLayer_Module::LR_Max[p] - GEN_StrLayer_Module::LR_Min[p] + 1);
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        qsizetype length = 0;
        passCalls = 0;
        empty = 0;
        rounds.start();
        for (const Serves &s : kLayerTexts)
            for (int p = s.first; p <= s.last; ++p)
                for (qint64 v = GEN_StrLayer_Module::LR_Min[p]; v <= GEN_StrLayer_Module::LR_Max[p]; ++v) {
                    const qsizetype n = s.fn(v).size();
                    length += n;
                    empty += n == 0;
                    ++passCalls;
                }
        benchmark::DoNotOptimize(length);
        rounds.stop();
        calls += passCalls;
        worded = length;
    }
    state.counters["per call"] = benchmark::Counter(double(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["calls per pass"] = double(passCalls);
    state.counters["empty texts"] = double(empty);
    state.counters["widest_values"] = double(widest);
    // Spot texts of the forms: a switch, a transpose.
    const bool spotted = PEPOFFON(0) == QStringLiteral("OFF") && PEPOFFON(1) == QStringLiteral("ON")
        && PEP1Xpose(12).contains(QStringLiteral("12")) && PEP1Xpose(12).endsWith(QStringLiteral(" ST"));
    if (passCalls == 0 || widest <= 0)
        return state.SkipWithError("the catalogue gave no layer parameter values to word");
    // Some values of a range have no text of their own (the empty texts counter); most do.
    if (!spotted || empty * 2 > passCalls || worded == 0)
        return state.SkipWithError("the layer values were given no texts or wrong ones");
    const double popupMs = rounds.medianMs() / double(passCalls) * double(widest);
    state.counters["widest_popup_ms"] = popupMs;
    BenchGoal::atMost(state, popupMs, 16, "ms for the widest parameter's values");
}
BENCHMARK(BM_EveryLayerValueText)->Unit(benchmark::kMillisecond);

// The parameter of the bundled FX algorithms with the widest range, as its value pop-up lists it.
ValueListBuilders::Owner WidestFXParameter()
{
    ValueListBuilders::Owner widest;
    widest.Max = -1;
    for (int alg = 0; alg <= 999; ++alg)
        for (int i = 0;; ++i) {
            const QByteArray record = FX_Module::GETFXPAR(alg, i);
            if (record.isEmpty())
                break;
            const FXParRecord r = FXParRecord::Read(record);
            if (r.max - r.min > widest.Max - widest.Min) {
                widest.Min = r.min;
                widest.Max = r.max;
                widest.Display_Type = r.displayType;
                widest.Unit_type = r.unitType;
            }
        }
    return widest;
}

// The value list of one FX control over its whole range: every value's text, the empty ones left
// out. Arg 0: the widest parameter of the bundled algorithms; arg 1: a delay time over the whole
// 16-bit range, where most values have no text.
void BM_FXControlValueList(benchmark::State &state)
{
    ValueListBuilders::Owner owner = WidestFXParameter();
    if (state.range(0) == 1) {
        owner.Min = -32768;
        owner.Max = 32767;
        owner.Display_Type = 90;
        owner.Unit_type = 26;
    }
    ValueListBuilders::Context ctx;
    ctx.texts.fxValue = &FX_Module::Let_FX_VALUELAB;
    qint64 rows = 0;
    BenchGoal::Rounds rounds;
    for (auto _ : state) {
        rounds.start();
        ValueList list;
        ValueListBuilders::openFrom(list, owner);
        ValueListBuilders::Make_FXR(list, owner, ctx);
        rows = list.Count() + 1;
        benchmark::DoNotOptimize(rows);
        rounds.stop();
    }
    const qint64 values = owner.Max - owner.Min + 1;
    state.counters["values"] = double(values);
    state.counters["rows"] = double(rows);
    if (values <= 1 || rows <= 1 || rows > values)
        return state.SkipWithError("the list does not hold the values of the control's range");
    rounds.reportMs(state, 16);
}
BENCHMARK(BM_FXControlValueList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
