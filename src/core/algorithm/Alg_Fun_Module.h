#pragma once
#include <memory>

#include "AlgControl.h"

namespace Alg_Fun_Module {

// The one algorithm drawing and structure object, made at start-up.
inline std::unique_ptr<AlgControl> AlgCnt;

}  // namespace Alg_Fun_Module
