#pragma once
#include <QString>
#include <QtGlobal>

// The arithmetic of a row of like controls (one cell per index, cells a fixed pitch apart): which
// cell a point belongs to, how a knob or a slider turns pointer positions into values, which
// film-strip frame a knob shows and the text of a value. The drawn row (ParControlRow) uses
// these; they need no window.
namespace ParControlRowMath {

// The cell under x, or -1: the first 8 pixels of every cell are a gap that belongs to none.
qint64 FindIndex(qint64 x, qint64 pitch);

// The value offset (added to the minimum) for a pointer at (x, y) on a knob turned circularly
// about the pivot (c, c): the 290-degree sweep starts 35 degrees past straight down and spans
// range (100 for a percent control). A pointer on the pivot gives 0.
qint64 KnobOffset(qint64 x, qint64 y, qint64 c, float range);
// The value offset for an angle 0-290 into the sweep: the angle times range / 290, the factor and
// the product in single precision, the fraction cut off; the end of the sweep gives the range.
qint64 KnobSweepOffset(double angle, float range);

// The value a knob dragged vertically reaches from where it was pressed: up or right raises,
// down or left lowers, by one unit per 15 pixels when max < 15, 2 below 60, else 1.
qint64 VerticalDrag(qint64 backValue, qint64 dx, qint64 dy, qint64 max);

// The steps a pointer at p (from the start of a slider's area) lies along the travel: 20.5
// pixels in is its start, each pixel further adds range.
qint64 SliderSteps(qint64 p, float range);
// Value units per pixel of a vertical slider whose picture is zone pixels high; 0 when the zone
// leaves no travel or the range is empty, so nothing divides by zero.
double SliderRange(qint64 min, qint64 max, qint64 zone);

// The film-strip frame (0-64) a knob of that range (max - min; 100 from 0 for a percent
// control) shows for a value; frame 0 for an empty range.
qint64 KnobFrame(qint64 value, qint64 min, float range);

// The value text by text kind: 0 the number, 1 the number and " dB", 2 "OFF" for 0 or v - 96 and
// " dB" (a percent cell: v and " %"), 3 the send-level text ("PRG" for -1, else v - 96 and
// " dB"). Any other kind gives no text.
QString ValueText(qint64 paramType, qint64 value, bool percent);

}  // namespace ParControlRowMath
