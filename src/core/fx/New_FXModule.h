#pragma once
#include <array>

// Values of the FX parameter pages.
namespace New_FXModule {

// Cached value of every rack parameter by box (0-16) and parameter index (0-70).
inline std::array<std::array<int, 71>, 17> QMS_FXR{};

// True while an FX box operation of the box transfer window runs.
inline bool RecFX_ON = false;

}  // namespace New_FXModule
