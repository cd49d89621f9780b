/*
 * Turns a parameter number and a layer into a plan for the caller to carry out; nothing here keeps
 * state or changes the layer. PrepareCell gives the full plan of one cell, while UpdateOther gives
 * just what a neighbouring cell needs after an edit of Timbre Shift or Layer FX Mode. Ranges come
 * from the catalogue unless Timbre Shift or a send's type replaces them. The looks, the loaded
 * numbers and the FX settings are tables searched by parameter number.
 */
#include "LayerMixerRules.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "model/LayerIntClass.h"
#include "params/GEN_StrLayer_Module.h"

namespace LayerMixerRules {

namespace {

// Both ends count, so a single number is written twice, as in {7, 7}.
struct Span
{
    qint64 first;
    qint64 last;
};

// One row of the column table: the numbers it covers and the look it gives (CTM 2 and 4 are the
// sliders the table names; SetParLayControl turns them into knobs).
struct LookRow
{
    Span span;
    qint64 CTM;
    bool HB;
    qint64 LW;
};

// clang-format off
constexpr LookRow kLooks[] = {
    {{0, 1}, 0, false, 170},
    {{2, 2}, 5, true, 60},     {{7, 7}, 5, true, 60},
    {{3, 3}, 5, true, 80},
    {{4, 4}, 5, true, 70},
    {{5, 5}, 0, false, 120},   {{8, 9}, 0, false, 120},   {{14, 14}, 0, false, 120},
    {{17, 17}, 0, false, 120}, {{98, 99}, 0, false, 120}, {{103, 104}, 0, false, 120},
    {{120, 123}, 0, false, 120}, {{136, 139}, 0, false, 120},
    {{6, 6}, 1, false, 120},   {{21, 27}, 1, false, 120},
    {{10, 12}, 0, false, 60},
    {{13, 13}, 0, false, 70},
    {{15, 16}, 2, true, 60},   {{96, 97}, 3, true, 60},   {{101, 102}, 3, true, 60},
    {{18, 18}, 0, false, 80},  {{301, 301}, 0, false, 80}, {{325, 325}, 0, false, 80},
    {{19, 20}, 2, true, 35},
    {{28, 40}, 3, true, 55},   {{44, 57}, 3, true, 55},   {{60, 73}, 3, true, 55},
    {{88, 90}, 3, true, 55},   {{93, 95}, 3, true, 55},
    {{41, 42}, 0, true, 65},   {{58, 58}, 0, true, 65},   {{74, 74}, 0, true, 65},
    {{43, 43}, 0, true, 50},   {{59, 59}, 0, true, 50},   {{75, 75}, 0, true, 50},
    {{76, 76}, 4, true, 50},   {{100, 100}, 2, true, 50}, {{105, 105}, 2, true, 50},
    {{79, 80}, 3, true, 40},   {{278, 279}, 3, true, 40}, {{323, 323}, 3, true, 40},
    {{326, 326}, 3, true, 40},
    {{83, 85}, 0, false, 100}, {{212, 212}, 0, false, 100}, {{214, 214}, 0, false, 100},
    {{217, 217}, 0, false, 100}, {{222, 222}, 0, false, 100}, {{224, 224}, 0, false, 100},
    {{227, 227}, 0, false, 100}, {{281, 281}, 0, false, 100}, {{320, 320}, 0, false, 100},
    {{86, 86}, 0, true, 110},  {{91, 91}, 0, true, 110},
    {{87, 87}, 0, true, 72},   {{92, 92}, 0, true, 72},
    {{106, 107}, 0, true, 40}, {{290, 291}, 0, true, 40},
    {{112, 119}, 0, false, 130},
    {{124, 135}, 3, true, 80}, {{140, 143}, 3, true, 80},
    {{144, 144}, 5, true, 55}, {{213, 213}, 5, true, 55}, {{223, 223}, 5, true, 55},
    {{228, 228}, 5, true, 55},
    {{210, 210}, 5, true, 90}, {{220, 220}, 5, true, 90},
    {{211, 211}, 5, true, 50}, {{215, 216}, 5, true, 50}, {{218, 219}, 5, true, 50},
    {{221, 221}, 5, true, 50}, {{225, 226}, 5, true, 50},
    {{277, 277}, 0, false, 150}, {{280, 280}, 0, false, 150},
    {{282, 283}, 0, true, 130},
    {{292, 293}, 0, true, 60}, {{300, 300}, 0, true, 60},
};

// The numbers whose cells take the layer's value within the catalogue's range.
constexpr Span kLoaded[] = {
    {0, 1}, {3, 76}, {79, 80}, {83, 90}, {96, 100}, {106, 107}, {112, 144},
    {210, 217}, {219, 228}, {300, 301}, {320, 320},
};
// clang-format on

constexpr qint64 kFxSettings[] = { 275, 277, 278, 279, 282, 283, 290, 291, 292, 293, 323, 325, 326 };

bool in(const Span &s, qint64 p)
{
    return p >= s.first && p <= s.last;
}

qint64 catalogueMin(qint64 p)
{
    // Numbers outside the catalogue give 0 here and in catalogueMax, so their range is 0 to 0 and
    // the arrays are not indexed with them.
    return p >= 0 && p < GEN_StrLayer_Module::kLayerParams ? GEN_StrLayer_Module::LR_Min[size_t(p)] : 0;
}

qint64 catalogueMax(qint64 p)
{
    return p >= 0 && p < GEN_StrLayer_Module::kLayerParams ? GEN_StrLayer_Module::LR_Max[size_t(p)] : 0;
}

bool catalogued(qint64 p)
{
    return p >= 0 && p < GEN_StrLayer_Module::kLayerParams
        && !GEN_StrLayer_Module::LR_Label[size_t(p)].isEmpty();
}

qint64 value(const LayerIntClass &layer, qint64 p)
{
    // A number the layer has no slot for reads as 0 instead of reaching Value().
    return p >= 0 && p < LayerIntClass::kParameters ? layer.Value(int(p)) : 0;
}

// The send range of Aux 1 (278) or Aux 2 (279): by its type, dB (0) or % (1).
void sendRange(const LayerIntClass &layer, qint64 p, qint64 &min, qint64 &max)
{
    // Any type other than 0 and 1 leaves min and max as they came in, so the caller has to fill
    // them beforehand.
    const qint64 type = value(layer, p == 278 ? 290 : 291);
    if (type == 0) {
        min = 0;
        max = 120;
    } else if (type == 1) {
        min = 0;
        max = 100;
    }
}

}  // namespace

ColumnLook SetParLayControl(const ColumnLook &current, qint64 param)
{
    // A number without a table row, such as 275, keeps the look the column had before. The spans
    // do not overlap; if two did, the earlier row would win.
    ColumnLook look = current;
    for (const LookRow &row : kLooks)
        if (in(row.span, param)) {
            look = { row.CTM, row.HB, row.LW };
            break;
        }
    // Parameter 76 finds kind 4 with width 50 and comes out as kind 3 with the same bevel and
    // width. A slider kind carried in by `current` is turned into a knob as well.
    if (look.CTM == 2)
        look.CTM = 3;
    if (look.CTM == 4)
        look.CTM = 3;
    return look;
}

std::array<qint64, kColumns> OpeningColumns(const std::array<qint64, kColumns> &columns)
{
    // Column 0 alone is tested: {0, 9, 10, 11, 12} is replaced as a whole, {9, 0, 0, 0, 0} stays.
    if (columns[0] == 0)
        return { 2, 3, 4, 5, 7 };
    return columns;
}

bool IsFxSetting(qint64 param)
{
    return std::find(std::begin(kFxSettings), std::end(kFxSettings), param) != std::end(kFxSettings);
}

bool IsAsr2OrLfo2(qint64 param)
{
    // 96 to 100 lie between the two blocks and belong to neither.
    return (param >= 91 && param <= 95) || (param >= 101 && param <= 105);
}

CellPlan PrepareCell(const LayerIntClass &layer, qint64 p)
{
    CellPlan plan;
    plan.min = catalogueMin(p);
    plan.max = catalogueMax(p);
    plan.shown = true;
    const qint64 mode = value(layer, kLayerFxMode);
    const qint64 ts = value(layer, kTimbreShift);
    if (p == kXPose || p == kPitchCoarse) {
        // The pair from RelativeRoom replaces the catalogue's range, so the limits move with the
        // layer's Timbre Shift.
        std::tie(plan.min, plan.max) = LayerIntClass::RelativeRoom(int(p), ts);
    } else if (p == kUseFxFromLayer) {
        // Program FX (0) and the layer's own (1) hide the choice of another layer's FX; any other
        // mode byte, a file's included, leaves it shown.
        plan.shown = mode != 0 && mode != 1;
    } else if (p == 278 || p == 279) {
        // Both sends are in kFxSettings too, so this branch has to come before the IsFxSetting
        // one: with a mode byte of 3 the other settings are shown and the sends are not.
        sendRange(layer, p, plan.min, plan.max);
        plan.shown = mode == 1;
    } else if (IsFxSetting(p)) {
        plan.shown = mode != 0 && mode != 2;
    }
    const bool loaded
        = std::any_of(std::begin(kLoaded), std::end(kLoaded), [p](const Span &s) { return in(s, p); });
    // ASR 2 and LFO 2 are catalogued without a rule of their own: they too show the layer's value.
    plan.load = loaded || p == kXPose || p == kPitchCoarse || p == kLayerFxMode || p == kUseFxFromLayer
        || IsFxSetting(p) || catalogued(p);
    if (plan.load)
        plan.value = value(layer, p);
    return plan;
}

OtherPlan UpdateOther(const LayerIntClass &layer, qint64 changed, qint64 shown)
{
    OtherPlan plan;
    if (changed == kTimbreShift) {
        if (shown == kXPose || shown == kPitchCoarse) {
            // The range alone is handed over; the cell's value is not reloaded when Timbre Shift
            // moves the limits.
            plan.setRange = true;
            std::tie(plan.min, plan.max)
                = LayerIntClass::RelativeRoom(int(shown), value(layer, kTimbreShift));
        }
        return plan;
    }
    if (changed != kLayerFxMode)
        return plan;
    const qint64 m = value(layer, kLayerFxMode);
    // A mode byte outside 0 to 2 leaves the neighbours as they are, and a neighbour that does not
    // depend on the mode is left alone too.
    if (m < 0 || m > 2 || (shown != kUseFxFromLayer && !IsFxSetting(shown)))
        return plan;
    // Mode 2 shows 281 and hides the FX settings, mode 1 does the reverse, and mode 0 hides both.
    const bool show = shown == kUseFxFromLayer ? m == 2 : m == 1;
    plan.visibility = show ? OtherPlan::Show : OtherPlan::Hide;
    // A hidden cell is loaded too, so it never shows a stale value once the mode shows it.
    plan.load = true;
    plan.value = value(layer, shown);
    if (shown == 278 || shown == 279) {
        // The catalogue's range goes in first because sendRange keeps it for a type it does not
        // know.
        plan.min = catalogueMin(shown);
        plan.max = catalogueMax(shown);
        sendRange(layer, shown, plan.min, plan.max);
        plan.setRange = true;
    }
    return plan;
}

ColumnRoute ColumnEdit(qint64 param, bool globalsOn)
{
    if (param == kAlgAltInput)
        return ColumnRoute::Drop;
    if (param == kAlgId)
        return ColumnRoute::PutOnly;
    // With the globals off, parameter 91 passes this test and is both put and updated like an
    // ordinary one.
    if (IsAsr2OrLfo2(param) && globalsOn)
        return ColumnRoute::Drop;
    return ColumnRoute::PutAndUpdate;
}

ActiveControl DecodeActCnt(qint64 code)
{
    using K = ActiveControl::Kind;
    // Each hundred from 100 to 499 stands for one kind and the remainder is the index: 215 is key
    // map 2 in row 15. The index is not held to kRows, so 199 decodes to row 99.
    if (code >= 100 && code <= 199)
        return { K::KeyMap1, 0, int(code - 100) };
    if (code >= 200 && code <= 299)
        return { K::KeyMap2, 0, int(code - 200) };
    if (code >= 300 && code <= 399)
        return { K::Stereo, 0, int(code - 300) };
    if (code >= 400 && code <= 499)
        return { K::Header, 0, int(code - 400) };
    // The thousands count the columns from 1: 3012 is column 2, row 12.
    if (code >= 1000 && code <= 5999)
        return { K::Column, int(code / 1000 - 1), int(code % 1000) };
    return {};
}

// Reverses DecodeActCnt for columns 0 to 4 and rows 0 to 999: column 4, row 31 gives 5031.
qint64 ColumnCode(int column, int row)
{
    return 1000 * qint64(column + 1) + row;
}

}  // namespace LayerMixerRules
