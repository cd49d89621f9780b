#pragma once
#include <QtGlobal>

#include "program/LayerMixerRules.h"

class LayerIntClass;

// The rules of the layer-parameter matrix and of the layer overview's master control, apart from
// their windows: the look of the matrix's value column, how a row (or the master's remembered
// value) is filled from its layer with the FX-mode gates, and where the key-map page puts a row.
namespace LayerMatrixRules {

inline constexpr int kRows = 32;
// The key-map page: rows 26 pixels apart from 56, the LEDs 8 lower; the controls page: rows 20
// apart from 35.
inline constexpr int kKeyMapTop = 56;
inline constexpr int kKeyMapPitch = 26;
inline constexpr int kLedDrop = 8;
inline constexpr int kValueTop = 35;
inline constexpr int kValuePitch = 20;

// The look of the value column for `param`: the layer mixer's table, with neither knobs nor
// sliders (the rows are 20 pixels apart).
LayerMixerRules::ColumnLook MatrixLook(const LayerMixerRules::ColumnLook &current, qint64 param);

// How one layer fills a row (or an entry of the overview's remembered values) for `param`.
struct RowPlan
{
    qint64 min = 0;  // the catalogue's range unless setsRange
    qint64 max = 0;
    bool setsRange = false;  // XPose and Pitch Coarse by Timbre Shift, the aux sends by their type
    bool load = false;  // false: the row keeps what it holds
    qint64 value = 0;
    bool gateOpen = true;  // false: the layer's FX mode gives the parameter no meaning
};
RowPlan PrepareRow(const LayerIntClass &layer, qint64 param);

// What SetValues does to a control showing `param` for a layer: a range first (XPose, the aux
// sends), then a value.
struct ValuesPlan
{
    bool setsRange = false;
    qint64 min = 0;
    qint64 max = 0;
    bool load = false;
    qint64 value = 0;
};
ValuesPlan SetValues(const LayerIntClass &layer, qint64 param);

// The tops of one key-map row stacked at `pitch` from row `first` on; rows before it out of sight.
struct KeyMapRowTops
{
    int stereo = 0;
    int keyMap1 = 0;
    int leds = 0;
    int keyMap2 = 0;
};
KeyMapRowTops KeyMapTops(int row, int first, int pitch);
// The tops of a key-map row in the window's own layout (both key maps and the stereo switch level,
// the LEDs 8 lower). The window does not scroll: the rows from 27 on lie below its bottom edge.
KeyMapRowTops OpenKeyMapTops(int row);

}  // namespace LayerMatrixRules
