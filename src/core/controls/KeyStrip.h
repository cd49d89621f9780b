#pragma once
#include <QtGlobal>

// Key positions on the small keyboards of the layer summary and the note indicator: 25 pixels
// per octave, with the keyboard picture's own irregular offsets inside an octave.
namespace KeyStrip {

// Left edge of a note: 25 × (note div 12) + offset; a negative remainder counts as offset 0.
qint64 NoteX(qint64 note);
// The column after a highest key.
qint64 RightAfter(qint64 note);

struct Span
{
    qint64 left = 0;
    qint64 right = 0;   // first column after the span
    bool bright = false;  // the span has columns to show
};
// The bright span of a key range on the 269-pixel strip.
Span KeyRange(qint64 low, qint64 high);

}  // namespace KeyStrip
