/*
 * Builds the pop-up menus for enumerated layer parameters as plain lists of captions and tags.
 * LayerParMenu asks MenuKindOf for the parameter's kind and hands over to the matching builder.
 * The control sources and function types come from constant tables through build, while the LFO
 * shapes, layer lists and plain ranges are made from label lookups or the current program. Nothing
 * is kept between calls, so a menu reflects the current channel and its edit buffer at the moment
 * it is built.
 */
#include "LayerValueMenus.h"

#include "Layer_Module.h"
#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"

#include <initializer_list>
#include <span>

namespace Layer_Module {

namespace {

// The code becomes the entry's tag, the parameter value a choice hands back, so items can be
// reordered freely as long as each caption keeps its code. Captions are read as Latin-1.
struct Item
{
    const char *caption;
    int code;
    bool fullOnly = false;  // a source of one voice: left out of the global-only menu
};

// Groups appear in table order, with captioned ones as submenus between the root items. A
// captioned group needs at least one item that is not fullOnly, or the global-only menu would show
// it as a plain entry with tag 0.
struct Group
{
    const char *caption;  // null: the items stand on the root
    std::initializer_list<Item> items;
};

// clang-format off
const Group kControlSourceGroups[] = {
    {nullptr, {{"OFF", 0}, {"ON", 127}, {"-ON", 128}}},
    {"WHEEL", {{"Mod Wheel", 1}, {"Pitch Wheel", 35}, {"MPrs+MW", 253}, {"PB Rate", 124, true}, {"Bi-Mw1", 36},
               {"Abs Pw1", 37}}},
    {"PEDAL", {{"Frez Pedal", 69}, {"Sos Pedal", 66}, {"Soft Pedal", 67}, {"Soft Pedal + MW", 255}}},
    {"GEN. PURP. CONTROLS", {{"Control A", 16}, {"Control B", 17}, {"Control C", 18}, {"Control D", 19},
                             {"Control E", 80}, {"Control F", 81}, {"Control G", 82}, {"Control H", 83}}},
    {"KEY / NOTE", {{"Key St", 97, true}, {"Key Num", 98, true}, {"B Key Num", 99, true}, {"G Key Num", 129},
                    {"G Low Key", 131}, {"G Hi Key", 132}, {"Note St", 96, true}}},
    {"CONTROLLERS", {{"Breath", 2}, {"Foot", 4}, {"Port Time", 5}, {"Data", 6}, {"Volume", 7}, {"Balance", 8},
                     {"Pan", 10}, {"Expression", 11}, {"Sustain", 64}, {"Port Switch", 65}, {"Legato Switch", 68},
                     {"FX Depth", 91}, {"Channel St", 32}, {"Volume Ctl", 43}, {"Balance Ctl", 44},
                     {"Pan Ctl", 45}, {"Channel Cnt", 46}, {"Data+MPr", 117}}},
    {"VELOCITY", {{"G Attack Velocity", 130}, {"Attack Velocity", 100, true}, {"Inv Attack Velocity", 101, true},
                  {"Release Velocity", 104, true}, {"B-A Velocity", 105, true}}},
    {"PRESSURE", {{"M Pressure", 33}, {"BM Pressure", 34}, {"P Pressure", 102, true}, {"BP Pressure", 103, true}}},
    {"RANDOM", {{"G Rand 1", 62}, {"G Rand 2", 63}, {"Rand V1", 108, true}, {"Rand V2", 109, true}}},
    {"ENVELOPE", {{"ASR 1", 110, true}, {"ASR 2", 111}, {"AMP ENV", 120}, {"ENV 2", 121, true},
                  {"ENV 3", 122, true}, {"Loop St", 123, true}, {"Release State", 126, true}}},
    {"LFO", {{"LFO 1", 114, true}, {"LFO 1 PH", 115, true}, {"LFO 2", 116}}},
    {"FUNCTIONS", {{"FUN 1", 112, true}, {"FUN 2", 113}, {"FUN 3", 118, true}, {"FUN 4", 119}}},
    {"CLOCK", {{"Tempo", 55}, {"A Clk4", 47}, {"~AClk4", 48}, {"BClk4", 49}, {"~BCkl4", 50}, {"A CLk2", 51},
               {"~A Ckl2", 52}, {"BCkl2", 53}, {"~BCkl2", 54}, {"AClock", 56}, {"~A Clk", 57}, {"BClock", 58},
               {"~ Bckl", 59}}},
    {"MIDI", {}},  // filled from kMidiControllers
    {nullptr, {{"G Phase 1", 60}, {"G Phase 2", 61}, {"V Trig 1", 106, true}, {"V Trig 2", 107, true},
               {"Atk State", 125, true}, {"Roll Off", 252, true}, {"Breath+Foot", 254}}},
};

// The MIDI controllers that have no caption of their own, first..last.
constexpr std::pair<int, int> kMidiControllers[] = {{3, 3}, {9, 9}, {12, 15}, {20, 31}, {70, 79}, {84, 90}, {92, 95}};

// The order here is the menu's, not that of the codes: "Track B While ~A" is 69 and stands before
// the diode types, which begin at 64.
const Group kFunctionTypeGroups[] = {
    {nullptr, {{"NONE", 0}}},
    {"Warp", {{"Warp 1 (a,b)", 35}, {"Warp 2 (a,b)", 36}, {"Warp 3 (a,b)", 37}, {"Warp 4 (a,b)", 38},
              {"Warp 8 (a,b)", 39}}},
    {"Ramp", {{"Ramp(f = a + b)", 47}, {"Ramp(f = a - b)", 48}, {"Ramp(f = (a + b) / 2)", 49},
              {"Ramp(f = a * b)", 50}, {"Ramp(f = -a + b)", 51}, {"Ramp(f = a * 10^b)", 52},
              {"Ramp(f =(a + b)/4)", 53}}},
    {"Sample", {{"Sample B on A", 61}, {"Sample B on ~A", 62}}},
    {"Track", {{"Track B While A", 63}, {"Track B While ~A", 69}}},
    {"Diode", {{"diode(a - b)", 64}, {"diode(a - b + .5)", 65}, {"diode(a - b - .5)", 66},
               {"diode(a - b + .25)", 67}, {"diode(a - b - .25)", 68}}},
    {nullptr, {{"a + b", 1}, {"a - b", 2}, {"(a + b) /2", 3}, {"a / 2 + b", 4}, {"a / 4 + b / 2", 5},
               {"(a + 2b) / 3", 6}, {"a * b", 9}, {"-a * b", 10}, {"a * 10^b", 13}, {"|a + b|", 16},
               {"|a - b|", 17}, {"Min(a,b)", 18}, {"Max(a,b)", 19}, {"Quantize b to a", 20},
               {"LowPass (f=a,b)", 22}, {"HiPass (f=a,b)", 23}, {"b/(1 - a)", 25}, {"a(b - y)", 27},
               {"(a + b)^2", 29}, {"Sin (a + b)", 31}, {"Cos (a + b)", 32}, {"Tri (a,b)", 33},
               {"a(y + b)", 54}, {"ay + b", 55}, {"(a + 1)y+b", 56}, {"y + a(y + b)", 57}, {"a|y| + b", 58},
               {"a AND b", 41}, {"a OR b", 42}, {"b > a", 43}, {"a * (1-b)", 70}}},
};

// Parameters by their menu, tested in this order.
struct KindRow
{
    ValueMenuKind kind;
    std::initializer_list<int> parameters;
};
// MenuKindOf picks out the second row by its index to apply the Globals condition, so a row
// inserted above it would move that condition to other parameters.
const KindRow kMenuKinds[] = {
    {ValueMenuKind::ControlSourceGlobal, {14}},
    {ValueMenuKind::ControlSourceGlobal, {91, 103, 113, 115, 117, 119}},  // while Globals is on
    {ValueMenuKind::ControlSource, {9, 17, 83, 86, 98, 112, 114, 116, 118, 136, 137, 138, 139, 212, 214, 217,
                                    222, 224, 227, 282, 283}},
    {ValueMenuKind::FunctionType, {120, 121, 122, 123}},
    {ValueMenuKind::AltInput, {301}},
    {ValueMenuKind::UseFX, {281}},
    {ValueMenuKind::LFOShape, {99, 104}},
};
// clang-format on

ValueMenu build(std::span<const Group> groups, bool globalOnly)
{
    ValueMenu menu;
    for (const Group &g : groups) {
        ValueMenu items;
        for (const Item &i : g.items)
            if (!(globalOnly && i.fullOnly))
                items << ValueMenuEntry { QString::fromLatin1(i.caption), i.code, {} };
        // A captioned group becomes one entry holding its items; without a caption the items
        // themselves are appended to the root.
        if (g.caption)
            menu << ValueMenuEntry { QString::fromLatin1(g.caption), 0, items };
        else
            menu << items;
    }
    return menu;
}

// Null when the current channel is outside 0-15 or has no edit buffer. The buffer still belongs to
// its bank slot, so the pointer is for immediate use, not for keeping.
VyxProgClass *currentProgram()
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    return channel >= 0 && channel < 16 ? Program_Banks_Module::VyxEDIT[size_t(channel)].get() : nullptr;
}

// No program counts as Globals off, which gives the parameters of the second kMenuKinds row the
// full source menu.
bool globalsOn()
{
    const VyxProgClass *program = currentProgram();
    return program && program->GlobalsON;
}

}  // namespace

ValueMenu ControlSourceMenu(bool globalOnly)
{
    ValueMenu menu = build(kControlSourceGroups, globalOnly);
    // The submenu to fill is recognised by its caption, tag 0 and lack of items, so the caption
    // here must match the one in the table. Both ends of a range are included: {12, 15} adds MIDI
    // 12, 13, 14 and 15. These entries go into the full and the global-only menu alike.
    for (ValueMenuEntry &e : menu)
        if (e.caption == QLatin1String("MIDI") && e.tag == 0 && e.items.isEmpty())
            for (const auto &[first, last] : kMidiControllers)
                for (int n = first; n <= last; ++n)
                    e.items << ValueMenuEntry { QStringLiteral("MIDI %1").arg(n), n, {} };
    return menu;
}

ValueMenu FunctionTypeMenu()
{
    return build(kFunctionTypeGroups, false);
}

ValueMenu LFOShapeMenu(qint64 layer)
{
    ValueMenu menu;
    // The names are asked for under parameter 99 even when the menu is for 104. Values without a
    // name are skipped, so an entry's position can differ from its value and only the tag tells
    // which shape it is.
    for (int v = 0; v < 60; ++v)
        if (const QString text = Let_Layer_Label(Declaration_Module::CUR_CHANNEL, layer, 99, v);
            !text.isEmpty())
            menu << ValueMenuEntry { text, v, {} };
    return menu;
}

// Tags are zero-based while captions count from 1, so "Layer 3" hands back 2. The list stops at 32
// layers, which keeps the highest tag at 31 and clear of the 127 for "NONE". Without a program
// "NONE" is the only entry.
ValueMenu AltInputMenu(qint64 layer)
{
    ValueMenu menu { ValueMenuEntry { QStringLiteral("NONE"), 127, {} } };
    const VyxProgClass *program = currentProgram();
    const qint64 count = program ? program->ProgramLayerNo : 0;
    for (qint64 i = 0; i < count && i < 32; ++i)
        if (i != layer)
            menu << ValueMenuEntry { QStringLiteral("Layer %1").arg(i + 1), i, {} };
    return menu;
}

// Both ends are included, so 0 to 3 gives four entries, and a max below min gives an empty menu.
// Unlike the LFO shapes, a value with an empty label still gets its entry.
ValueMenu ValueListMenu(qint64 layer, qint64 parameter, qint64 min, qint64 max)
{
    ValueMenu menu;
    for (qint64 v = min; v <= max; ++v)
        menu << ValueMenuEntry { Let_Layer_Label(Declaration_Module::CUR_CHANNEL, layer, parameter, v), v,
            {} };
    return menu;
}

// The first row that names the parameter decides. For example, 113 is found in the second row and
// gives ControlSourceGlobal with Globals on and ControlSource with it off, while 14 in the first
// row is global either way. A parameter in no row gets the plain value list.
ValueMenuKind MenuKindOf(qint64 parameter)
{
    for (size_t row = 0; row < std::size(kMenuKinds); ++row)
        for (int p : kMenuKinds[row].parameters)
            if (p == parameter) {
                // The second row's sources are global only while the program's Globals is on.
                if (row == 1 && !globalsOn())
                    return ValueMenuKind::ControlSource;
                return kMenuKinds[row].kind;
            }
    return ValueMenuKind::ValueList;
}

// The range is used only when the kind is ValueList; the other menus bring their own values and
// ignore min and max.
ValueMenu LayerParMenu(qint64 layer, qint64 parameter, qint64 min, qint64 max)
{
    switch (MenuKindOf(parameter)) {
    case ValueMenuKind::ControlSourceGlobal:
        return ControlSourceMenu(true);
    case ValueMenuKind::ControlSource:
        return ControlSourceMenu(false);
    case ValueMenuKind::FunctionType:
        return FunctionTypeMenu();
    case ValueMenuKind::AltInput:
    case ValueMenuKind::UseFX:
        return AltInputMenu(layer);
    case ValueMenuKind::LFOShape:
        return LFOShapeMenu(layer);
    case ValueMenuKind::ValueList:
        break;
    }
    return ValueListMenu(layer, parameter, min, max);
}

}  // namespace Layer_Module
