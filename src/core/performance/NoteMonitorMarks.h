#pragma once
#include <QtGlobal>

// Where the note monitor marks a played note above its keyboard strip (25 pixels an octave), and
// which layers a note lights.
namespace NoteMonitorMarks {

inline constexpr int kOffset[12] = { 0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25 };
inline constexpr int kClearMs = 1000;  // marks go dark this long after the latest note

// x of the mark of note 0-127; B takes the x of the C above it.
inline constexpr int MarkX(int note)
{
    return 25 * (note / 12) + kOffset[note % 12];
}
// A layer lights when the note lies within its key range.
inline constexpr bool LayerLit(qint64 keyL, qint64 keyR, qint64 note)
{
    return keyL <= note && note <= keyR;
}

}  // namespace NoteMonitorMarks
