#pragma once
#include <QtGlobal>
#include <array>
#include <vector>

#include "ControlVisibility.h"

// Where the layer window shows a changed value: the page (and page entry) that redraws it, the
// graph point that follows it, the controls that hide or show with it. The routing goes by the
// control's group, as the layer definitions and the normal or organ layout give it; a group the
// table does not name (every organ group among them) goes nowhere.
namespace LayerRouting {

enum class Page {
    None,
    Com,
    Key,
    Out,
    ALGP,
    ENV1P,
    ENV2P,
    ENV3P,
    ECNT,
    LFO1,
    LFO2,
    FX,
    ASRP,
    BAR,
    Level,
    Fun,
    MODALG
};
enum class Graph { None, Amp, Env2, Env3, ASR1, ASR2 };

struct Redraw
{
    Page page = Page::None;
    int entry = 0;
};

struct Route
{
    std::array<Redraw, 2> redraws {};  // in order; unused ones have Page::None
    Graph graph = Graph::None;
    int point = 0;
    bool level = false;  // the point's level, else its time
    int offset = 0;  // added to the value before it reaches the graph
    // The key-range editor takes its whole range again: 106 its left key, 107 its right, the
    // pairing its own edits write, so an edited end stays where it was put.
    bool keyZone = false;
};

// A changed layer parameter of group `group`. While the program uses its global ASR 2 (globals),
// the ASR 2 graph shows the program's values and the layer's own ASR 2 times do not move it.
Route ForLayer(int group, int parameter, bool globals = false);

// A changed program-common parameter that the layer window shows (global ASR 2, LFO 2, functions).
Route ForCommon(int group, int parameter);

// Who shows or hides a layer control of a group. redrawOnly: the page has no visibility of its
// own and only redraws the control.
struct VisibilityTarget
{
    Page page = Page::None;
    bool redrawOnly = false;
    Graph graph = Graph::None;  // a control drawn as a graph point: the graph hides with it
};
VisibilityTarget ForVisibility(int group);

// The controls that follow a switch: the amplitude envelope's mode (333), "Stereo" (369) and the
// layer FX mode (353), in the order they are shown or hidden. Other values of a switch change
// nothing.
using Visibility = ControlVisibility;
std::vector<Visibility> Dependents(int group, qint64 value);

}  // namespace LayerRouting
