#pragma once

// The handlers the core's areas install on the floors below them, as the editor installs them at
// start-up: every test program and benchmark that runs the core without the editor's start-up
// calls this first.
namespace CoreHandlers {

void Install();

}  // namespace CoreHandlers
