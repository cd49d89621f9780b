#pragma once

// The shared drawn controls of the setup's effect parameters in New_SetupModule::STPPAR: what the
// keyboard steps and the spoken list reach when a setup effect control is hovered.
namespace New_SetupModule {

// The routing controls 3000-3715 (channel groups and the aux controls), made and defined.
void Initialize_QMSST_effect();
// The EQ, compressor and mode-bar controls 2189-2284, made and defined.
void Initialize_QMSST_meq();

}  // namespace New_SetupModule
