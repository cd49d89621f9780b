#pragma once

// What the master area installs on the floors below it at start-up: the master values follow the
// master blocks that arrive, the master parameter domain, and the master MIDI value text.
namespace MasterAreaHandlers {

void Install();

}  // namespace MasterAreaHandlers
