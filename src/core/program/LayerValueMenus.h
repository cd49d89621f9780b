#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>

// The contents of the value menus of enumerated layer parameters, as data: the GUI pops them up
// and hands back the chosen entry's tag.
namespace Layer_Module {

// What a value menu gives back when it was closed without a choice. No parameter value can be
// this, so a range that holds 999 can have 999 chosen.
inline constexpr qint64 kNoChoice = std::numeric_limits<qint64>::min();

// An entry of a value menu: a caption with its tag, or a submenu (caption and entries, no tag).
struct ValueMenuEntry
{
    QString caption;
    qint64 tag = 0;
    QList<ValueMenuEntry> items;
    bool isSubmenu() const { return !items.isEmpty(); }
};
using ValueMenu = QList<ValueMenuEntry>;

// The control sources, grouped; globalOnly leaves out the sources that follow one voice.
ValueMenu ControlSourceMenu(bool globalOnly);
// The function types of the function generators, grouped.
ValueMenu FunctionTypeMenu();
// The LFO shapes that have a name.
ValueMenu LFOShapeMenu(qint64 layer);
// "NONE" (127) and every other layer of the current channel's program; the alternative input and
// the FX-use menus are this one.
ValueMenu AltInputMenu(qint64 layer);
// One entry per value from min to max, captioned with the value's text for the current channel
// and the layer.
ValueMenu ValueListMenu(qint64 layer, qint64 parameter, qint64 min, qint64 max);

// Which menu a layer parameter gets.
enum class ValueMenuKind {
    ControlSourceGlobal,
    ControlSource,
    FunctionType,
    AltInput,
    UseFX,
    LFOShape,
    ValueList
};
ValueMenuKind MenuKindOf(qint64 parameter);
// The menu a layer parameter gets: the control sources (global only for 14, and for the second
// ASR, LFO and functions while the current channel's program has Globals on), the function
// types, the layer lists, the LFO shapes or the plain value list.
ValueMenu LayerParMenu(qint64 layer, qint64 parameter, qint64 min, qint64 max);

}  // namespace Layer_Module
