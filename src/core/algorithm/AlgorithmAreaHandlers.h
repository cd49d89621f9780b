#pragma once

class LayerIntClass;

// What the algorithm area installs on the floors below it at start-up: the diagram of an algorithm
// that arrives, the DSP control value text, and the store and send of a block control.
namespace AlgorithmAreaHandlers {

void Install();

// Makes the diagram show a layer's algorithm as the editor holds it, as an arriving algorithm does.
void ShowLayerAlgorithm(int layer, const LayerIntClass &l);

}  // namespace AlgorithmAreaHandlers
