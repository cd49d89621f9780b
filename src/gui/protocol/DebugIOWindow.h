#pragma once
#include "DebugIO.h"

// The developer window of the object-transfer protocol.
inline DebugIOWindow &DebugIO() { return DebugIO_Window(); }
