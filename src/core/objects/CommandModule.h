#pragma once
#include <QtGlobal>

// Selection of programs into channels.
namespace CommandModule {

// A program has been taken into a channel since start-up.
inline bool Loaded_PN = false;

// Makes a channel 0-15 current and asks the instrument for its program common.
void Select_ProgramChannel(int channel);

}  // namespace CommandModule
