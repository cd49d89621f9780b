/*
 * Works out from a layer's stored values how a matrix row looks, which range and value it gets and
 * where it stands, and returns the answer as a plan for the caller to apply. Nothing is stored or
 * drawn here. Parameter 280 decides which FX rows are open, 290 and 291 choose the ranges of the
 * sends, and 7 shifts the ranges of 2 and 218.
 */
#include "LayerMatrixRules.h"

#include <algorithm>
#include <iterator>

#include "model/LayerIntClass.h"
#include "params/GEN_StrLayer_Module.h"

namespace LayerMatrixRules {

namespace {

constexpr int kOutOfSight = -4000;

// Both ends are included, so a single number is written twice, as in {280, 280}.
struct Span
{
    qint64 first;
    qint64 last;
};

// clang-format off
// The numbers a row takes its layer's value for, whatever the layer's FX mode.
constexpr Span kPlain[] = {
    {0, 1}, {3, 76}, {79, 80}, {83, 90}, {96, 100}, {106, 107}, {112, 144},
    {210, 217}, {219, 228}, {280, 280}, {300, 301}, {320, 320},
};
// The layer's own FX settings: they mean something unless the layer uses the program's FX or
// another layer's.
constexpr Span kOwnFx[] = {
    {275, 275}, {277, 277}, {282, 283}, {290, 293}, {323, 323}, {325, 326},
};
// What SetValues gives a plain value.
constexpr Span kValues[] = {
    {0, 1}, {3, 76}, {79, 80}, {83, 90}, {96, 100}, {106, 107}, {275, 275}, {277, 277},
    {280, 283}, {290, 293}, {320, 320}, {323, 323}, {325, 326},
};
// clang-format on

template <size_t N> bool listed(const Span (&spans)[N], qint64 p)
{
    return std::any_of(
        std::begin(spans), std::end(spans), [p](const Span &s) { return p >= s.first && p <= s.last; });
}

// A number outside the layer's parameters reads as 0, which a caller cannot tell from a stored 0.
qint64 d(const LayerIntClass &layer, qint64 p)
{
    return p >= 0 && p < LayerIntClass::kParameters ? layer.Value(int(p)) : 0;
}

// The range of Aux 1 (278) or Aux 2 (279) Send by its type: dB (0) or % (1); false for another type.
bool sendRange(const LayerIntClass &layer, qint64 p, qint64 &min, qint64 &max)
{
    const qint64 type = d(layer, p == 278 ? 290 : 291);
    if (type != 0 && type != 1)
        return false;
    // Reached only for a known type; otherwise min and max keep what the caller had in them.
    min = 0;
    max = type == 0 ? 120 : 100;
    return true;
}

}  // namespace

LayerMixerRules::ColumnLook MatrixLook(const LayerMixerRules::ColumnLook &current, qint64 param)
{
    LayerMixerRules::ColumnLook look = LayerMixerRules::SetParLayControl(current, param);
    if (look.CTM == 3)
        look.CTM = 5;
    return look;
}

RowPlan PrepareRow(const LayerIntClass &layer, qint64 p)
{
    RowPlan plan;
    if (p >= 0 && p < GEN_StrLayer_Module::kLayerParams) {
        plan.min = GEN_StrLayer_Module::LR_Min[size_t(p)];
        plan.max = GEN_StrLayer_Module::LR_Max[size_t(p)];
    }
    const qint64 mode = d(layer, 280);
    const qint64 ts = d(layer, 7);
    // With parameter 7 at 60, number 2 gets -68 to 187 and number 218 gets -188 to 67.
    if (p == 2 || p == 218) {
        plan.setsRange = true;
        plan.min = p == 2 ? ts - 128 : -128 - ts;
        plan.max = p == 2 ? ts + 127 : 127 - ts;
        plan.load = true;
    } else if (p == 278 || p == 279) {
        plan.gateOpen = mode == 1;
        if (plan.gateOpen) {
            plan.setsRange = sendRange(layer, p, plan.min, plan.max);
            plan.load = true;
        }
    } else if (listed(kOwnFx, p)) {
        // The value is loaded even while the gate is shut, unlike that of the sends above.
        plan.load = true;
        plan.gateOpen = mode != 0 && mode != 2;
    } else if (p == 281) {
        plan.load = true;
        plan.gateOpen = mode != 0 && mode != 1;
    } else {
        plan.load = listed(kPlain, p);
    }
    if (plan.load)
        plan.value = d(layer, p);
    return plan;
}

ValuesPlan SetValues(const LayerIntClass &layer, qint64 p)
{
    ValuesPlan plan;
    if (p == 2) {
        plan.setsRange = true;
        plan.min = d(layer, 7) - 128;
        plan.max = d(layer, 7) + 127;
    } else if (p == 278 || p == 279) {
        // The sends get a range but no value, and mode 280 is not asked as it is in PrepareRow.
        plan.setsRange = sendRange(layer, p, plan.min, plan.max);
        return plan;
    } else if (!listed(kValues, p)) {
        return plan;
    }
    plan.load = true;
    plan.value = d(layer, p);
    return plan;
}

KeyMapRowTops KeyMapTops(int row, int first, int pitch)
{
    // With first 3 and pitch 20, row 5 gets base 58, and row 2, scrolled past, gets -3960.
    const int base = row < first ? pitch * row + kOutOfSight : pitch * (row - first) + 18;
    return { base + 14, base + 30, base + 46, base + 54 };
}

KeyMapRowTops OpenKeyMapTops(int row)
{
    const int top = kKeyMapTop + kKeyMapPitch * row;
    return { top, top, top + kLedDrop, top };
}

}  // namespace LayerMatrixRules
