#pragma once
#include <array>
#include <memory>

#include "params/QmSVirPRGCont.h"

// The drawn controls of the FX chain editor's box racks.
namespace New_FXModule {

// Rack controls by box (0-16) and parameter slot (0-70); every element holds a control.
inline std::array<std::array<std::unique_ptr<QmSVirPRGCont>, 71>, 17> QMSFXR;

// Creates every rack control (80 x 78, hidden, not yet defined by an FX algorithm).
void Initialize_QMSFX();

}  // namespace New_FXModule
