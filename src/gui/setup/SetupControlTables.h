#pragma once
#include <array>
#include <memory>

#include "params/QmSVirPRGCont.h"

// The drawn controls of the setup pages by setup parameter number. What the parameters are and
// their values are the core's (setup/SetupDefinitions.h, setup/New_SetupModule.h); the sender reads
// the addresses from the definitions, never from these controls.
namespace New_SetupModule {

inline constexpr int kSetupControls = 4161;
// Controls exist for 0-1060 and 4000-4160; numbers no table defines hold blank ones.
inline std::array<std::unique_ptr<QmSVirPRGCont>, kSetupControls> STPPAR;

// Creates the controls, runs the definition tables and builds the FX rack.
void Initialize_QMSSTP();
// The definition tables: one definition call per row.
void Initialize_QMSSTPzone();
void Initialize_QMSSTPriff();
// The zone page's placer: bounds, then look, of each placement.
void Initialize_QMSSTP_IF_zone();

}  // namespace New_SetupModule
