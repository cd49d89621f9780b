#pragma once
#include <array>
#include <memory>

#include "Program_Banks_Module.h"

// What the musician is editing: the program edit buffers with the program each channel is on,
// and the setup edit buffer with its setup. A restart builds the model anew; what is taken out
// before and put back after outlives it, so nothing edited is lost (off line nothing could send
// it again) and the windows that stay open can show it again.
namespace KeptEditBuffers {

struct Buffers
{
    std::array<std::unique_ptr<VyxProgClass>, Program_Banks_Module::kChannels> programs;
    std::array<int, Program_Banks_Module::kChannels> programIds {};
    std::unique_ptr<VyxSetupClass> setup;
    int setupId = 0;
};

// Takes the buffers out of the model, leaving their places empty.
Buffers Take();
// Puts back what was taken, in place of the buffers built since; an empty slot keeps the new one.
void PutBack(Buffers kept);

}  // namespace KeptEditBuffers
