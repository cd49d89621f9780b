#pragma once
#include <functional>

// The setup window's "EQ + Comp" and "Setup FX" buttons open these windows. The windows install
// the functions; until they do, the buttons open nothing.
namespace SetupFXWindows {

inline std::function<void()> ShowEQComp;
inline std::function<void()> ShowAFX;

// Installs the setup EQ and compressor window and the setup FX window, and the making of the
// former, hidden, by an EQ or compressor edit while there is none.
void Install();

}  // namespace SetupFXWindows
