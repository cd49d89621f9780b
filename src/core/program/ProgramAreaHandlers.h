#pragma once

// What the program area installs on the floors below it at start-up: the program common, organ
// and layer parameter domains, and the layer value store.
namespace ProgramAreaHandlers {

void Install();

}  // namespace ProgramAreaHandlers
