/*
 * Turns note numbers into pixel columns by adding a per-note offset to whole octaves; both edges
 * of a span use one helper with different tables.
 */
#include "KeyStrip.h"

namespace KeyStrip {

namespace {

constexpr qint64 kLeft[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
constexpr qint64 kRight[12] = {1, 5, 7, 10, 11, 12, 15, 17, 21, 23, 24, 27};

qint64 place(qint64 note, const qint64 (&table)[12])
{
    const qint64 rem = note % 12;
    // Division truncates toward zero, so note -1 gives 25 * 0 + 0 = 0 and the table never sees a
    // negative index.
    return 25 * (note / 12) + (rem >= 0 ? table[rem] : 0);
}

}  // namespace

qint64 NoteX(qint64 note) { return place(note, kLeft); }

qint64 RightAfter(qint64 note) { return place(note, kRight); }

Span KeyRange(qint64 low, qint64 high)
{
    Span s{NoteX(low), RightAfter(high), false};
    // A range below note 0 can have no width: -5 to -5 gives 0 and 0, hence not bright.
    s.bright = low <= high && s.right - s.left > 0;
    return s;
}

}  // namespace KeyStrip
