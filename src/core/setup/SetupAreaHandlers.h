#pragma once

// What the setup area installs on the floors below it at start-up: the setup parameter domain and
// value text and the setup's copy of the master tempo (the zone handlers are SetupZoneHandlers).
namespace SetupAreaHandlers {

void Install();

}  // namespace SetupAreaHandlers
