#pragma once

// What the mixer installs on the floors below it at start-up: its walk over the channels' program
// commons asks for the next one as each arrives.
namespace MixerAreaHandlers {

void Install();

}  // namespace MixerAreaHandlers
