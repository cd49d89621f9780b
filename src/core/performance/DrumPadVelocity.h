#pragma once
#include <algorithm>

// The velocity of a press on a drum pad: loud at the top, soft at the bottom.
namespace DrumPadVelocity {

inline constexpr int kNotes[8] = { 36, 40, 47, 43, 55, 59, 62, 71 };

// The level a press at y sets (0 at the top, 127 at and below the soft end), in single precision
// as the pad computes it.
inline int Level(int y, int padHeight)
{
    const float step = 128.0f / float(std::max(1, padHeight - 10));
    return std::clamp(int(step * float(y)), 0, 127);
}
// The press's note-on velocity: never 0, which would be taken as a note-off.
inline int Velocity(int y, int padHeight)
{
    return std::max(1, 127 - Level(y, padHeight));
}

}  // namespace DrumPadVelocity
