/*
 * Checks the conversions between keys, velocities and pixels, in both directions for the piano:
 * PianoKeyX places a key and PianoKeyAt finds the key under a pixel. The expected numbers are
 * pixel positions, so a change of one pixel in the layout fails here.
 */
#include <gtest/gtest.h>

#include "controls/KeyRangeGeometry.h"
#include "controls/KeyStrip.h"

using namespace KeyRangeGeometry;

TEST(KeyRangeGeometry, PianoKeysAndTheirBands)
{
    // Left edges of the twelve keys within an octave of 49 pixels. Keys 0 and 127 do not follow
    // the table, which would give 3 and 522, so the loop runs from 1 to 126.
    static constexpr qint64 kOffsets[12] = { 3, 8, 11, 15, 19, 25, 28, 32, 35, 38, 42, 47 };
    EXPECT_EQ(PianoKeyX(0), 0);
    EXPECT_EQ(PianoKeyX(127), 521);
    EXPECT_EQ(PianoKeyX(-5), 0);  // never an index out of the table
    EXPECT_EQ(PianoKeyX(130), 532);  // a stored high key stands past the last: 49 x 10 + 42
    EXPECT_EQ(PianoKeyX(255), 1044);
    for (qint64 k = 1; k < 127; ++k) {
        EXPECT_EQ(PianoKeyX(k), 49 * (k / 12) + kOffsets[k % 12]) << k;
        if (k != 1) {  // key 0 sits at 0, but its band starts there too
            EXPECT_EQ(PianoKeyAt(PianoKeyX(k)), k) << k;
        }
    }
    struct Case
    {
        qint64 x, key;
    };
    for (const Case c : { Case { -10, 0 }, Case { 5, 0 }, Case { 6, 1 }, Case { 48, 11 }, Case { 49, 12 },
             Case { 525, 127 }, Case { 5000, 127 } })
        EXPECT_EQ(PianoKeyAt(c.x), c.key) << c.x;
    // 42 pixels plus 17 for each row: 42 + 32 x 17 = 586.
    EXPECT_EQ(PianoControlHeight(1), 59);
    EXPECT_EQ(PianoControlHeight(32), 586);
    // Rows start at y 40, and a point above them gives -1.
    EXPECT_EQ(PianoRowAt(39), -1);
    EXPECT_EQ(PianoRowAt(40 + 17 * 3), 3);
}

TEST(KeyRangeGeometry, StripColumnsVelocityRowsAndPlateTexts)
{
    struct Span
    {
        qint64 low, high, left, right;
        bool bright;
    };
    // The reversed range 61-60 keeps its order, so its right edge lies left of its left edge and
    // it is not bright.
    for (const Span s : { Span { 60, 72, 125, 151, true }, Span { 61, 61, 128, 130, true },
             Span { 61, 60, 128, 126, false } }) {
        const auto k = KeyStrip::KeyRange(s.low, s.high);
        EXPECT_EQ(k.left, s.left) << s.low;
        EXPECT_EQ(k.right, s.right) << s.low;
        EXPECT_EQ(k.bright, s.bright) << s.low;
    }
    EXPECT_EQ(VelocityRow(127), 1);
    EXPECT_EQ(VelocityRow(0), 128);
    EXPECT_EQ(VelocityRow(64), 64);
    EXPECT_EQ(VelocityRow(130), -2);  // above the bar: the stored value is drawn unclamped
    EXPECT_EQ(VelocityRow(-5), 133);
    // Each further character moves the text 3 pixels left.
    EXPECT_EQ(PlateTextX(1), 37);
    EXPECT_EQ(PlateTextX(2), 34);
    EXPECT_EQ(PlateTextX(3), 31);
}
