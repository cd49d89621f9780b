#pragma once
#include <QtGlobal>
#include <array>

// The values of the setup being edited.
namespace New_SetupModule {

inline constexpr int kZones = 16;
inline constexpr int kParameters = 10001;
// By zone (0 is the first zone; setup-wide values sit in row 0) and setup parameter number.
inline std::array<std::array<qint64, kParameters>, kZones> STP_PAR {};

}  // namespace New_SetupModule
