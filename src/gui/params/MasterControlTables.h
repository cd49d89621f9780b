#pragma once
#include <array>
#include <memory>

#include "master/New_MasterModule.h"
#include "params/QmSVirPRGCont.h"

// The drawn controls of the master pages by master parameter number. What the parameters are and
// their values are the core's (master/MasterDefinitions.h, master/MasterRoutingDefinitions.h,
// master/New_MasterModule.h).
namespace New_MasterModule {

// Controls exist for 0-299 and the aux-FX routing numbers; numbers no table defines hold blank
// ones below 300 and nothing above.
inline std::array<std::unique_ptr<QmSVirPRGCont>, kParameters> MSTPAR;

// Creates the controls and runs both definition tables.
void Initialize_MSTPAR();
// The MIDI, common, EQ and compressor controls.
void Initialize_MSTPAR_Vyx();
// The aux-FX routing controls of the sixteen channels and the two aux buses.
void Initialize_QMSMSTeffect();

}  // namespace New_MasterModule
