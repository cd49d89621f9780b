#pragma once
#include <QtGlobal>
#include <array>

// Which arpeggiator controls a zone's settings offer. A shift pattern replaces the shift amount
// and the play order; the velocity source "Fixed" (5) offers the fixed velocity, "Pattern" (6) the
// velocity pattern.
namespace SetupArpRules {

inline constexpr int kShiftPattern = 1054, kVelocity = 1046;
inline constexpr int kShiftAmount = 1049, kPlayOrder = 1036, kFixedVelocity = 1047, kVelocityPattern = 1039;
inline constexpr qint64 kVelocityFixed = 5, kVelocityFromPattern = 6;

struct Shown
{
    int parameter;
    bool shown;
    friend constexpr bool operator==(const Shown &, const Shown &) = default;
};

// After a change of the shift pattern, in the order the page applies them.
constexpr std::array<Shown, 2> ShiftRule(qint64 shiftPattern)
{
    return { { { kShiftAmount, shiftPattern == 0 }, { kPlayOrder, shiftPattern == 0 } } };
}
// After a change of the velocity source.
constexpr std::array<Shown, 2> VelocityRule(qint64 velocity)
{
    return { { { kFixedVelocity, velocity == kVelocityFixed },
        { kVelocityPattern, velocity == kVelocityFromPattern } } };
}

}  // namespace SetupArpRules
