#pragma once
#include <QtGlobal>

// Selection of programs into channels.
namespace CommandModule {

// A program has been taken into a channel since start-up.
inline bool Loaded_PN = false;

}  // namespace CommandModule
