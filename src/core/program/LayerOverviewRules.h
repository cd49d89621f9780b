#pragma once
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

// The value rules of the layer controls (the layer mixer's and matrix's cells and the layer
// overview's master control), apart from their drawing: how a step or a wheel turn becomes a value
// within range, and how one move of the master shifts every layer by the same amount from a
// snapshot. Drags, slider positions and knob frames are the drawn controls' own arithmetic
// (ParControlRowMath); the look of a control by parameter number is the layer mixer's table
// (LayerMixerRules::SetParLayControl).
namespace LayerOverviewRules {

inline constexpr int kLayers = 32;
inline constexpr qint64 kCatalogueLast = 500;

qint64 Hold(qint64 n, qint64 min, qint64 max);

// The value an Increment by `step` from `value` stores, or nothing when it would leave the range
// or not move. With domain 0, the parameters that skip gaps in their value list land on the
// first value beyond the gap in the step's direction, so stepping down never bounces back up.
std::optional<qint64> Increment(
    qint64 value, qint64 step, qint64 min, qint64 max, qint64 domain, qint64 paramType);
// Whether a stored Increment is reported (Alg ID# stores without a report).
bool IncrementReports(qint64 domain, qint64 paramType);

// The next layer-parameter number from `n` in direction `d` whose catalogue name is not empty;
// above 500 the walk goes on at 2. It gives up after one pass over the catalogue.
std::optional<qint64> CatalogueWalk(qint64 n, int d, const std::function<bool(qint64)> &named);

// The next value from `value` + `s` within the range whose value text is not empty; an upward
// search wraps to `min`, a downward one stops below it. One pass at the most.
std::optional<qint64> WheelSearch(
    qint64 value, int s, qint64 min, qint64 max, const std::function<bool(qint64)> &hasText);

// Every layer's snapshot value shifted by the master's move since the snapshot, held in range.
std::array<qint64, kLayers> GroupChange(const std::array<qint64, kLayers> &snapshot, qint64 snapshotMaster,
    qint64 master, qint64 min, qint64 max);

}  // namespace LayerOverviewRules
