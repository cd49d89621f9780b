#pragma once

// What the algorithm area installs on the floors below it at start-up: the diagram of an algorithm
// that arrives, the DSP control value text, and the store and send of a block control.
namespace AlgorithmAreaHandlers {

void Install();

}  // namespace AlgorithmAreaHandlers
