#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "ControlVisibility.h"

// What the program-common window decides without drawing: which section shows a common
// parameter, which mono and portamento controls a switch shows, the order of a whole-block
// display, and the lists of layers to remove or duplicate.
namespace ProgramCommonWindowRules {

enum class Section { None, Common, FX };

// The section that redraws a parameter of this group on the program-common window.
Section SectionOf(int group);

using Visibility = ControlVisibility;
// After "Mono" (102) or "Portamento" (104) was shown: what the other mono controls become, in
// order. mono and porta are the program's values of 102 and 104. Other parameters: nothing.
std::vector<Visibility> MonoRule(int parameter, qint64 mono, qint64 porta);
// Whether the section draws or erases a control whose visibility changed (other groups only
// keep the flag).
bool SectionRedrawsVisibility(int group);

// The common parameters a whole-block display refreshes, in order.
inline constexpr int kDisplayOrder[] = { 84, 96, 108, 176, 177, 86, 87, 90, 91, 83, 186, 187, 95, 107, 37, 53,
    38, 100, 102, 103, 104, 105, 199, 55, 58, 57, 8, 40 };

// One entry of the remove or duplicate list per layer button: "Remove 1 Grand", code 100 + index.
struct LayerEntry
{
    QString text;
    int code;
};
std::vector<LayerEntry> LayerEntries(const QString &word, const QStringList &captions);
// The layer index a chosen code names, or none (dismissed, 0 or outside 100-132).
std::optional<int> ChosenLayer(int code);

}  // namespace ProgramCommonWindowRules
