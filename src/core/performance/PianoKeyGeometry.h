#pragma once
#include <QtGlobal>

// Where the drawn piano keyboard puts its keys: key 0 is a C at x 0, an octave takes 126 pixels
// (seven white keys of 18 pixels, the black keys between them).
namespace PianoKeyGeometry {

inline constexpr int kOctaveWidth = 126;
inline constexpr int kWhiteWidth = 18;
inline constexpr int kBlackWidth = 11;
inline constexpr int kBlackBandHeight = 63;  // y below this finds black keys first
inline constexpr int kKeysHeight = 96;  // the keys take presses for y 0-95
inline constexpr int kLeft[12] = { 0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108 };

inline constexpr bool IsBlack(int pitchClass)
{
    return pitchClass == 1 || pitchClass == 3 || pitchClass == 6 || pitchClass == 8 || pitchClass == 10;
}
// Left x of key n.
inline constexpr int KeyLeft(int n)
{
    return kOctaveWidth * (n / 12) + kLeft[n % 12];
}

// The key under the point (x, y) with x counted from the keyboard's left edge, or -1. Not limited
// to 0-127: callers ignore what lies outside.
int PianoZone(int x, int y);

}  // namespace PianoKeyGeometry
