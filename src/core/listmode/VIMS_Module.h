#pragma once
#include <memory>

#include "VimClass.h"

namespace VIMS_Module {

// The single spoken list-mode controller, made at start-up.
inline std::unique_ptr<VimClass> VIMC;

}  // namespace VIMS_Module
