#include "LayerValues.h"

#include "LayerPageTables.h"
#include "StoreRuns.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"

namespace New_ProgramModule {

namespace {

// The order a received layer is stored in: each parameter after those its range depends on.
constexpr StoreRun kStoreOrder[] = {
    { 7, 7 },
    { 0, 76 },
    // On an organ program 2 is stored once more here, 40 lower.
    { 79, 80 },
    { 83, 90 },
    { 91, 95 },
    { 101, 105 },
    { 96, 100 },
    { 106, 107 },
    { 280, 280 },
    { 281, 281 },
    { 277, 277 },
    { 275, 275 },
    { 290, 290 },
    { 291, 291 },
    { 278, 278 },
    { 292, 292 },
    { 279, 279 },
    { 293, 293 },
    { 282, 283 },
    { 320, 320 },
    { 323, 323 },
    { 325, 326 },
    { 112, 144 },
    { 300, 301 },
    { 218, 218 },
    { 210, 217 },
    { 219, 228 },
};
constexpr int kHighestReceived = 326;

}  // namespace

bool LayerSlotExists(qint64 channel, qint64 layer, qint64 slot)
{
    return channel >= 0 && channel < kLayerChannels && layer >= 0 && layer < kLayerCount && slot >= 0
        && slot < kLayerValueSlots;
}

void PRG_LAY_SET(qint64 channel, qint64 layer, qint64 parameter, qint64 value)
{
    if (!LayerSlotExists(channel, layer, parameter)) {
        Diagnostics::log(QStringLiteral("layer value %1 of channel %2 layer %3 not stored: no such place")
                             .arg(parameter)
                             .arg(channel)
                             .arg(layer));
        return;
    }
    const auto c = size_t(channel), l = size_t(layer);
    auto &values = PRG_LAY[c][l];
    values[size_t(parameter)] = value;
    switch (parameter) {
    case 76:
        values[302] = value;
        break;
    case 7:
        PRG_LAY_MIN_2[c][l] = -128 - value;
        PRG_LAY_MAX_2[c][l] = 127 - value;
        if (Declaration_Module::Qrn_MODE[c]) {
            PRG_LAY_MIN_218[c][l] = -128;
            PRG_LAY_MAX_218[c][l] = 127;
            break;
        }
        PRG_LAY_MIN_218[c][l] = -128 - value;
        PRG_LAY_MAX_218[c][l] = 127 - value;
        if (value + values[218] > 127)
            values[218] = 127 - value;
        if (value + values[218] < -128)
            values[218] = -128 - value;
        break;
    case 290:
    case 291: {
        auto &table = parameter == 290 ? PRG_LAY_MAX_278 : PRG_LAY_MAX_279;
        if (value == 0)
            table[c][l] = 120;
        else if (value == 1)
            table[c][l] = 100;
        break;
    }
    default:
        break;
    }
}

void APL_StdLayer(qint64 channel, qint64 layer, std::span<const qint64> values, qint64 count)
{
    Q_UNUSED(count)
    if (values.size() <= size_t(kHighestReceived) || !LayerSlotExists(channel, layer, 0)) {
        Diagnostics::log(QStringLiteral("layer %1 of channel %2 not shown: %3 values")
                             .arg(layer)
                             .arg(channel)
                             .arg(values.size()));
        return;
    }
    for (const StoreRun &run : kStoreOrder) {
        for (int p = run.first; p <= run.last; ++p)
            PRG_LAY_SET(channel, layer, p, values[size_t(p)]);
        if (run.last == 76 && Declaration_Module::Qrn_MODE[size_t(channel)])
            PRG_LAY_SET(channel, layer, 2, values[2] - 40);
    }
}

std::pair<qint64, qint64> LayerRange(qint64 channel, qint64 layer, int parameter, qint64 min, qint64 max)
{
    if (!LayerSlotExists(channel, layer, parameter))
        return { min, max };
    const auto c = size_t(channel), l = size_t(layer);
    switch (parameter) {
    case 2:
        return { PRG_LAY_MIN_2[c][l], PRG_LAY_MAX_2[c][l] };
    case 218:
        return { PRG_LAY_MIN_218[c][l], PRG_LAY_MAX_218[c][l] };
    case 278:
        return { min, PRG_LAY_MAX_278[c][l] };
    case 279:
        return { min, PRG_LAY_MAX_279[c][l] };
    default:
        return { min, max };
    }
}

void ResetLayerValues()
{
    for (auto &channel : PRG_LAY)
        for (auto &layer : channel)
            layer.fill(0);
    // Every layer starts with the ranges of the definitions, so a control drawn before its layer
    // arrives can still be edited.
    const auto seed = [](LayerRangeTable &table, qint64 value) {
        for (auto &channel : table)
            channel.fill(value);
    };
    seed(PRG_LAY_MIN_2, LayerPageDefinition(2)->min);
    seed(PRG_LAY_MAX_2, LayerPageDefinition(2)->max);
    seed(PRG_LAY_MIN_218, LayerPageDefinition(218)->min);
    seed(PRG_LAY_MAX_218, LayerPageDefinition(218)->max);
    seed(PRG_LAY_MAX_278, LayerPageDefinition(278)->max);
    seed(PRG_LAY_MAX_279, LayerPageDefinition(279)->max);
}

}  // namespace New_ProgramModule

namespace {
// The ranges are in place before the first layer arrives or the first control is drawn.
const bool kSeeded = (New_ProgramModule::ResetLayerValues(), true);
}  // namespace
