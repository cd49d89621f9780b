/*
 * Answers layout questions for the organ window from constant tables and keeps no changing state.
 * A parameter is identified by domain and number together: 707 is looked up in the organ pages,
 * 701 and 709 in the shared layout rows. Places leads from a panel to its parameters through the
 * slot lists, while the Route functions lead from a number to a panel through the parameter's
 * group. GraphPointC and GraphPointL turn a number into a graph point, and GraphTarget turns the
 * point back into a parameter.
 */
#include "OrganWindowRules.h"

#include "LayerHandlers.h"
#include "OrganDefinitions.h"
#include "ProgramCommonValues.h"
#include "SharedLayoutRows.h"

namespace OrganWindowRules {

namespace {

// clang-format off
constexpr Slot kToneWheel[] = {
    {709, 0}, {709, 2}, {707, 3}, {707, 13}, {707, 23}, {707, 25}, {707, 85}, {701, 37}, {701, 53}, {701, 100},
};
constexpr Slot kEQ[] = {
    {707, 28}, {707, 29}, {707, 30}, {707, 31}, {707, 32}, {707, 33}, {707, 34}, {707, 35}, {707, 36}, {707, 37},
    {707, 64}, {707, 65},
};
constexpr Slot kMisc[] = {
    {709, 22}, {709, 23}, {707, 5}, {707, 12}, {707, 24}, {707, 67}, {707, 68}, {707, 69}, {707, 70}, {707, 87},
};
// Mixes two domains, so Places resolves the 701 slots at the end through borrowed and the rest
// through organPlace.
constexpr Slot kDrawBar[] = {
    {707, 72}, {707, 73}, {707, 74}, {707, 75}, {707, 76}, {707, 77}, {707, 78}, {707, 79}, {707, 80},
    {707, 7}, {707, 8},
    {707, 14}, {707, 15}, {707, 16}, {707, 17}, {707, 18}, {707, 19}, {707, 20}, {707, 21}, {707, 22},
    {701, 55}, {701, 57}, {701, 58},
};
constexpr Slot kModWin[] = {
    {709, 76}, {709, 210}, {709, 211}, {709, 212}, {709, 213}, {709, 214}, {709, 215}, {709, 216}, {709, 217},
    {709, 218}, {709, 219}, {709, 220}, {709, 221}, {709, 222}, {709, 223}, {709, 224}, {709, 225}, {709, 226},
    {709, 227}, {709, 228},
};
// Places returns its result in this order. kPercOrder holds the same numbers in another sequence,
// so a number added to one belongs in the other too.
constexpr Slot kPerc[] = {
    {707, 43}, {707, 46}, {707, 45}, {707, 44}, {707, 48}, {707, 49}, {707, 47}, {707, 51}, {707, 52}, {707, 53},
    {707, 54}, {707, 55}, {707, 56}, {707, 57}, {707, 58}, {707, 59}, {707, 60}, {707, 61}, {707, 62}, {707, 63},
    {707, 9}, {707, 41}, {707, 42}, {707, 50}, {707, 83}, {707, 66}, {707, 40}, {707, 81}, {707, 82},
};

// The first entry is also what Spec returns for a panel that has none, so moving ToneWheel from
// the front changes that fallback.
const PanelSpec kSpecs[] = {
    {Panel::ToneWheel, "QrnC_ToneWhCon", "TONE WHEEL", 327, 210, kToneWheel, true, true},
    {Panel::EQ, "QrnC_EQCon", "", 611, 210, kEQ, false, false},
    {Panel::Misc, "QrnC_MiscCon", "MISCELLANEOUS", 611, 210, kMisc, true, false},
    {Panel::DrawBar, "QrnC_DrawBarCon", "", 938, 280, kDrawBar, false, false},
    {Panel::ModWin, "QrnC_ModWinCon", "Pitch and Amp", 611, 210, kModWin, false, false},
    {Panel::Perc, "QrnC_PercCon", "", 710, 351, kPerc, false, true},
};

// Follows the same sequence as kFieldOrder in OrganValues.cpp, with 7 and 8 ahead of the drawbars
// 72 to 80.
constexpr int kKB[] = {
    28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 64, 65, 85, 25, 3, 13, 23, 7, 8,
    72, 73, 74, 75, 76, 77, 78, 79, 80, 14, 15, 16, 17, 18, 19, 20, 21, 22, 5, 12, 67, 68, 69, 70, 24, 87,
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 9, 66,
    81, 82, 83,
};
// Covers the numbers that the slot lists place under 709, and also 88 to 90 and 93 to 95, which
// GraphPointL maps to graph points.
constexpr int kLayer[] = {
    0, 2, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228,
    76, 22, 23, 96, 97, 98, 99, 100, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,
};
// Includes the numbers that the slot lists place under 701: 37, 53 and 100 for ToneWheel, 55, 57
// and 58 for DrawBar.
constexpr int kCOM[] = { 84, 96, 108, 176, 177, 86, 87, 90, 91, 83, 186, 187, 95, 107, 100, 37, 53, 55, 57, 58 };
// Repeats the tail of kKB from 40 onward.
constexpr int kPercOrder[] = {
    40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 9, 66,
    81, 82, 83,
};
// clang-format on

const ParamPlace *organPlace(int number)
{
    // The first match wins, and the result points into kOrganPages itself, so callers copy it
    // before changing anything.
    for (const ParamPage &page : New_ProgramModule::kOrganPages)
        for (const ParamPlace &p : page.places)
            if (p.number == number)
                return &p;
    return nullptr;
}

const New_ProgramModule::SharedRow *borrowed(int domain, int number)
{
    // The number alone would be ambiguous: 23 is a slot under 707 in kToneWheel and under 709 in
    // kMisc.
    for (const New_ProgramModule::SharedRow &r : New_ProgramModule::kOrganLayoutRows)
        if (r.domain == domain && r.def.number == number)
            return &r;
    return nullptr;
}

int organGroup(int number)
{
    // An unknown number yields group 0, which matches no case in RouteK and so ends as
    // Panel::None.
    for (const ParamDef &d : New_ProgramModule::kOrganDefinitions)
        if (d.number == number)
            return d.group;
    return 0;
}

}  // namespace

const std::span<const int> kDisplayKB = kKB;
const std::span<const int> kDisplayLayer = kLayer;
const std::span<const int> kDisplayCOM = kCOM;
const std::span<const int> kDisplayPerc = kPercOrder;

const PanelSpec &Spec(Panel panel)
{
    // ASR, Fun, FX, LFO1 and LFO2 have no entry, so they get the ToneWheel spec, and Places
    // returns the ToneWheel slots for them.
    for (const PanelSpec &s : kSpecs)
        if (s.panel == panel)
            return s;
    return kSpecs[0];
}

std::vector<ParamPlace> Places(Panel panel)
{
    std::vector<ParamPlace> places;
    // A slot without a matching place is skipped silently, so the result can be shorter than the
    // slot list and its indexes need not match.
    for (const Slot &s : Spec(panel).slotList) {
        if (s.domain == 707) {
            if (const ParamPlace *p = organPlace(s.number))
                places.push_back(*p);
        } else if (const New_ProgramModule::SharedRow *r = borrowed(s.domain, s.number)) {
            // Works on a copy because the domain is filled in from the slot; the shared row stays
            // unchanged.
            ParamPlace p = r->place;
            p.domain = s.domain;
            places.push_back(p);
        }
    }
    return places;
}

const ParamDef *BorrowedDefinition(int domain, int number)
{
    const New_ProgramModule::SharedRow *r = borrowed(domain, number);
    return r ? &r->def : nullptr;
}

Panel RouteK(int number)
{
    switch (organGroup(number)) {
    case 250:
        return Panel::DrawBar;
    case 251:
        return Panel::Misc;
    case 254:
        return Panel::ToneWheel;
    case 255:
        return Panel::EQ;
    default:
        return Panel::None;
    }
}

Panel RouteC(int number)
{
    // Several groups can share a panel: 115 and 116 both lead to ASR, 101 and 111 both to
    // ToneWheel.
    switch (New_ProgramModule::CommonGroup(number)) {
    case 115:
    case 116:
        return Panel::ASR;
    case 119:
        return Panel::Fun;
    case 121:
        return Panel::FX;
    case 123:
        return Panel::LFO2;
    case 101:
    case 111:
        return Panel::ToneWheel;
    case 113:
        return Panel::DrawBar;
    default:
        return Panel::None;
    }
}

Panel RouteL(int number)
{
    // LayerGroup's answer is handed to OrganLayoutGroup, and the cases test what that returns.
    // Groups 251 and 254 lead to the same panels as in RouteK.
    switch (New_ProgramModule::OrganLayoutGroup(709, number, New_ProgramModule::LayerGroup(number))) {
    case 311:
    case 313:
    case 315:
        return Panel::ASR;
    case 349:
        return Panel::Fun;
    case 357:
        return Panel::LFO1;
    case 361:
        return Panel::LFO2;
    case 251:
        return Panel::Misc;
    case 252:
        return Panel::ModWin;
    case 254:
        return Panel::ToneWheel;
    default:
        return Panel::None;
    }
}

std::optional<GraphPoint> GraphPointC(int number)
{
    // Points count from 1, so 64 becomes point 2 of graph 1. The group must be 116 as well; the
    // number range alone is not enough.
    if (New_ProgramModule::CommonGroup(number) == 116 && number >= 63 && number <= 65)
        return GraphPoint { 1, number - 62 };
    return std::nullopt;
}

std::optional<GraphPoint> GraphPointL(int number)
{
    // 88 to 90 become points 1 to 3 of graph 0, and 93 to 95 below become points 1 to 3 of graph
    // 1.
    if (number >= 88 && number <= 90)
        return GraphPoint { 0, number - 87 };
    if (number >= 93 && number <= 95)
        return GraphPoint { 1, number - 92 };
    return std::nullopt;
}

Slot GraphTarget(int graph, int point, bool globals)
{
    // Graph 0 ignores globals and stays in 709. The point is not range-checked; the mappings above
    // produce 1 to 3.
    if (graph == 0)
        return { 709, 87 + point };
    // Point 2 gives 701/64 with globals and 709/94 without, the numbers that GraphPointC and
    // GraphPointL turn back into point 2.
    return globals ? Slot { 701, 62 + point } : Slot { 709, 92 + point };
}

Rect Parked(Panel page)
{
    // The rectangles differ only in their first value, which is negative throughout, as is the
    // second.
    switch (page) {
    case Panel::EQ:
        return { -40, -400, 10, 210 };
    case Panel::ModWin:
        return { -80, -400, 10, 210 };
    case Panel::Fun:
        return { -50, -400, 10, 210 };
    case Panel::Misc:
        return { -70, -400, 10, 210 };
    default:
        return { -100, -400, 10, 210 };
    }
}

LowerArea Lower(bool drawbars)
{
    // The text names the view that is not showing: "LFO and ASR" while the drawbars are up,
    // "Drawbars" otherwise.
    if (drawbars)
        return { 4, { 945, 276, 467, 210 }, { 945, 62, 470, 103 }, { 945, 168, 470, 103 }, "LFO and ASR" };
    return { -1500, { 4, 276, 467, 210 }, { 474, 276, 470, 103 }, { 474, 383, 470, 103 }, "Drawbars" };
}

}  // namespace OrganWindowRules
