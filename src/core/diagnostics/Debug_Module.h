#pragma once

namespace Debug_Module {

// While true the parameter-message senders show each message in the developer NRPN window.
inline bool DEBUGNRPN_WIN = false;

}  // namespace Debug_Module
