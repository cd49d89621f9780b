#pragma once
#include <array>

// Which keys of the zone unpacked last have a key trigger (a destination of 0 or more).
namespace New_SetupModule {

inline std::array<bool, 128> Stp_Key_Trig {};

}  // namespace New_SetupModule
