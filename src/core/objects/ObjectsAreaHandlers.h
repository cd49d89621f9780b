#pragma once

// What the objects area installs on the floors below it at start-up: the channel the instrument
// names becomes current, the transfer progress window's copies, and the deferred layer removal.
namespace ObjectsAreaHandlers {

void Install();

}  // namespace ObjectsAreaHandlers
