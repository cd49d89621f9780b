#pragma once

namespace Debug_Module {

// While true, each organ parameter change that goes out is shown in the "NRPN Mon" window.
inline bool DEBUGNRPN_WIN = false;
// True while the traffic monitor is open.
inline bool Debug_Win = false;

}  // namespace Debug_Module
