#pragma once
#include <QPoint>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The arithmetic of the template kit's macro controls and of its design canvas: where a pointer
// puts a knob or a slider, which film frame a knob shows, what each target receives, and where
// the canvas places its controls.
namespace KitMath {

// A macro control has this many target slots (0 .. 400).
inline constexpr int kTargetSlots = 401;
// A value menu lists at most this many values.
inline constexpr int kMenuEntries = 1001;

// The value above Min under the pointer of a circular knob width pixels wide (the angle taken
// around (width / 2, width / 2)); nothing at the centre itself, where there is no angle.
std::optional<qint64> KnobAngleValue(qint64 width, qint64 x, qint64 y, float range);

// Value units per pixel of a slider whose picture is zone pixels long; 0 when the slider has no
// travel (zone of 43 pixels or less), so it then stands still at its Min.
float SliderRange(qint64 min, qint64 max, qint64 zone);
// The values at a pointer offset p along a horizontal slider (Min at the left end) and along a
// vertical one (Max at the top); not yet kept inside Min .. Max.
qint64 HSliderValue(qint64 min, float range, qint64 p);
qint64 VSliderValue(qint64 max, float range, qint64 p);

// Pixels per step of a knob dragged vertically: coarse for short ranges.
qint64 KnobDragStep(qint64 max);

// The knob film frame (0 .. 64) of a value; frame 0 for a knob without range.
qint64 KnobFrame(qint64 value, qint64 min, float range);

// What a target receives when its control, ranging min .. max, stands at v: pmin at min, pmax at
// max, in between by the factor |pmax - pmin| / (max - min) kept as a float, cut toward pmin. A
// control without range sends pmin.
qint64 TargetValue(qint64 v, qint64 min, qint64 max, qint64 pmin, qint64 pmax);

// The home cell of control n on the design canvas: ten 100-pixel cells to a row.
QPoint HomeCell(qint64 n);
// The canvas height that holds count controls in their home rows, with room to spare.
qint64 CanvasHeight(qint64 count);

// The entries of a panel control's value menu: value v of min .. max reads v + 1. At most
// kMenuEntries entries; none when max is below min.
QStringList ValueMenuItems(qint64 min, qint64 max);

}  // namespace KitMath
