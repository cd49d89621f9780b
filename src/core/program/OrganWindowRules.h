#pragma once
#include <QtGlobal>
#include <optional>
#include <span>
#include <vector>

#include "params/ParamRows.h"

// The organ window as data: its panels (the parameters each shows, from which table, in hit-test
// and paint order, and how each takes the pointer), where a changed value is drawn, what a whole
// refresh walks, and where the pages go as the tabs switch them.
namespace OrganWindowRules {

enum class Panel { None, ToneWheel, EQ, Misc, DrawBar, ModWin, Perc, ASR, LFO1, LFO2, Fun, FX };

// One slot of a panel: the parameter and the table (701 common, 707 organ, 709 layer) it is in.
struct Slot
{
    int domain;
    int number;
};

struct PanelSpec
{
    Panel panel;
    const char *name;
    const char *caption;  // drawn by the panel's skin; empty for none
    int width;
    int height;
    std::span<const Slot> slotList;
    // A wheel turn over no control stops at the panel (it goes on to the window otherwise).
    bool wheelTaken;
    // A single refresh of a hidden organ control draws nothing.
    bool refreshSkipsHidden;
};

const PanelSpec &Spec(Panel panel);
// The panel's placements in slot order: organ rows at their organ-page places, the borrowed
// common and layer rows at the places the organ layout gives them.
std::vector<ParamPlace> Places(Panel panel);
// The organ layout's row of a borrowed common or layer control, or none.
const ParamDef *BorrowedDefinition(int domain, int number);

// Where a changed value is drawn, by the group of its control; None: nowhere on the window.
Panel RouteK(int number);
Panel RouteC(int number);
Panel RouteL(int number);

// A point of an ASR graph (0: ASR 1, 1: ASR 2; points 1-3 delay, attack, release) a common or
// layer value also moves.
struct GraphPoint
{
    int graph;
    int point;
};
std::optional<GraphPoint> GraphPointC(int number);
std::optional<GraphPoint> GraphPointL(int number);
// The control a dragged graph point edits: (domain, number), by the program's Globals switch.
Slot GraphTarget(int graph, int point, bool globals);

// What the whole refreshes walk, in order.
extern const std::span<const int> kDisplayKB;
extern const std::span<const int> kDisplayLayer;
extern const std::span<const int> kDisplayCOM;
// What the percussion window refreshes, in order.
extern const std::span<const int> kDisplayPerc;

// The window's width for a screen: the right-hand column only fits a screen 1400 wide.
inline constexpr int kWideWidth = 1420, kNarrowWidth = 945, kHeight = 670, kWideScreen = 1400;
constexpr int WidthFor(qint64 screenWidth)
{
    return screenWidth < kWideScreen ? kNarrowWidth : kWideWidth;
}

// The panel slot right of the tone wheel, and where each of its pages is parked.
struct Rect
{
    int left, top, width, height;
};
inline constexpr Rect kSlot { 331, 62, 611, 210 };
Rect Parked(Panel page);

// The lower area of a narrow window: the drawbars, or the ASR and LFO pages.
struct LowerArea
{
    int drawBarLeft;
    Rect asr, lfo1, lfo2;
    const char *tabCaption;
};
LowerArea Lower(bool drawbars);

}  // namespace OrganWindowRules
