#pragma once
#include <QtGlobal>
#include <array>

// The values of the setup being edited.
namespace New_SetupModule {

inline constexpr int kZones = 16;
inline constexpr int kParameters = 10001;
// By zone (0 is the first zone; setup-wide values sit in row 0) and setup parameter number.
inline std::array<std::array<qint64, kParameters>, kZones> STP_PAR {};
// The setup tempo the tempo handlers start from; 0 until a tempo is known.
inline qint64 Setup_mTempo = 0;

// The groups of the zone parameters, kept in the zone's row and sent as zone parameter messages.
constexpr bool IsZoneGroup(int group)
{
    return group == 1 || group == 7 || group == 35 || group == 37 || group == 39 || group == 41 || group == 43
        || group == 45;
}
// The groups of the aux-FX routing, kept in row 0 and edited in the setup FX block.
constexpr bool IsRoutingGroup(int group)
{
    return group == 13 || group == 17 || group == 19 || group == 23 || group == 25 || group == 27
        || group == 29 || group == 31 || group == 33;
}

}  // namespace New_SetupModule
