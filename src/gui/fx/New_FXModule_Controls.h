#pragma once
#include <array>
#include <memory>

#include "fx/FXRackDefinitions.h"
#include "params/QmSVirPRGCont.h"

// The drawn controls of the FX chain editor's box racks.
namespace New_FXModule {

// Rack controls by box (0-16) and parameter slot (0-70); every element holds a control.
inline std::array<std::array<std::unique_ptr<QmSVirPRGCont>, kRackSlots>, 17> QMSFXR;

// Creates every rack control at its place of the rack page (hidden, not yet defined by an FX
// algorithm, which gives it its caption and range when its box gets one).
void Initialize_QMSFX();

}  // namespace New_FXModule
