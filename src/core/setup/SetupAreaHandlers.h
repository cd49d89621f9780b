#pragma once

// What the setup area installs on the floors below it at start-up: the setup parameter domain and
// value text, the addresses of the zone parameters, the zone channel values and step, and the
// setup's copy of the master tempo.
namespace SetupAreaHandlers {

void Install();

}  // namespace SetupAreaHandlers
