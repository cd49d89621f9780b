#pragma once
#include <memory>

#include "VimClass.h"

namespace VIMS_Module {

// The single spoken list-mode controller, made at start-up.
inline std::unique_ptr<VimClass> VIMC;

// The program and setup summaries that arrive fill the layer and zone rows of the program or
// setup being edited.
void ListenToSummaries();

}  // namespace VIMS_Module
