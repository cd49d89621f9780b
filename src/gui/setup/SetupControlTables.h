#pragma once
#include <array>
#include <memory>

#include "params/QmSVirPRGCont.h"

// The drawn controls of the setup parameters by setup parameter number. What the parameters are
// and their values are the core's (setup/SetupDefinitions.h, setup/New_SetupModule.h); the sender
// reads the addresses from the definitions, never from these controls. The setup pages draw
// controls of their own, each from its own placements (ParamPageCanvas); the placers here give
// these shared controls a place and a look for what reads them without a page (the spoken list).
namespace New_SetupModule {

inline constexpr int kSetupControls = 4161;
// Controls exist for 0-1060 and 4000-4160; numbers no table defines hold blank ones.
inline std::array<std::unique_ptr<QmSVirPRGCont>, kSetupControls> STPPAR;
// Set once every placer has run for the spoken list.
inline bool Initialize_QMSSTP_IF_OK = false;

// Creates the controls, runs the definition tables and builds the FX rack.
void Initialize_QMSSTP();
// The definition tables: one definition call per row. The common table also places its controls.
void Initialize_QMSST_common();
void Initialize_QMSSTPzone();
void Initialize_QMSSTPcontrols();
void Initialize_QMSSTPswitches();
void Initialize_QMSSTPriff();
void Initialize_QMSSTParp();

// The page placers: bounds, then look, of each placement of the page.
void Initialize_QMSSTP_IF_zone();
void Initialize_QMSSTP_IF_controls();
void Initialize_QMSSTP_IF_sliders();
void Initialize_QMSSTP_IF_knobs();
void Initialize_QMSSTP_IF_switchesSW();
void Initialize_QMSSTP_IF_programSW_Vyx();
void Initialize_QMSSTP_IF_arp();
void Initialize_QMSSTP_IF_riff();
// Every placer once (knobs before sliders, so the slider groups end with the sliders' places).
void Initialize_QMSSTP_IF();

}  // namespace New_SetupModule
