#pragma once
#include <QtGlobal>
#include <array>

class LayerIntClass;

// The layer mixer's rules, apart from its window: how a column looks for its layer parameter,
// how one cell of a column is filled from its layer, what a Timbre Shift or Layer FX Mode edit
// does to the other cells of its row, where a column edit goes, and which control a keyboard
// target code names.
namespace LayerMixerRules {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 32;
inline constexpr qint64 kTimbreShift = 7;
inline constexpr qint64 kXPose = 2;
inline constexpr qint64 kPitchCoarse = 218;
inline constexpr qint64 kLayerFxMode = 280;
inline constexpr qint64 kUseFxFromLayer = 281;
inline constexpr qint64 kAlgId = 300;
inline constexpr qint64 kAlgAltInput = 301;
inline constexpr qint64 kInsertChain = 277;
// The key-map boxes step (wheel, arrows, their value chooser) through 0-999 only; a key map the
// layer holds is shown whatever its ID, and the key-map selector chooses among them all.
inline constexpr qint64 kKeyMapBoxMax = 999;

// The kind (a CntType: 0 menu field, 1 LED, 3 knob, 5 value field), bevel and value-box width
// of a column's cells.
struct ColumnLook
{
    qint64 CTM = 0;
    bool HB = false;
    qint64 LW = 0;
    bool operator==(const ColumnLook &) const = default;
};

// The look of a column given `param`: the table's row for it, else the look it had; a slider
// kind becomes a knob.
ColumnLook SetParLayControl(const ColumnLook &current, qint64 param);

// The columns a window opens with: the default set when column 0 holds 0.
std::array<qint64, kColumns> OpeningColumns(const std::array<qint64, kColumns> &columns);

// The thirteen layer FX settings: a row hides them while its Layer FX Mode is 0 or 2 (the two sends
// show in mode 1 alone).
bool IsFxSetting(qint64 param);
// ASR 2 and LFO 2: program-wide while the program's globals are on.
bool IsAsr2OrLfo2(qint64 param);

// How one cell is to be filled for its layer.
struct CellPlan
{
    qint64 min = 0;
    qint64 max = 0;
    bool load = false;  // false: the cell keeps the value it holds
    qint64 value = 0;
    bool shown = false;  // before the layer-count test
};
// A cell of a column showing `param` for `layer`. Cells the FX mode hides still take the
// layer's value, so showing them later never reveals a stale one.
CellPlan PrepareCell(const LayerIntClass &layer, qint64 param);

// What a cell of another column of the same row does after a change of `changed`.
struct OtherPlan
{
    enum Visibility { Unchanged, Hide, Show };
    Visibility visibility = Unchanged;
    bool setRange = false;
    qint64 min = 0;
    qint64 max = 0;
    bool load = false;
    qint64 value = 0;
};
// `changed` is 7 (Timbre Shift) or 280 (Layer FX Mode); `shown` is the other column's parameter.
OtherPlan UpdateOther(const LayerIntClass &layer, qint64 changed, qint64 shown);

// Where a column edit goes.
enum class ColumnRoute { Drop, PutOnly, PutAndUpdate };
ColumnRoute ColumnEdit(qint64 param, bool globalsOn);

// The control a keyboard target code names.
struct ActiveControl
{
    enum Kind { None, KeyMap1, KeyMap2, Stereo, Header, Column };
    Kind kind = None;
    int column = 0;  // Column only
    int index = 0;  // the row, or the header's column
    bool operator==(const ActiveControl &) const = default;
};
ActiveControl DecodeActCnt(qint64 code);
qint64 ColumnCode(int column, int row);

}  // namespace LayerMixerRules
