#pragma once

// What the params area installs on the floors below it at start-up: the layer mixer's deferred
// refill of its effect and output columns.
namespace ParamsAreaHandlers {

void Install();

}  // namespace ParamsAreaHandlers
