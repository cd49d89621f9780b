#pragma once
#include <QtGlobal>

// Where keys and velocities lie on the drawn range controls: the small piano of the key-range
// control (49 pixels to the octave, its own offsets inside an octave), the velocity bar (one row
// per velocity) and the plates' texts. The piano clamps keys outside 0-127 first, so a stray
// value is drawn at an end and never indexes a table.
namespace KeyRangeGeometry {

inline constexpr qint64 kOctave = 49;  // piano pixels per octave
inline constexpr qint64 kPianoWidth = 526;  // 11 octaves, the last one cut
inline constexpr qint64 kPianoHeight = 36;
inline constexpr qint64 kPianoLeft = 35;  // PP: the piano's and the rows' x in the control
inline constexpr qint64 kRowsTop = 40;  // the first row's y
inline constexpr qint64 kRowPitch = 17;
inline constexpr qint64 kControlWidth = 596;

// A stored key or velocity as the range strips draw it: unchanged, but for values so far off the
// strip that their columns or rows would not fit in an int. Such a value shows as this bound,
// which lies as far off the strip as it does.
inline constexpr qint64 kFarOff = 1 << 20;
qint64 ClampOffStrip(qint64 v);
// GetPos: x of a key from the piano's left edge; 0 (and below) gives 0, 127 gives 521, a higher
// key lies past it by its octave and pitch class.
qint64 PianoKeyX(qint64 key);
// The key whose drag band holds x (piano coordinates); left of the piano is 0, past its end 127.
qint64 PianoKeyAt(qint64 x);
// The control's height for a number of rows, and the row under y (-1 above the rows).
qint64 PianoControlHeight(qint64 rows);
qint64 PianoRowAt(qint64 y);

// The row of the 20 × 130 velocity bar a velocity lies on: 127 on row 1, 0 on row 128, 130 on
// row -2, above the bar.
qint64 VelocityRow(qint64 velocity);
// The x of a value text centred on a 32-pixel plate at 24, six pixels to a character.
qint64 PlateTextX(qint64 characters);

}  // namespace KeyRangeGeometry
