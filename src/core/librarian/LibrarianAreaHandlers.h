#pragma once

// What the librarian installs on the floors below it at start-up: the deferred addition of a
// channel's program to the program library.
namespace LibrarianAreaHandlers {

void Install();

}  // namespace LibrarianAreaHandlers
