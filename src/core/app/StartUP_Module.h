#pragma once

namespace StartUP_Module {

// The last start-up load of the shell; the key maps need no preparation, so it does nothing.
inline void LoadKeyMaps() {}

}  // namespace StartUP_Module
