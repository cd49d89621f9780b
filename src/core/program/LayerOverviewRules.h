#pragma once
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

// The maths of the layer overview's master control, apart from its drawing: how a step, a wheel
// turn or a drag becomes a value within range, where a slider or dial position lands, which
// film-strip frame shows a value, and how one move of the master shifts every layer by the same
// amount from a snapshot. The look of a control by parameter number is the layer mixer's table
// (LayerMixerRules::SetParLayControl).
namespace LayerOverviewRules {

inline constexpr int kLayers = 32;
inline constexpr qint64 kCatalogueLast = 500;
inline constexpr int kKnobFrames = 65;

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

// A vertical knob drag: up or right raises the value, by one unit per D pixels, D taken from max.
qint64 VerticalDrag(
    qint64 backValue, qint64 pressX, qint64 pressY, qint64 x, qint64 y, qint64 min, qint64 max);

// The offset from min that a dial of `width` gives the point (x, y); 290 degrees of the dial
// cover `range`, the 70 at the bottom are dead.
qint64 DialOffset(qint64 x, qint64 y, qint64 width, float range);
// A circular knob drag: the held value, or nothing when the pointer crosses the dead zone from
// one end of the range towards the other.
std::optional<qint64> CircularDrag(qint64 x, qint64 y, qint64 width, qint64 min, qint64 max, qint64 shown);

// Slider positions to values.
float SliderRange(qint64 min, qint64 max, qint64 pixels);
qint64 ValueH(qint64 position, qint64 min, float range);
qint64 ValueV(qint64 position, qint64 max, float range);

// The film-strip frame (0-64) that shows `value`; a zero range or a value out of range still
// gives a frame of the strip.
qint64 KnobFrame(qint64 value, qint64 min, qint64 max);

// Every layer's snapshot value shifted by the master's move since the snapshot, held in range.
std::array<qint64, kLayers> GroupChange(const std::array<qint64, kLayers> &snapshot, qint64 snapshotMaster,
    qint64 master, qint64 min, qint64 max);

}  // namespace LayerOverviewRules
