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

}  // namespace New_SetupModule
