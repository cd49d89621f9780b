#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

// The geometry and value arithmetic of the drawn parameter control, kept apart from painting so
// that every rule can be checked without a picture. Positions are pixels inside the control's own
// picture; integer divisions truncate toward zero, as the control's layout has always done.
namespace ParamControlMaths {

// Control types of the drawn parameter control.
enum ControlType : qint64 {
    kValueField = 0,
    kLed = 1,
    kSliderH = 2,
    kKnob = 3,
    kSliderV = 4,
    kDragLabel = 5,
    kRouting = 11,
    kDrawbar = 77,
    kFXModulated = 100,
};

// What a new range makes of the control's scale. zone and range are only meaningful where the
// type has them (zoneSet/rangeSet); elsewhere the control keeps its earlier ones.
struct RangeGeometry
{
    qint64 min = 0;
    qint64 max = 0;
    qint64 offset = 0;       // left edge of a centred value label
    bool rangeSet = false;
    float range = 0;         // knob: value span; slider: value units per pixel of travel
    bool zoneSet = false;
    qint64 sliderZone = 0;   // strip length along the travel
};
struct RangeInput
{
    qint64 type = 0, min = 0, max = 0, width = 0, height = 0, knTop = 0, sliderSize = 0, valueLabWidth = 0;
};
RangeGeometry SetMinMax(const RangeInput &in);

// Where the per-domain layout puts the graphic and the caption. Fields not set keep the
// control's earlier values.
struct LayoutInput
{
    qint64 type = 0, align = 0, width = 0, captionBytes = 0, valueLabWidth = 0, sliderSize = 0;
    qint64 knLeft = 0, knTop = 0, capLeft = 0;   // the earlier values
};
struct LayoutResult
{
    qint64 knLeft = 0, knTop = 0, capLeft = 0;
    bool setsRange = false;     // the layout applies SetMinMax
    int labelHeight = 0;        // height of the bevelled value box made (0: none)
};
LayoutResult Layout(const LayoutInput &in, bool hasBevel);

// Film-strip frame 0-64 of a knob showing value; a span of 0 shows frame 0.
qint64 KnobFrame(qint64 value, qint64 min, float range);

// Value offset from Min of a circular knob drag at (x, y) for a control of the given width.
qint64 KnobAngleValue(qint64 x, qint64 y, qint64 width, float range);
// Pixels per value step of a vertical knob drag.
qint64 KnobDragDivisor(qint64 max);
// Candidate value of a vertical knob drag from the press point and value.
qint64 KnobVerticalValue(qint64 backValue, qint64 pressX, qint64 pressY, qint64 x, qint64 y, qint64 max);

// Track values of a slider for a pointer position p measured from the strip's start.
qint64 TrackValueH(qint64 p, qint64 min, float range);
qint64 TrackValueV(qint64 p, qint64 max, float range);
// Position along the travel of a slider cap (from its start) for value; a scale of 0 puts the cap
// at the start of the travel.
double CapOffsetV(qint64 value, qint64 max, float range);
double CapOffsetH(qint64 value, qint64 min, float range);

// Vertical offset of an organ drawbar picture by its scale (Max 8 or 127) and value.
float DrawbarOffset(qint64 max, qint64 value);

// Mask level per row (0 opaque, 255 transparent) of a shadow picture of height h.
std::vector<int> ShadowMaskRows(qint64 h, qint64 startLevel, qint64 steps, qint64 step);
// Grey level per row of a bevelled value box of height h (the edges are drawn over it).
std::vector<int> BevelRowGreys(qint64 h);

// Width of the value pop-up of a control type; 0 for a type without pop-up (the LED).
qint64 PopupWidth(qint64 type, qint64 valueLabWidth);

// x of a value text estimated at 6 pixels a byte and centred in a box (knob, vertical slider,
// drawbar: from Offset; horizontal slider: from CapLeft, the sum truncated).
qint64 CentredTextX(qint64 offset, qint64 valueLabWidth, qint64 textBytes);
qint64 SliderHTextX(qint64 capLeft, qint64 valueLabWidth, qint64 textBytes);

// A value brought into Min..Max; a reversed range keeps Min.
qint64 Clamp(qint64 value, qint64 min, qint64 max);

// Steps from value by step until named() gives a text, never leaving Min..Max; the first named
// value, or nothing when there is none in that direction.
std::optional<qint64> FindNextNamed(qint64 value, qint64 step, qint64 min, qint64 max,
                                    const std::function<bool(qint64)> &named);

// Organ source values that have no name land on the next named one.
qint64 OrganSourceRemap(qint64 n);

// The next value of a routing button released inside it.
qint64 RoutingNext(qint64 value, qint64 max);

// Byte length of a caption or value text as drawn (UTF-8).
inline qint64 TextBytes(const QByteArray &text) { return text.size(); }

}  // namespace ParamControlMaths
