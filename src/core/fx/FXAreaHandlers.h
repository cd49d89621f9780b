#pragma once

// What the FX area installs on the floors below it at start-up: the steps of an FX box operation
// that replies and acknowledgements carry forward, the FX box clipboard's copy, the FX parameter
// domains.
namespace FXAreaHandlers {

void Install();

}  // namespace FXAreaHandlers
