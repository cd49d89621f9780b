#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "KitSettings.h"

// The target rows of the property panel as they reach a macro control and come back from it: a
// row is committed into one target slot, removed by closing the gap, and loaded as the texts the
// panel shows. The layer-parameter catalogue is handed in, so this stays free of it.
namespace KitTargets {

// The highest layer-parameter number a target may name.
inline constexpr qint64 kHighestParam = 500;

// One row of the target list, as texts: parameter number, parameter name, layer from 1, the
// values at the control's Min and Max, and the Active box.
struct TargetRow
{
    QString index, name, layer, min, max;
    bool active = false;
};

// The row a fresh "<- Add Parameter" appends: no parameter, layer 1, 0 .. 100, active.
TargetRow FreshRow();

// The number at the start of a text (sign, digits, a fraction cut off); nothing when the text does
// not start with one, so "abc" and "" name no number at all.
std::optional<qint64> LeadingNumber(const QString &text);

// The parameter an Index cell names: its leading number (0 for a text without one) when that is
// 0 .. 500 and catalogued; -1 (no parameter) for a number outside the catalogue or one whose name
// is empty.
qint64 IndexParam(const QString &text, const std::function<bool(qint64)> &catalogued);

// Writes row r of a list of `rows` rows into target slot r: the count becomes rows, the index,
// Min and Max go in as the texts, the layer as its leading number less 1, Active as 1 or 0. A
// negative row or one past the last slot writes nothing and answers false.
bool CommitRow(KitSettings &s, qint64 rows, qint64 r, const TargetRow &row);

// Removes target r: the slots above it move down one (the top slot keeps its value) and the count
// drops by one. A negative row changes nothing.
void RemoveRow(KitSettings &s, qint64 r);

// The row target r shows: its number and name (empty for a number outside 0 .. 500, which is never
// looked up), layer from 1, range texts, and Active ticked only for exactly 1.
TargetRow LoadRow(const KitSettings &s, qint64 r, const std::function<QString(qint64)> &name);

// The texts the range fields show: the stored value's text, "0" and "100" when empty.
QString MinText(const KitSettings &s);
QString MaxText(const KitSettings &s);

}  // namespace KitTargets
